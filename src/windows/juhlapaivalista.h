#pragma once

#include "almanac/paivatietoluokka.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The holiday list of one year without widgets: the rows of the holiday list window
// (juhlapaivalistaikkuna), built from the fixed-date holidays, the movable days of the calendar
// rules and the election days, filtered by kind and sorted by date.
namespace juhlapaivalista
{

// List kinds: the row of the window's kind pop-up.
enum Laji {
    Kaikki = 0, // every holiday, flag day and observance
    VainPyhat = 1, // holy days only
    VainLiputus = 2, // flag days only
};

// One row; the hidden key and the two marks are texts because the list shows texts only.
struct Rivi {
    QString avain; // MMDD, the sort key
    QString viikonpaiva; // "Su" … "La"
    QString paivays; // D.M.YYYY
    QString nimi;
    QString liputus; // "Liputus" on a flag day, else empty
    QString pyha; // "Pyhä" on a holy day, else empty
    bool lippu = false; // the small flag picture

    [[nodiscard]] bool onPyha() const;
    bool operator==(const Rivi &) const = default;
};

struct Haku {
    QString vuosiKentta; // the year field's text; empty for today's year
    int laji = Kaikki;
    QDateTime nyt; // today, from platform::clock
    int luontivuosi = 0; // the year the program was built; years far from it get a warning
    const QList<paivatietoluokka> *juhlapaivat = nullptr; // fixed-date holidays
    const QList<paivatietoluokka> *vaalipaivat = nullptr; // election days
};

struct Tulos {
    QList<Rivi> rivit; // sorted by key; rows of one key keep the order in which they were added
    QString vuosiKentta; // the year field after the build: today's year when it was empty
    int vuosi = 0;
    bool varoitus = false; // whether the warning label shows
    QString varoitusteksti;
    std::optional<qsizetype> valittu; // in today's year, the first row on or after today
    bool alkuun = false; // scroll to the first row (another year)
};

// The program's build year, the year the listing's tables were last checked against.
[[nodiscard]] int ohjelmanLuontivuosi();

// Appends the row of a movable day given as D.M.YYYY, and before Midsummer Day ("Juhannus")
// its Eve unless only holy days are listed. An empty date text adds nothing.
void lisaaListalle(QList<Rivi> &rivit, QStringView paivays, const QString &nimi, bool liputus, bool pyha, int laji);

// The whole list of a year and kind. A kind outside 0 to 2 lists like kind 0.
[[nodiscard]] Tulos haeJuhlapaivat(const Haku &haku);

} // namespace juhlapaivalista
