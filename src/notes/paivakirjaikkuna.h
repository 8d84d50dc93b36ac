#pragma once

#include "notes/muistiohaku.h"
#include "notes/paivakirjatietokanta.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/window.h"

#include <QString>

#include <optional>

class App;
class PaivanhakuKalenteriCanvas;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMimeData;
class QPushButton;
class QStackedWidget;
class QTextDocument;
class QTextEdit;
class Tekstikomennot;
class Tilarivi;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

// The diary: one styled entry a day. The left column shows either the month grid or the list of
// days with a search over all of them; the right side the open day's date and entry.
//
// The entry is stored when the text area loses the focus to another control or window (a
// context menu does not count) after a change, before every move to another day, and every two
// seconds while it holds more than six characters and differs from what was loaded or last
// stored. Emptying the fields (a search, a move to another day) closes the open day, so text
// typed into the emptied area never reaches a stored day. A failed store keeps the text and the
// change mark; the store tells why, once, and every tick of the autosave tries again until the
// text is stored. Meanwhile the day stays open: a move to another day, a search or closing the
// window does not drop the text unasked.
//
// A day that cannot be read (a damaged file, another program holding its lock) opens empty and
// takes no typing, with a note naming the file; the window tries to read it again every second.
class PaivakirjaIkkuna : public platform::Window
{
    Q_OBJECT

public:
    explicit PaivakirjaIkkuna(App &app);
    ~PaivakirjaIkkuna() override;

    // The window's diary file; an existing file only.
    void asetaTiedosto(const QString &tiedosto);
    [[nodiscard]] QString tiedosto() const;
    // Makes the default diary file for this window and titles the window after it; a file that
    // cannot be made is told and the window closes.
    void ovxd_luoUusiTietokanta();

    // Opens the day: its row is made when it has none. The shown day is not read again. False
    // when the day could not be read or its row made: the entry then takes no typing until the
    // window, trying every second, has read it.
    bool AvaaTietue(const platform::Date &paiva);
    // Stores the shown entry into the open day's row.
    bool tallennaTietue();
    // Empties the date, the entry and the open day.
    void tyhjennaKentat();
    void HaeKaikkiListalle();
    void FindKaikistaTietueista(const QString &haettava);

    [[nodiscard]] QString avattuPaiva() const;

    // The shared menu bar while the diary is in front: the calendars' and clocks' items hidden,
    // the text area's shown, Copy and Paste Unstyled by the selection and the clipboard, the
    // full-screen item's caption by the window's state.
    void EnableMenuItems();
    // The heading's colours for the light or dark appearance.
    void ModePaivitys();

    // Where nobody can answer: a changed entry is stored, as the close stores it.
    void storeUnanswered() override;

    // Prints the open day: its date in 14-point Helvetica, then its entry, its unstyled text in
    // the small system font, in a block one inch less 36 dots in from each edge of the printable
    // area. The stored page setup is used; without one the page-setup dialog comes first. With no
    // open day nothing is printed.
    void tulosta();
    // The same for the days given, each from a page of its own: the open day as its entry shows
    // it, the others as the file holds them, read together; a day without a row prints its date
    // alone. With no day, or a file that cannot be read (which is told), nothing is printed.
    void tulosta(const QList<platform::Date> &paivat);
    void valmistaTulostettavat(QTextDocument &tulostusvarasto) const;

    // Finding in the shown day's text, letter case ignored; with `kaikista` a search over all
    // days. Each stores its texts in App::etsiTata and App::korvaaTahan and marks the entry
    // changed when it selects or replaces. FindNext finds from an offset (the menu's Find Next
    // from the end of the selection), and over all days changes nothing; Find_korvaajaEtsiUusi replaces the selection and selects
    // the next hit; Find_korvaaKaikki replaces every hit and always ends. Each answers whether it
    // found (or replaced) anything; over all days, whether any day holds the text.
    bool Find(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);
    bool FindNext(const QString &haettava, const QString &korvaava, bool kaikista, int alku, bool korvaa);
    bool Find_korvaajaEtsiUusi(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);
    bool Find_korvaaKaikki(const QString &haettava, const QString &korvaava, bool kaikista, bool korvaa);
    // The text area's selection, for the find window.
    [[nodiscard]] int valinnanLoppu() const;
    [[nodiscard]] int valinnanPituus() const;
    // After the find window's Replace All: the entry is changed, and stored at once unless the
    // text area has the focus.
    void tekstiaKorvattu();

Q_SIGNALS:
    // Asks for the diary's find window, on its replace page with `korvaus`.
    void etsintaIkkunaPyydetty(bool korvaus);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    // A changed entry is stored first; one that cannot be stored is closed only when the user
    // says so.
    bool cancelClose() override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rakennaOhjaimet();
    bool _FileMemoMenuPrint_Action();
    bool _FilekMemoMenuPrintSetUp_Action();
    bool _FindFind_Action();
    bool _FindReplace_Action();
    bool _FindFindAgain_Action();
    bool _FindReplaceAndFind_Action();
    bool _SisaltoKokonaytto_Action();
    bool _FileSulje_Action();
    void naytaOsuma(qsizetype kohta, const QString &haettava, const QString &korvaava, bool korvaa);
    // Scrolls the entry so that the line holding the character is its top line.
    void vieritaRiviYlos(int kohta);
    void rakennaPaivanapit();
    void rakennaKalenterisivu(QWidget *sivu);
    void rakennaListasivu(QWidget *sivu);
    void rakennaTeksti();
    void SaadaPaikatLevennyksenJalkeen();
    // Takes the width and height stored in the file, each when above 0.
    void lueTiedostoPreferenssit();
    // Sets the heading as large as it fits its field, at most its own size.
    void sovitaOtsikko();

    // Another program stored the day's text since it was read, and the write was refused: an entry
    // with words of the user's takes in the other's lines (store::lisaaToisenRivit), and one
    // without shows the stored text. Whether the entry holds words to store.
    bool otaToisenTeksti(const PaivakirjaTietue &nyt);
    // True when nothing was left to store.
    bool tallennaJosMuutettu();
    // Stores a changed entry before the open day closes; false, told once until an entry is
    // stored again, when it could not be stored and the day has to stay open.
    bool paivaSaaSulkeutua();
    void kerroPaivaPysyyAuki();
    // The entry takes no typing while no day is open or the day to open could not be read.
    void asetaKirjoitettavuus();
    void asetaLukematta(const std::optional<platform::Date> &paiva);
    bool naytaMerkkimaara(const QString &sqlpaiva, qsizetype merkkeja);
    void avaaValittuPaiva(const platform::Date &paiva);
    void paivaAskel(int paivia);
    void Kuukausikalenteri_MouseUp(QPoint piste);
    void kuukausiNappi(bool taakse);
    void Listbox1_Change();
    void avaaRivinPaiva(const QTreeWidgetItem &rivi);
    void naytaSivu(int sivu);
    void HaetutListalle();
    void TarkistaListanTilanne();
    // The first row of the list of the day (SQL date); none when the list has none.
    [[nodiscard]] QTreeWidgetItem *paivanListarivi(const QString &sqlpaiva) const;
    void Timer_tekstitutka_Action();
    void TimerAvaus_Action();
    // The status line counted at once, after a whole record was read into the text.
    void paivitaTilarivi();
    // Text files dropped on the entry replace it, each as one edit that undo takes back, an empty
    // one by the drag's own text; any other file, or one that cannot be read, leaves it as it was,
    // and they are told together, once. Whether a file was taken.
    bool pudotaTiedostot(const QMimeData &data);
    [[nodiscard]] QString tallennettavaTeksti() const;
    [[nodiscard]] QString tallennettavaPelkka() const;

    App &m_app;
    Paivakirjatietokanta m_kanta;

    // The open day: its row and SQL date; none after emptying.
    std::optional<qint64> m_id;
    QString m_sqlpaiva;
    // The day whose entry is shown as loaded, until the text area loses the focus.
    QString AvattuPaiva;
    // The entry as loaded or last stored: the autosave writes only what differs.
    QString m_tallennettu;
    // The same as the row held it, by which a write finds it still stored, and as the entry showed
    // it: what the user's words and another program's are told apart by.
    LuettuTeksti m_luettu;
    QString m_pohjaTeksti;
    // The day to open that could not be read yet.
    std::optional<platform::Date> m_lukematta;
    // The last store failed; the autosave retries, also a short entry.
    bool m_tallennusEpaonnistui = false;
    // The last store found no row of the open day's ID and date: another program removed or replaced it.
    bool m_riviPoissa = false;
    platform::dialogs::TellOnce m_pysyyAuki;
    platform::dialogs::TellOnce m_muutettu;
    bool tekstikentallaFocus = false;
    bool tekstikenttaaMuutettu = false;
    bool avattuKokonaan = false;
    bool m_taytetaan = false;
    // The list shows every day, not the hits of a search.
    bool m_listallaKaikki = false;
    QList<HakuTietoLuokka> haetutTekstit;
    int haetutVuorossa = 0;

    QLineEdit *otsikko = nullptr; // kentta(0)
    QTextEdit *tekstikentta = nullptr;
    // Stores a change that came without the focus once the event loop is back.
    QTimer *m_tallennusPian = nullptr;
    // The text commands shared with the memo window.
    Tekstikomennot *m_tekstikomennot = nullptr;
    QLabel *lukema = nullptr; // lukema(1)
    Tilarivi *m_tilarivi = nullptr;
    QPushButton *PushButtonEdelliseenPaivaan = nullptr;
    QPushButton *PushButtonNykyiseenPaivaan = nullptr;
    QPushButton *PushButtonSeuraavaanPaivaan = nullptr;
    QPushButton *PushButtonHae = nullptr;
    QStackedWidget *PagePanel1 = nullptr;
    PaivanhakuKalenteriCanvas *Kuukausikalenteri = nullptr;
    QTreeWidget *Listbox1 = nullptr;
    QLineEdit *NSSearchField1 = nullptr;
    QButtonGroup *SegmentedControl1 = nullptr;
    QTimer *Timer_tekstitutka = nullptr;
    QTimer *TimerAvaus = nullptr;
};
