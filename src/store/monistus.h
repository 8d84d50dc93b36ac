#pragma once

#include "platform/date.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace store
{
class Tapahtumavarasto;
}

// Duplicating one timed event of the daily event store into a series of dates, without widgets:
// the series that turn a pattern into target dates, the copy step that prepares one copy against
// the store, and the writing of the prepared copies. The copies are independent events; no repeat
// rule is stored.
//
// All dates here are calendar days: a time of day plays no part in any comparison. Months are
// stepped by platform::Date's carrying fields, so 31 January plus one month is 3 March.
namespace monistus
{

// The patterns, by the page of the duplication window that offers them.
enum Kuvio {
    Viikoittain = 1, // every n-th week
    Viikkoaikataulu = 2, // every week on the chosen weekdays
    Kuukausittain = 3, // every n-th month
    Kuukausiaikataulu = 4, // every n-th month by a day rule
};

// The day rules of the monthly schedule.
enum Paivasaanto {
    ValitutPaivat = 0, // the chosen days of the month
    EnsimmainenViikonpaiva = 1, // 1 to 4: the first to fourth chosen weekday of the month
    NeljasViikonpaiva = 4,
    ViimeinenViikonpaiva = 5, // the last chosen weekday of the month
    ViimeinenPaiva = 6, // the month's last day
    ToiseksiViimeinenPaiva = 7, // the day before it
};

// How a series ends: until a date (its text D.M.YYYY as the three fields give it) or after a
// number of events in total, the duplicated event itself counted where the pattern includes it.
enum Loppu {
    PaivaanSaakka = 0,
    Kertaa = 1,
};

struct Sarja {
    int kuvio = Viikoittain;
    int askel = 1; // weeks or months between dates, 1 to 4
    int paivasaanto = ValitutPaivat;
    // Weekday numbers (1 Sunday … 7 Saturday) for the weekday rules, days 1 to 31 for
    // ValitutPaivat; unsorted, repeats allowed.
    QList<int> valitut;
    int loppu = PaivaanSaakka;
    QString loppuTeksti;
};

enum class SarjanVirhe {
    Ei,
    EiAlkupaivaa, // the duplicated event has no readable date
    LoppupaivaEiKelpaa, // the until text is not a date
};

struct SarjanPaivat {
    QList<platform::Date> paivat; // ascending, each at 00:00
    SarjanVirhe virhe = SarjanVirhe::Ei;
};

// The target dates of a series. A date receives a copy only when it lies after the start date;
// except for the every-n-th-week and every-n-th-month patterns it must also lie after `tanaan`.
// No date lies after the until date, and no more than the count allows: the start date counts as
// one of the count when it belongs to the pattern (the every-n-th patterns always count it).
// A count text is read as a number with its fraction dropped (none or below 1: no date). An end
// mode other than the two gives no date.
[[nodiscard]] SarjanPaivat sarjanPaivat(const std::optional<platform::Date> &alkupaiva, const platform::Date &tanaan, const Sarja &sarja);

// One prepared copy: the target date's day record with the copy in it, against the store as it
// stood when the copy was prepared.
struct paivatapahtumaluokka {
    // The store line (from 1) that held the date's record when prepared; 0 when it had none.
    // Only shown for reference: writing finds the date by its key.
    qint64 paivajarjestysnumero = 0;
    // The date's whole new record, as the store will hold it when nothing changed meanwhile.
    QString kokorimpsu;
    bool sisaltaaKonfliktin = false;
    // The day's entries with the copy, in the store's order; empty for a date without a record.
    QStringList tapahtumarimpsut;
    // For each overlap, the index k of the earlier entry of the pair (k, k + 1), ascending.
    QList<qint64> konfliktirivit;
    // The date key and the copy's own entry, which the writing merges into the date's record.
    QString avain;
    QString merkinta;
};

// The copy's entry: the source entry with a new identifier of its own, the source's colour kept
// ("uuid|&hRRGGBB"); every other field unchanged. None when the source has fewer than 7 fields.
[[nodiscard]] std::optional<QString> kopionMerkinta(QStringView lahde);

// The copy step: the copy `merkinta` (from kopionMerkinta) prepared for the date. With
// `tarkistaKonfliktit`, neighbouring entries of the day are tested for overlaps: an entry
// overlaps the next when its start plus its duration lies after the next one's start. A date
// without a record gets none. None when the date has no store key (a year outside 1000–9999).
[[nodiscard]] std::optional<paivatapahtumaluokka> tallennaTapahtumaUuteenKohtaan(
    const store::Tapahtumavarasto &varasto, const QString &merkinta, const platform::Date &paiva, bool tarkistaKonfliktit);

// A start time as minutes from midnight: "08:30" is 510; a bare number is hours; the text's
// leading number counts, none is 0; more than one ":" is 0.
[[nodiscard]] double alkuMinuutteina(QStringView alku);
// A duration field in minutes (store::kestoMinuutteina); 0 for a text that is no duration.
[[nodiscard]] double kestoMinuutteina(QStringView kesto);
// A date key YYYYMMDD as DD.MM.YYYY.
[[nodiscard]] QString muutapaivayksesksi(QStringView avain);

// One overlap, as the conflict list shows it.
struct Konfliktirivi {
    qsizetype kopio = 0; // index of the prepared copy
    QString paiva; // DD.MM.YYYY
    QString klo1;
    QString tapahtuma1;
    QString klo2;
    QString tapahtuma2;
};
[[nodiscard]] QList<Konfliktirivi> konfliktirivit(const paivatapahtumaluokka &kopio, qsizetype indeksi);

// Writes the copies into the store as it stands now: each copy's entry joins its date's current
// record, or starts a new one. One store change, one save; nothing at all for no copies. False
// when the store file could not be written.
bool tallennaTapahtumatArraysta(store::Tapahtumavarasto &varasto, const QList<paivatapahtumaluokka> &kopiot);

} // namespace monistus
