#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class App;

namespace platform
{
class Date;
}

// What the calendars show of a date: its recurring day, day message, timed events, tasks and
// memo notes, from App::tapahtumavarasto (and its lahteet) and the display settings of App.
namespace store
{

// The display text of a date: elements joined by LF — the recurring-day text (only while the
// store is empty), the day message, an empty-line spacer when `valiRiviOtsikonJalkeen`, the
// event lines, and after a spacer the task lines and memo notes. An event line is start, "–", end,
// " • " and the text; with `varitMukaan` the description follows "\\n" and the colour a TAB,
// without it the description follows on its own line; descriptions only with
// `selityksetMukaan` and App::naytaSelitysTapahtumakentalla. A past date's events come only with
// `menneetMukaan`. An entry without a start time makes no event line: with a text (an imported
// all-day event that keeps its length) it is an untimed line after the day message, shown and
// counted as the message is; without one (the calendar import's identifier of a day message) it
// is nothing. With `vainLukumaara` two or more items give their count and "tapahtumaa". Empty
// when there is nothing to show.
[[nodiscard]] QString palautaPaivaTapahtumat(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen, bool vainLukumaara);

// The display texts of dates as palautaPaivaTapahtumat makes them, for a view that asks for the
// same days at every fit and paint: the text of a crowded day (a record of thousands of
// characters) is kept with the record and everything else it was made of, and given again while
// those stay; a day of a few events is made anew each time.
class PidetytTekstit
{
public:
    PidetytTekstit();
    ~PidetytTekstit();
    PidetytTekstit(const PidetytTekstit &) = delete;
    PidetytTekstit &operator=(const PidetytTekstit &) = delete;

    [[nodiscard]] QString palautaPaivaTapahtumat(const App &app,
        const platform::Date &paiva,
        bool varitMukaan,
        bool menneetMukaan,
        bool selityksetMukaan,
        bool valiRiviOtsikonJalkeen,
        bool vainLukumaara);

    struct Pidetty;

private:
    std::vector<Pidetty> m_pidetyt; // the one used last first
};

// The display text of palautaPaivaTapahtumat (never a count) as its lines, each with the stored
// event entry (eight fields joined by "†") it shows: the event lines their entries, every other
// line (the message, a description on a line of its own, the spacers, tasks, memo notes) none.
struct PaivanRivit {
    QStringList rivit; // the text split at LF
    // The day's record as the store held it, and for each line (same index as rivit) the entry it
    // shows as a view into that record, empty where a line shows none. A day of many events
    // gives them without a copy of each.
    QString tietue;
    QList<QStringView> merkinnat;
};
[[nodiscard]] PaivanRivit paivanRivit(
    const App &app, const platform::Date &paiva, bool varitMukaan, bool menneetMukaan, bool selityksetMukaan, bool valiRiviOtsikonJalkeen);

// The display text a printed day page takes its lines from: with colours, with descriptions as
// App::naytaSelitysTapahtumakentalla allows (the page's own check box then chooses whether they
// print), past events as App::naytaVanhatPaivatapahtumat says. The task lines leave out those of
// `tehtavatLohkossa`, which the page lists in its task block, a name once for each time it is
// given there.
[[nodiscard]] QString paivasivunTapahtumat(const App &app, const platform::Date &paiva, const QStringList &tehtavatLohkossa);

// What the day-events window shows for a date text.
struct PaivaTapahtumaIkkunanSisalto {
    // False only when the store is empty and the date has nothing: then only an open window
    // collapses and takes the title; none is created or shown.
    bool naytetaan = true;
    // The list's rows are replaced by `rivit` (false: the list keeps its rows and stays hidden).
    bool korvaaRivit = true;
    QString teksti; // the text area
    // One row per event entry: field n in column n-1, the duration (column 5) as hours and minutes.
    QList<QStringList> rivit;
    bool tekstiMerkki = false; // the text area has content
    bool tapahtumaMerkki = false; // the list has rows
    QString otsikko; // "Päivän tapahtumat DD.MM.YYYY"
    QString kysyttyPaiva; // the date text as given
};

// The day-events window's content for a D.M.YYYY date text; none when the text is no date.
[[nodiscard]] std::optional<PaivaTapahtumaIkkunanSisalto> paivaTapahtumaIkkunanTaytto(const App &app, const QString &paivaTeksti);

} // namespace store
