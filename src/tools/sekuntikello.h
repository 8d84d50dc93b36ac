#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

// The rules of the stopwatch windows that need no widget: splitting a time for the displays, the
// spoken time, the log and its file, and the sizes of the big-number window.
namespace sekuntikello
{

// A time of whole seconds as hours, minutes and seconds; each part keeps the sign of the time and
// the hours have no upper bound.
struct Osat {
    qint64 tunnit = 0;
    qint64 minuutit = 0;
    qint64 sekunnit = 0;
};
[[nodiscard]] Osat osiin(qint64 sekunnit);

// The time as the big-number window shows it: each part with at least two digits, joined by ":".
// 100 hours give 100:00:00.
[[nodiscard]] QString aikaTeksti(const Osat &aika);

// The digits of the large display, hours tens first; a negative time or one of 100 hours or more
// gives a digit outside 0 to 9, which the display shows blank.
[[nodiscard]] std::array<int, 6> numerot(const Osat &aika);

// What the watch says at M minutes and S seconds within the hour; empty when it says nothing.
// A countdown (laskeva) also says its last five seconds and its zero.
[[nodiscard]] QString puhuttavaAika(qint64 minuutit, qint64 sekunnit, bool laskeva);

// The set time of the three set-time fields (seconds, minutes, hours) in seconds; a field without
// a number counts as 0.
[[nodiscard]] qint64 asetettuAika(const std::array<QString, 3> &kentat);
// The same as HH:MM:SS, as the log keeps it.
[[nodiscard]] QString asetettuAikaTeksti(const std::array<QString, 3> &kentat);

// One step of a set-time field (0 seconds, 1 minutes, 2 hours) up or down, wrapping within the
// unit; the field's new text, two digits.
[[nodiscard]] int askel(int indeksi, const QString &teksti, int suunta);

// One log entry: the moment (YYYY-MM-DD HH:MM:SS), the event, the large display's reading and the
// set time.
struct Lokimerkinta {
    QString merkintahetki;
    QString selite;
    QString mittarilukema;
    QString saadettyAika;
};

// The log file: the name, an empty line, the headings and one line per entry, fields separated by
// TAB, every line ended by LF (the line end that the tools which read it take), UTF-8 without a
// byte-order mark. A TAB or line break in the name becomes a blank, so that the file keeps its
// n + 3 lines.
[[nodiscard]] QByteArray lokitiedosto(const QString &nimi, const QList<Lokimerkinta> &merkinnat);
// The file name that Save Log suggests: the name and ".txt"; the log window suggests "Zozarid.txt"
// for an empty name.
[[nodiscard]] QString lokitiedostonNimi(const QString &nimi, bool lokiikkunasta);

// The big-number window's size and text size in pixels.
struct IsoKoko {
    int leveys = 0;
    int korkeus = 0;
    int tekstinKoko = 0;
    friend bool operator==(const IsoKoko &, const IsoKoko &) = default;
};
inline constexpr int isoAlkuleveys = 700;
inline constexpr int isoAlkukorkeus = 200;
inline constexpr int isoAlkuTekstinkoko = 144;
// The size it opens at: the preferred width when there is one that fits the available width less
// 50, else that width; the height keeps the 7:2 ratio.
[[nodiscard]] IsoKoko isonNumeronAlkukoko(qint64 toiveLeveys, int kaytettavaLeveys);
// The size after the user resized it: the height decides and the width follows at 7:2, within the
// available width less 50; the text size follows an adjusted height and otherwise stays.
[[nodiscard]] IsoKoko isonNumeronSovitus(int leveys, int korkeus, int kaytettavaLeveys, int tekstinKoko);

} // namespace sekuntikello
