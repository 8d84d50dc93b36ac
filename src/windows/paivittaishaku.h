#pragma once

#include <QList>
#include <QString>

// The daily-event search window's rules, without widgets: the text search and the date-range
// search over the store text, the completion of its date fields and the layout of a printed
// hit list. The searches read the store text once and return a snapshot of hit rows. They take
// the text by value: they let events run between records, and a store change there must not
// free the text under them.
namespace paivittaishaku
{

// One row of a hit list: the short date of the day, the hit's content, and the date key
// (YYYYMMDD as stored) by which the date heading sorts.
struct Osuma {
    QString paivays;
    QString sisalto;
    QString avain;
    friend bool operator==(const Osuma &, const Osuma &) = default;
};

// The rows' texts lie in a few shared blocks: a row kept alone keeps its block.
struct Tulos {
    // Some day record matched: the window grows and shows its get-day button, even when the
    // match gives no row (a text only in a date key, a day without message and events).
    bool loytyi = false;
    QList<Osuma> rivit;
};

// Every day message and every "†" piece after the first that contains `haku`, letters compared
// without regard to case: each event field, identifiers included, but the first event's start
// time, which shares the first piece with the key and the message; a description before a later
// event carries "‡" and that event's start. Records are the store's lines (LF). An empty `haku`
// finds nothing.
[[nodiscard]] Tulos etsiTeksti(QString varasto, const QString &haku);

// The messages and timed events of the days whose key number lies from `alku` to `loppu`
// (YYYYMMDD numbers, both included, compared as plain numbers).
[[nodiscard]] Tulos etsiPaivista(QString varasto, qint64 alku, qint64 loppu);

// The integer part of the decimal number that a text starts with (blanks first allowed); 0
// when it starts with none.
[[nodiscard]] qint64 avainluku(QStringView teksti);

// A date field completed as it loses the focus: a day or month of 0 or 1 digits becomes two
// digits ("01", "05"); a year of 0 to 3 digits takes its first digits from `nykyinenVuosi`
// (2026: "" 2026, "7" 2027, "98" 2098, "025" 2025). Longer texts stay as they are.
[[nodiscard]] QString taydennaPaivaTaiKuukausi(const QString &teksti);
[[nodiscard]] QString taydennaVuosi(const QString &teksti, int nykyinenVuosi);

// A printed hit list, in the printer's 72-unit page: the heading on the first page, then per row
// the bold date at x 40 and the text at x 60, wrapped to W - 80. Rows stand 32 apart, and each
// estimated extra text line (text width over W - 80, whole part) pushes later rows down by 11.
struct Sijainti {
    int sivu = 0;
    double paivaysY = 0; // baseline of the date
    double tekstiY = 0; // baseline of the first text line
};

struct TulostusRivi {
    double leveys = 0; // the text's unwrapped width
    double alaosa = 0; // from the first text baseline down to the bottom of the wrapped text
};

// Where each row goes, given the wrap width W - 80 and the page height H. A row moves to the
// next page when 124 + 32k + 11e reaches H, or when its wrapped text would pass H (a page's first
// row always stays on it).
[[nodiscard]] QList<Sijainti> tulostusAsettelu(const QList<TulostusRivi> &rivit, double rivitysleveys, double sivunKorkeus);

} // namespace paivittaishaku

// A search's rows grow by the hundred thousand: moved as bytes when the list grows.
Q_DECLARE_TYPEINFO(paivittaishaku::Osuma, Q_RELOCATABLE_TYPE);
