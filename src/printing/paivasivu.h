#pragma once

#include "platform/date.h"
#include "printing/tulostusmitat.h"
#include "state/tehtavalista.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <optional>

class QPainter;

// The planner day page of an A5 paper planner (420 × 595 points): the day's long date, a tasks
// column, an hour schedule with the day's timed events and a notes area with its other lines,
// ruled in a chosen colour; and the rules by which runs of such pages are laid on sheets (one per
// sheet, four to a two-sided A4 sheet, six reduced to an A4 sheet).
namespace paivasivu
{

using Mitat = Tulostusmitat;

// One printed line of a day page: a timed event or an untimed line.
struct RVAtapahtumaluokka {
    std::optional<platform::Date> Paiva;
    qint64 Alkutunti = 0;
    double KestoAika = 0; // hours, negative past midnight
    QVariant Vari; // the colour text, white for a timed line without one; empty when untimed
    bool KellotettuTapahtuma = false;
    QString TapahtumaTeksti;
    qint64 Alkuminuutti = 0;
    double Alkuhetki = 0; // hours after midnight, 9.5 for 09:30
};

// The start (kesto false) or the duration (kesto true) in hours of a time range "HH:MM–HH:MM"; an
// end of "00:00" counts as 23:59. A range without the dash gives 0, a side without ":" counts as 0.
[[nodiscard]] double Anna_alkamisTaiKestoAikaJatkumosta(QStringView aikavali, bool kesto);

// The records of a day display text written with colours and descriptions (LF between lines,
// " • " after a line's time range, "\n" marks before its description lines, a TAB before its
// colour): a line with " • " is timed, any other untimed; an empty line inside the text prints
// as a blank, an empty last line gives nothing. The times lead the text when `naytaAjat`; the
// description lines follow the title when `kuvaus`.
[[nodiscard]] QList<RVAtapahtumaluokka> tapahtumat(const QString &nayttoteksti, bool naytaAjat, bool kuvaus);

// Both dates given and on the same calendar day.
[[nodiscard]] bool OnkoSamaPaiva(const std::optional<platform::Date> &a, const std::optional<platform::Date> &b);

// The open tasks due or listed on a day, in list order.
[[nodiscard]] QList<ToDoItem> paivanTehtavat(const QList<ToDoItem> &tehtavat, const platform::Date &paiva);
// The task block of a day: "• ", name, " ", content and " (DL)" when the deadline is that day,
// for each of the day's tasks, joined by LF.
[[nodiscard]] QString HaeTehtavalistaltaPaivanTehtavat(const QList<ToDoItem> &tehtavat, const platform::Date &paiva);

// The heading of a page: the date in Finnish words in capitals, whatever the system's locale, its
// first blank widened to five ("MAANANTAI     22. MAALISKUUTA 2027").
[[nodiscard]] QString otsikko(const platform::Date &paiva);

// The day counts of the runs. A typed count is the number at the start of the text (0 for none),
// never more than this: two years of pages, a whole number of four-up and six-up sheets.
inline constexpr qint64 suurinPaivienMaara = 744;
[[nodiscard]] qint64 paivienMaara(QStringView teksti);
// Four-up: at least 4 and a whole number of sheets of four.
[[nodiscard]] qint64 neljanSivunMaara(qint64 paivia);
// Six-up: 6 for an empty text; a multiple of six stays, any other count rises to the next one.
[[nodiscard]] qint64 kuudenSivunMaara(QStringView teksti);

// The four-up sheet order: per sheet d, d + 2 (front, left and right), d + 3, d + 1 (back), the
// next sheet from d + 4.
[[nodiscard]] QList<platform::Date> neljanSivunJarjestys(const platform::Date &alku, qint64 paivia);

// The six-up sheet s from the start day: the front's slots 0, 1, 2 and the back's.
struct KuudenArkki {
    std::array<platform::Date, 3> etu;
    std::array<platform::Date, 3> taka;
};
[[nodiscard]] KuudenArkki kuudenArkki(const platform::Date &alku, qint64 arkki);

// The reduced sizes of the reduction choice 1 to 3: the divisor of the page and, for six-up, the
// slots' left edges and their top edge as fractions of the paper's width and height.
struct Pienennys {
    double k = 1;
    std::array<double, 3> vasen {};
    double yla = 0;
};
[[nodiscard]] std::optional<Pienennys> pienennys(qint64 valinta);

// The line colour of the colour choice; an index outside 0 to 7 counts as 0.
[[nodiscard]] QColor viivanVari(qint64 valinta);

struct Asetukset {
    QColor viiva;
    qint64 ensimmainenTunti = 8;
    qint64 tunteja = 8; // hours in the schedule; below 1 counts as 1
    bool kehys = false; // the thin frame of a reduced page
};

struct Sisalto {
    QString otsikko;
    QString tehtavat;
    QList<RVAtapahtumaluokka> tapahtumat;
};

// Draws one day page. `m` places the page's points (origin and scale, reduction included);
// `kynaMitta` is the unreduced scale, so that lines keep their thickness on a reduced page.
// Untimed lines follow each other down the notes area and stay above its bottom rule, smaller
// where many are given and, past the smallest size, cut with an ellipsis; a timed event stands at
// its start on the schedule's scale, one after the hours shown in the notes area, all of it above
// the bottom rule, the notes then ending before it. The events before the hours shown stand one
// below another above the first hour, right of the schedule's title, clear of the heading and the
// labels, wrapped where the rules end, and where they do not all fit, the last line shown ends in
// an ellipsis, as the notes do.
// No event's white rectangle covers a rule.
void piirra(QPainter &g, const Mitat &m, double kynaMitta, const Sisalto &sisalto, const Asetukset &asetukset);

// The three squares of 100, 50 and 10 device units, with their labels, by which the six-up's
// corrections are measured; drawn from (m.L, m.T), the printable area's corner, in device units,
// the pen and the labels' size by m's scale. The labels stand under the squares, each from its
// square's left edge, a line lower where it would meet another.
void piirraViitemerkit(QPainter &g, const Mitat &m);

} // namespace paivasivu
