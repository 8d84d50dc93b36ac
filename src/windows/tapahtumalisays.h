#pragma once

#include "canvases/tapahtumaikkunat.h"
#include "platform/date.h"
#include "platform/window.h"
#include "windows/tapahtumarivit.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <optional>

class App;
class LittleArrows;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class SiirraTapahtumaIkkuna;
namespace tapahtumalisays_p
{
class Painikekangas;
class Varikangas;
} // namespace tapahtumalisays_p

// The day-entry window: the editor of one date's day record in the daily event store, the day's
// message on its first page and its timed events on the second (start time, text, reminder with
// its lead minutes, duration, description and marking colour). Every change of the entry list is
// stored at once; a store refreshes the open calendars, and the store's change signal rebuilds
// the alarms, so a reminder typed here fires on time. The toolbar steps to the day before or
// after, the search field jumps to a typed date, and the window goes on from day to day without
// closing.
//
// There is at most one day-entry window. Calendars ask the program for it; the program opens it
// on a date with lisaaPaivaTapahtuma or korjaaPaivaTapahtuma and connects its requests once, when
// it is made.
//
// The window finds its day in the store by the date key whenever it stores or deletes it. It
// keeps the day as it last read or wrote it, and stores only what the user changed since: an
// entry (known by its identifier) or the message the user left as it was is taken as the store
// holds it then, so that what another part wrote meanwhile (an iCalendar file opened, the compare
// window) stays, and the window shows it. An event deleted or changed in the window never comes
// back from an earlier store. A change the store takes but cannot write to its file keeps the
// window on its day, and the close asks before it goes.
class tapahtumalisays : public platform::Window, public TapahtumanSyotto
{
    Q_OBJECT

public:
    using Rivi = tapahtumarivit::Rivi;

    // The open day-entry window, or null.
    [[nodiscard]] static tapahtumalisays *avoin();
    void osoitaTunti(qint64 tunti, const std::optional<QStringList> &alku) override;
    // The open day-entry window, or a new one (built, not yet shown).
    static tapahtumalisays *instanssi(App &app);

    // Opens the window on a date (a date text the platform reads, such as D.M.YYYY); page 1 turns
    // to the timed events. A window already open stores the day it shows first. A text that is
    // no date does nothing.
    static void lisaaPaivaTapahtuma(App &app, const QString &paivaTeksti, int sivu);
    // The same on the page the window shows.
    static void korjaaPaivaTapahtuma(App &app, const QString &paivaTeksti);
    ~tapahtumalisays() override;

    // The colour picker: an invalid colour when the user cancels. Empty: Qt's colour dialog.
    std::function<QColor(QWidget *parent, const QString &kehote)> variValitsin;

    // The record codec: fills title, date field, message and entry rows from a day record and its
    // line number (0 for none), and builds the record back (the empty text for an empty day).
    void taytaKentatvanhallaTiedolla(const QString &paivaTeksti, const QString &tietue, qint64 kohta);
    [[nodiscard]] QString keraaTiedotKentiltatekstiksi();

    // Stores the day when the list or the message has changed, then refreshes the calendars.
    // False when the store did not write its file: the window keeps the day and its marks, and a
    // close asks before the change goes.
    bool paivitaTiedot();
    // Where nobody can answer: the event still in the fields goes to the list (into the row they
    // show, else as a new row when it has a text or a description), and the day is stored with its
    // message; the calendars are left as they are.
    void storeUnanswered() override;
    // Every open planner, week and day-events window re-reads the store.
    void paivitaPikkukalenteri();

    // The entry list and the event fields.
    void listalle(int rivi);
    void listaltaKentille();
    void TyhjennaKentat();
    void kentanValinta();
    void LBtapahtumat_Change();
    [[nodiscard]] QList<Rivi> rivit() const;
    [[nodiscard]] Rivi rivi(int index) const;
    // The selected row, -1 for none.
    [[nodiscard]] int valittuRivi() const;

    // Buttons: 1 update, 2 clear, 4 delete row, 5 store, 6 close, 7 delete day, 8 delete old,
    // 9 new row, 10 duplicate, 11 move.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton4_Action();
    void PushButton5_Action();
    void PushButton6_Action();
    void PushButton7_Action();
    void PushButton8_Action();
    void PushButton9_Action();
    void PushButton10_Action();
    void PushButton11_Action();

    // Time fields, reminder and end moment.
    void LittleArrows1_Step(int index, bool ylos);
    void LittleArrows2_Step(int index, bool ylos, Qt::KeyboardModifiers nappaimet);
    void CBmuistutus_Action();
    // Shows a stored lead in `muistukentta`, its label saying before or after the start.
    void naytaEtukateen(const QString &solu);
    [[nodiscard]] QString AnnaLoppuAika(
        const QString &paiva, const QString &alkuTunnit, const QString &alkuMinuutit, const QString &kestoTunnit, const QString &kestoMinuutit) const;

    // Marking colours.
    [[nodiscard]] static bool OnkoVari(const QString &teksti);
    [[nodiscard]] QString variTekstina() const;
    void Varikangas_MouseUp(int x, int y);
    void LueVaritPoppariin();
    void NimeaVari();
    // A row chosen in the colour list; with the Alt key down it asks to delete the colour.
    void VariPoppari_Change(bool optioAlhaalla);

    // Toolbar, date search and other days.
    void teetyokaluohjeet(bool nayta);
    void Painikekangas_MouseDown(int index);
    void Painikekangas_MouseUp(int index);
    void NSSearchFieldControlMBS1_Action();
    void SiirryPaivaan(const QString &paivaTeksti);

    // Deletes every day record dated before today (after the confirmation).
    void poistaVanhatMerkinnat();

    // The move dialog while it is open.
    [[nodiscard]] SiirraTapahtumaIkkuna *siirtoIkkuna() const
    {
        return m_siirto;
    }

    // State.
    bool paivitettava = false; // the shown day has a record in the store
    qint64 tapahtumavarastonkohta = 0; // its line, counted from 1; 0 for none
    bool tapahtumaaOnMuutettu = false; // the list or the message has changes to store
    bool kenttiaMuutettuMuttaEiSiirretty = false; // the event fields hold edits not in the list
    qint64 vanhojaRivejaLBlistalla = 0; // rows of the list right after the day was loaded
    bool avattukokonaan = false; // the window has been activated once
    platform::Date NaytettavaPaiva;
    bool PaivitaTyopoytakalenteriHeti = false;
    std::array<bool, 2> klotunfocus {};
    std::array<bool, 2> klominfocus {};
    bool tapahtumakenfocus = false;
    bool tapahtumakuvausfocus = false;
    bool muistufocus = false;
    // The window fills the event's description: its change is no edit.
    bool m_kentatTaytetaan = false;
    // The event fields show the chosen row, as its choice filled them; emptied by an add or a
    // clear they stand for a new event, even with the row still chosen.
    bool m_kentatRivilla = false;
    // The lead in `muistukentta` is minutes after the start (a calendar file's alarm).
    bool m_alunJalkeen = false;
    QVariant varikankaanVari; // QColor, a colour text, or empty for none
    int PainikekangasMouseDown = 0;

    // Controls reached from outside the window; the others are private.
    QStackedWidget *PagePanel1 = nullptr;
    std::array<QLineEdit *, 2> klotunnitkentta {};
    QTreeWidget *LBtapahtumat = nullptr;

Q_SIGNALS:
    // What the window asks of windows built elsewhere; the program connects them when it makes it.
    // The duplication window, given the start date (DD.MM.YYYY) and the entry to copy (eight
    // fields joined by "†").
    void monistusPyydetty(const QString &alkupaiva, const QString &merkinta);
    // The window opened or closed: the day's events window steps off the screen while a
    // day-entry window is open and comes back when none is.
    void avautui();
    void sulkeutui();
    // The calendar windows re-read the store and repaint, after the day is stored or left.
    void kalenteritPaivitettava();

protected:
    void opened() override;
    void activated() override;
    bool cancelClose() override;
    void closed() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class tapahtumalisays_p::Painikekangas;

    explicit tapahtumalisays(App &app);

    void rakennaOhjaimet();
    void rakennaSivut();
    void rakennaAikaJaMuistutus();
    void rakennaTapahtumalista();
    void rakennaKestoJaKuvaus();
    void rakennaNuolet();
    void rakennaSiirtoJaVarit();
    void rakennaPysakoidyt();
    void rakennaYlarivi();
    void yhdistaKentat();
    void nimeaOhjaimet();
    void asetaJarjestys();
    void liitaValikot();
    void EnableMenuItems();
    // Places a control of page `sivu` at its rectangle in window coordinates.
    void sivulle(QWidget *ohjain, int sivu, const QRect &paikka, platform::Anchors ankkurit);

    // Loads a date into the window as the openers and the day steps do.
    void lataaPaiva(const QString &paivaTeksti, const platform::Date &paiva);
    // Writes the user's changes of the day into the store (tapahtumarivit::yhdistaPaiva), and
    // nothing when there are none; then shows the day as stored and keeps the window's knowledge
    // of the record in step, and refreshes the calendars if asked. A day the store took but did
    // not write is asked of the file again. False when the file does not hold the day.
    bool tallennaPaiva(bool paivitaNakymat);
    // Before the window leaves its day for another: the day is stored, or it stays and the user
    // is told why, at every step the file refuses, by this window alone.
    bool paivaVoiVaihtua();
    // The list's rows anew, the selected row again selected by its identifier.
    void naytaRivit(const QList<Rivi> &rivit);
    // Another part of the program changed the store (the hour grid moved or deleted an event, a
    // calendar file added one): a window that holds no edit of the user's, in its message, its list
    // or the fields, shows the day as stored.
    void naytaTallennettu();
    // The shown day's line again, by its date.
    void etsiKohta();
    // Sets the message without counting a change when the text stays the same.
    void asetaViesti(const QString &teksti);
    void asetaOtsikko(const QString &paivaTeksti);
    // Deletes the shown day's whole record without asking and closes the window.
    void poistaPaivanMerkinnat();
    void siirtoValmis(QTreeWidgetItem *siirrettava, const Rivi &rivi);
    [[nodiscard]] bool tunnisteKaytossa(const QString &tunniste, int paitsiRivi) const;
    [[nodiscard]] QString paivaTekstiKentasta() const;
    void kenttaMuuttui(bool kentallaFokus);
    void fokusSisaan(QObject *kentta);
    void fokusUlos(QObject *kentta);
    void valitsePaikka();
    void asetaSiirtotila();
    void PagePanel1_Change();

    // Controls only the window itself uses, named after their members (an array's with the index)
    // for the tests to find.
    QPlainTextEdit *viestikentta = nullptr;
    std::array<QLineEdit *, 2> klominuutitkentta {};
    QLineEdit *tapahtumakentta = nullptr;
    QPushButton *PushButton1 = nullptr;
    QCheckBox *CBmuistutus = nullptr;
    QCheckBox *CBaani = nullptr;
    QLineEdit *muistukentta = nullptr;
    QPushButton *PushButton4 = nullptr;
    QLabel *UIDnumero = nullptr;
    QPushButton *PushButton9 = nullptr;
    QPushButton *PushButton10 = nullptr;
    QPushButton *PushButton11 = nullptr;
    QPlainTextEdit *tapahtumakuvauskentta = nullptr;
    std::array<LittleArrows *, 2> LittleArrows1 {};
    std::array<LittleArrows *, 2> LittleArrows2 {};
    QComboBox *PopupMenu1 = nullptr;
    QLabel *ExtraKalenteriOhje = nullptr;
    tapahtumalisays_p::Varikangas *Varikangas = nullptr;
    QLineEdit *VarinNImiKentta = nullptr;
    QComboBox *VariPoppari = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *PushButton5 = nullptr;
    QPushButton *PushButton7 = nullptr;
    QPushButton *PushButton8 = nullptr;
    std::array<tapahtumalisays_p::Painikekangas *, 6> Painikekangas {};
    QTimer *Timer1 = nullptr;
    QLineEdit *pvkentta = nullptr;
    QLineEdit *NSSearchFieldControlMBS1 = nullptr;
    QLabel *LabelVaroitus = nullptr;

    // Labels, separators and the controls no test looks for.
    QPushButton *PushButton2 = nullptr;
    QLabel *StaticText2 = nullptr;
    QFrame *Separator1 = nullptr;
    QLabel *StaticText3 = nullptr;
    QLabel *StaticText4 = nullptr;
    QLabel *StaticText6 = nullptr;
    QLabel *StaticText7 = nullptr;
    std::array<QLabel *, 2> VariLabel {};
    QPushButton *PushButton6 = nullptr;
    QFrame *Separator2 = nullptr;
    QFrame *Separator3 = nullptr;
    QFrame *Separator4 = nullptr;
    QLineEdit *NSSearchField1 = nullptr;

    App &m_app;
    // The shown day as the window last read it from the store or wrote it there.
    tapahtumarivit::Paiva m_pohja;
    std::array<QWidget *, 2> m_sivut {};
    SiirraTapahtumaIkkuna *m_siirto = nullptr;
    // The shown day's last store reached the store but not its file (one that could not be read
    // at the start, or changed and unreadable now): the change lives in memory only.
    bool m_tallentamatta = false;
    // The window writes to the store itself: what the store then holds is the window's to show.
    int m_omaKirjoitus = 0;
};
