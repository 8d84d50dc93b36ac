#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <memory>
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

template<typename T>
class PaivienPidetyt;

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

// The display texts of dates as palautaPaivaTapahtumat makes them, for the views that ask for the
// same days at every fit and paint: the text of a crowded day (a record of thousands of
// characters) is kept with everything else it was made of, and given again while those stay and
// the store has not changed the day's record (see PaivienPidetyt); a day of a few events is made
// anew each time.
class PidetytTekstit
{
public:
    // What the texts may take: at most this many, of this many characters in all (16 MB), a
    // few crowded days in each way a view asks for them.
    static constexpr std::size_t enintaan = 32;
    static constexpr qsizetype enintaanMerkkeja = 8 * 1024 * 1024;

    PidetytTekstit();
    ~PidetytTekstit();
    PidetytTekstit(const PidetytTekstit &) = delete;
    PidetytTekstit &operator=(const PidetytTekstit &) = delete;

    // The texts of the whole program, which every view of crowded days asks, so that a window
    // opened again, or another view of the same day, finds the text made before.
    [[nodiscard]] static PidetytTekstit &yhteiset();

    [[nodiscard]] QString palautaPaivaTapahtumat(const App &app,
        const platform::Date &paiva,
        bool varitMukaan,
        bool menneetMukaan,
        bool selityksetMukaan,
        bool valiRiviOtsikonJalkeen,
        bool vainLukumaara);

    // The characters of the texts kept now.
    [[nodiscard]] qsizetype merkkeja() const;

    struct Pidetty;

private:
    std::unique_ptr<PaivienPidetyt<Pidetty>> m_pidetyt;
};

// The display text of palautaPaivaTapahtumat (never a count) as its lines, each with the stored
// event entry (eight fields joined by "†") it shows: the event lines their entries, every other
// line (the message, a description on a line of its own, the spacers, tasks, memo notes) none.
// A day of many events gives them without a string or a copy of each: an event's line is kept as
// the pieces it is written from, views into the record, and written when it is asked for.
struct PaivanRivit {
    // The pieces of an event's line in the order it is written: start, "–", end, " • ", text,
    // then with descriptions the description after "\\n" (without colours on a line of its own),
    // then with colours a TAB and the colour, where there is one.
    struct Tapahtuma {
        QStringView merkinta;
        QStringView alku;
        QStringView teksti;
        QStringView selitys;
        QStringView vari;
        qsizetype loppu = 0; // where its end time stands in `loput`, and its length
        qsizetype loppuPituus = 0;
    };
    struct Rivi {
        qsizetype tapahtuma = -1; // the event whose line this is; −1 for a line of `teksti`
        bool selitys = false; // the event's description on a line of its own
        qsizetype alku = 0; // a line of `teksti`: where it starts, and its length
        qsizetype pituus = 0;
    };
    QList<Rivi> rivit; // the lines in order; none for an empty text
    std::vector<Tapahtuma> tapahtumat;
    bool varit = false; // the flags the lines are written with
    bool selitykset = false;
    QString teksti; // the lines that are no events', joined by LF
    QString loput; // the events' end times, one after another
    // What the entries and pieces are views into: the store's text, kept as it stood (see
    // Tapahtumavarasto::tietueidenTeksti), or the day's record alone.
    QString tietueet;

    // Display lines given as a text (lines joined by LF), none showing an entry.
    [[nodiscard]] static PaivanRivit tekstista(QString teksti);
    [[nodiscard]] QStringView loppu(const Tapahtuma &tapahtuma) const;
    // The text of line i, and the entry it shows (empty for none).
    [[nodiscard]] QString rivi(qsizetype i) const;
    // An event's line as it is written (with a description on a line of its own, up to it).
    [[nodiscard]] QString tapahtumanRivi(const Tapahtuma &tapahtuma) const;
    [[nodiscard]] QStringView merkinta(qsizetype i) const;
    // The lines as strings, and joined by LF: the display text.
    [[nodiscard]] QStringList riveina() const;
    [[nodiscard]] QString kokoTeksti() const;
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
