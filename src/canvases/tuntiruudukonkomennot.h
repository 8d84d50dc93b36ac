#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class App;

namespace platform
{
class Date;
}

// The hour grid's context-menu commands on the daily event store, without widgets. Each reads
// the day's record from App::tapahtumavarasto by its date, changes it through the store (which
// sorts, merges, saves and signals the change, so the alarms are rebuilt) and asks the calendar
// windows to refresh through the Pyynnot it is given.
//
// The event a command acts on is the one the user pointed at, found in the record by its whole
// stored entry (identifier included), as the grid loaded it for the clicked row; a text that
// merely contains the entry's text never counts.
namespace tuntiruudukonKomennot
{

// What the commands ask of the windows; the hour grid asks them as its own.
class Pyynnot : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // The day-entry window on a day (D.M.YYYY), at page 1 (the timed events).
    void paivaTapahtumanLisaysPyydetty(const QString &paivaTeksti, int sivu);
    // The calendar windows re-read the store and repaint, also after a command that wrote nothing.
    void kalenteritPaivitettava();
};

// What the clicked row shows: its display lines, and for each the stored entry it shows (empty
// for a line that shows none), as PaivaTapahtumaMalli loaded them.
struct Osoitettu {
    QStringList rivit;
    QStringList merkinnat;
};

enum class Tulos {
    EiTietuetta, // the day has no record or no entries: nothing written, nothing refreshed
    EiLoytynyt, // no entry of the day is the clicked event: nothing changed; calendars refreshed
    Useita, // several events at the clicked time: the day-entry window asked for on its page 1
    Tehty, // done and stored; calendars refreshed
};

// Deletes the clicked event (tunti ≥ 0), or empties the day's message (tunti −1, the all-day
// row). The only entry of a day goes even when the row shows other lines too; a day left with
// neither message nor entries leaves the store.
Tulos poistaTapahtuma(App &app, Pyynnot &pyynnot, const platform::Date &paiva, qint64 tunti, const Osoitettu &osoitettu);

// The event to move or copy, with what the move dialog starts from.
struct Siirrettava {
    QString merkinta; // the stored entry
    QStringList kentat; // hour, minute, day, month and year as they stand in the store
};
struct SiirronValmistelu {
    Tulos tulos = Tulos::EiTietuetta;
    std::optional<Siirrettava> siirrettava; // set when the dialog is to be asked
};
// Finds the clicked event for moving or copying; tulos is Tehty when it is found. EiLoytynyt and Useita have refreshed the
// calendars (Useita also opened the day-entry window); with an event found the caller asks for
// the target and calls siirraTaiKopioi, or peruSiirto when the user cancels.
[[nodiscard]] SiirronValmistelu valmisteleSiirto(App &app, Pyynnot &pyynnot, const platform::Date &paiva, const Osoitettu &osoitettu);
// Writes the event at the target date and start time with all its other fields; a move keeps its
// identifier and then takes it off its source day, a copy gets a new identifier with the colour.
// Moved or copied onto its own day and start time the event stays as it is, and a move's source
// entry goes only once the moved one is in the target record.
void siirraTaiKopioi(App &app, Pyynnot &pyynnot, const platform::Date &paiva, const Siirrettava &siirrettava, const platform::Date &kohde, bool siirto);
void peruSiirto(Pyynnot &pyynnot);

// The event to hand to the duplication window: its day (D.M.YYYY) and its stored entry.
struct Monistettava {
    QString paivaTeksti;
    QString merkinta;
};
// Finds the clicked event for duplication. Useita opens the day-entry window; nothing is written.
[[nodiscard]] Tulos etsiMonistettava(App &app, Pyynnot &pyynnot, const platform::Date &paiva, const Osoitettu &osoitettu, Monistettava &monistettava);

// The day's message with its line breaks, as the all-day text copy puts it on the clipboard;
// none when the day has no record.
[[nodiscard]] std::optional<QString> kokoPaivanTeksti(const App &app, const platform::Date &paiva);

} // namespace tuntiruudukonKomennot
