#pragma once

#include "canvases/tapahtumaikkunat.h"
#include "platform/window.h"

#include <QString>

class App;
class QPlainTextEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class SmartSplitter;

// The day's events window: one calendar day at a glance. On top a text field with the day's
// notes (recurring special days, the day's message, memo entries and tasks due), below it a
// list of the day's timed events, beside the list the description of the selected event, and a
// splitter bar between the two.
//
// There is one such window at a time, reached as the shared instance. It has no logic of its own
// for finding a day's data: the filler (naytaPaivaTapahtumaIkkunassa) fills it from the daily event
// store when a calendar asks for a day, and the window refills itself for its date after every
// change of the store. While a settings, day-entry, name-day search, recurring-days or year-calendar window is
// open, the window steps off the screen (tarkistaIkkunaTilanne).
//
// Its role (PaivanTapahtumatNakyma) is what the calendars look for when they decide whether a
// click moves an open window.
class paivatapahtumaikkuna : public platform::Window, public PaivanTapahtumatNakyma
{
    Q_OBJECT

public:
    ~paivatapahtumaikkuna() override;

    // The shared instance: the open window, or a new one, created and shown.
    static paivatapahtumaikkuna *instanssi(App &app);
    // The open window, or null.
    [[nodiscard]] static paivatapahtumaikkuna *avoin();

    // The filler: shows the day of a D.M.YYYY date text in the shared window (made when needed),
    // laid out for what the day holds, titled with the date. A text that is no date changes
    // nothing; an empty store with nothing for the day only retitles and collapses an open window.
    static void naytaPaivaTapahtumaIkkunassa(App &app, const QString &paivaTeksti);
    // Refills the window for its date (after the first fill) where it stands, a window off the
    // screen staying off it; every change of the store does it.
    void paivita();

    // The date text the window was last filled for; empty before the first fill.
    [[nodiscard]] const QString &naytettyPaiva() const;

    // Lays the window out for what the filler found: the day text field has text (first), the
    // list has rows (second). The window's height follows and only its width can be changed.
    // A day with neither shows the list emptied, titled "Ei tapahtumia".
    void asetaKoot(bool tekstia, bool tapahtumia);
    // The stored form of a line break, backslash and "n" in either case, made a line break.
    [[nodiscard]] static QString erikoismerkitReturneiksi(const QString &teksti);

    // The contextual menus of the list and of the day text field: their one item opens the
    // day-entry window on the shown date, at the timed events (list) or at the day's message.
    void ListBox1_ContextualMenuAction(const QString &valinta);
    void EditField1_ContextualMenuAction(const QString &valinta);

Q_SIGNALS:
    // The day-entry window on the shown day (D.M.YYYY), to correct its entries.
    void paivaTapahtumanKorjausPyydetty(const QString &paivaTeksti);

protected:
    void opened() override;
    void activated() override;
    void resized() override;
    void closed() override;
    void moveEvent(QMoveEvent *event) override;

private:
    explicit paivatapahtumaikkuna(App &app);

    // The filler, showing the window only when `nayta` is set; without it only an open window is
    // refilled.
    static void tayta(App &app, const QString &paivaTeksti, bool nayta);
    void rakennaOhjaimet();
    void rakennaLista();
    void rakennaKentat();
    void liitaValikot();
    void EnableMenuItems();
    // The list's selection changed: the description field shows the selected row's description.
    void ListBox1_Change();
    void muokkaa(const QString &valinta, int sivu);
    void asetaSisaltoKorkeus(int korkeus);

    // The list's cells beyond its columns, kept as item data: the identifier (6) and the
    // description (7).
    static constexpr int solu6 = Qt::UserRole;
    static constexpr int solu7 = Qt::UserRole + 1;

    // The filler's date text, see naytettyPaiva().
    QString kysyttyPaiva;

    // Controls, each named after its member.
    QTreeWidget *ListBox1 = nullptr;
    QPlainTextEdit *EditField1 = nullptr;
    QPushButton *PushButton1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *tapahtumakuvauskentta = nullptr;
    SmartSplitter *Jakaja = nullptr;

    App &m_app;
    bool m_paikallaan = false; // placed by the opening
};

// The rule that takes the day's events window off the screen while one of the blocking windows
// (settings, day entry, name-day search, recurring special days, the printable year calendar, or
// a class derived from one) is open, and brings it back when the last of them closes. It shows
// again only a window that it hid itself (App::avaaPaivaTapahtumaIkkuna).
//
// The form without a window is called when a window opens: it counts a day's events window
// whether shown or hidden. The form with the closing window counts a day's events window only
// while it is shown, and passes over the closing window as a blocking one.
void tarkistaIkkunaTilanne(App &app);
void tarkistaIkkunaTilanne(App &app, const QWidget *sulkeutuva);
