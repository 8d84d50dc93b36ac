/*
 * Builds one year's list of days as plain text rows. haeJuhlapaivat settles the year and the kind,
 * then gathers rows from the fixed-date table, the movable days and the election days, filtering
 * as it goes. The sources pass through rivi for their texts and get an MMDD key, so one stable
 * sort at the end can merge them. The row to select is searched for last, because it is handed
 * back as an index into the sorted list.
 */
#include "juhlapaivalista.h"

#include "almanac/juhlapaivasaannot.h"
#include "almanac/viikkokalenteri.h"
#include "platform/date.h"
#include "platform/numbertext.h"
#include "text/catalog.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace juhlapaivalista
{

namespace
{

// Pads with a zero, so 3 gives "03". The keys are compared as texts, and without the padding "10"
// would sort before "3".
QString kaksinumeroinen(int luku)
{
    return QStringLiteral("%1").arg(luku, 2, 10, QChar(u'0'));
}

// The whole-number part of a text's numeric value, bounded so that no year overflows.
int kokonaisosa(QStringView teksti)
{
    // The clamp comes before the cast because converting a double beyond int's range is undefined.
    const double arvo = platform::numericValue(teksti);
    return int(std::clamp(std::trunc(arvo), -1.0e6, 1.0e6));
}

// The weekday number is the list index as it stands, so the order of the catalogue entry's words
// must match the numbering of platform::Date.
QString viikonpaivanSana(const platform::Date &paiva)
{
    return text::listItem(u"globaalitTermit.Ei_Su_Ma_Ti_Ke_To_Pe_La", paiva.dayOfWeek());
}

// The two marks stay empty unless set here. The holy mark is the same catalogue text that
// Rivi::onPyha compares with.
Rivi rivi(const platform::Date &paiva, const QString &nimi, bool liputus, bool pyha)
{
    Rivi r;
    r.avain = kaksinumeroinen(paiva.month()) + kaksinumeroinen(paiva.day());
    r.viikonpaiva = viikonpaivanSana(paiva);
    r.paivays = viikkokalenteri::g_pitkaVuosiShortDate(paiva);
    r.nimi = nimi;
    if (liputus) {
        r.liputus = text::t(u"globaalitTermit.Liputus");
        r.lippu = true;
    }
    if (pyha) {
        r.pyha = text::t(u"globaalitTermit.Pyha");
    }
    return r;
}

// A row of the fixed-date table or the election days, on the item's day of the year.
Rivi kiinteaRivi(const paivatietoluokka &p, int vuosi)
{
    // "1206" gives month 12 and day 6. The min keeps first() and last() within a text shorter than
    // two characters, which they do not allow for themselves.
    const int kuukausi = kokonaisosa(QStringView(p.PaivaKKPP).first(std::min<qsizetype>(2, p.PaivaKKPP.size())));
    const int paiva = kokonaisosa(QStringView(p.PaivaKKPP).last(std::min<qsizetype>(2, p.PaivaKKPP.size())));
    Rivi r = rivi(platform::Date(vuosi, kuukausi, paiva), p.Nimi, p.Liputuspaiva, p.Pyhapaiva);
    // The row sorts on the table's own text, not on the month and day that rivi read back from the
    // Date.
    r.avain = p.PaivaKKPP;
    return r;
}

void kiinteatPaivat(QList<Rivi> &rivit, int vuosi, int laji, const QList<paivatietoluokka> &juhlapaivat)
{
    const QString karkauspaiva = text::t(u"globaalitTermit.Karkauspaiva");
    for (const paivatietoluokka &p : juhlapaivat) {
        if (!p.onkoValidivuosi(vuosi)) {
            continue;
        }
        // The two narrow kinds look at the item's mark alone. For the other kind the leap day,
        // known by its catalogue name, is dropped unless the year is a leap year.
        const bool listataan = laji == VainLiputus ? p.Liputuspaiva
            : laji == VainPyhat                    ? p.Pyhapaiva
                                                   : p.Nimi != karkauspaiva || viikkokalenteri::onkokarkausvuosi(vuosi);
        if (listataan) {
            rivit.append(kiinteaRivi(p, vuosi));
        }
    }
}

void liikkuvatPaivat(QList<Rivi> &rivit, int y, int laji)
{
    for (const juhlapaivasaannot::Juhla &j : juhlapaivasaannot::liikkuvatJuhlat(y, juhlapaivasaannot::Listaaja::Juhlapaivalista)) {
        const bool listataan = laji == VainLiputus ? j.liputus : laji == VainPyhat ? j.pyha : true;
        if (listataan) {
            // The kind goes along because lisaaListalle may add a second row for the day before.
            lisaaListalle(rivit, j.paivays, j.nimi, j.liputus, j.pyha, laji);
        }
    }
}

} // namespace

bool Rivi::onPyha() const
{
    // The emptiness test keeps unmarked rows from counting as holy if the catalogue text were
    // itself empty.
    return !pyha.isEmpty() && pyha == text::t(u"globaalitTermit.Pyha");
}

int ohjelmanLuontivuosi()
{
    // __DATE__ is "Mmm dd yyyy".
    static const int vuosi = QStringView(u"" __DATE__).right(4).toInt();
    return vuosi;
}

void lisaaListalle(QList<Rivi> &rivit, QStringView paivays, const QString &nimi, bool liputus, bool pyha, int laji)
{
    const QList<QStringView> kentat = paivays.split(u'.');
    if (paivays.isEmpty() || kentat.size() < 3) {
        return;
    }
    // The fields come as day, month, year and the Date takes them the other way round: "24.6.2000"
    // becomes Date(2000, 6, 24).
    const platform::Date paiva(kokonaisosa(kentat[2]), kokonaisosa(kentat[1]), kokonaisosa(kentat[0]));
    if (nimi == text::t(u"globaalitTermit.Juhannus") && laji != VainPyhat) {
        // Midsummer Day falls late in June, so the day minus one stays within the month. The Eve
        // takes over the flag mark but is not marked holy.
        const platform::Date aatto(paiva.year(), paiva.month(), paiva.day() - 1);
        rivit.append(rivi(aatto, text::t(u"globaalitTermit.Juhannusaatto"), liputus, false));
    }
    rivit.append(rivi(paiva, nimi, liputus, pyha));
}

Tulos haeJuhlapaivat(const Haku &haku)
{
    Tulos tulos;
    const int laji = haku.laji >= Kaikki && haku.laji <= VainLiputus ? haku.laji : Kaikki;
    const QDate tanaan = haku.nyt.date();
    // Has the form of a row key read as a number: 6 December gives 1206.
    const int tanaanAvain = tanaan.month() * 100 + tanaan.day();

    tulos.vuosiKentta = haku.vuosiKentta;
    if (haku.vuosiKentta.isEmpty()) {
        tulos.vuosi = tanaan.year();
        tulos.vuosiKentta = QString::number(tulos.vuosi);
    } else {
        tulos.vuosi = kokonaisosa(haku.vuosiKentta);
    }
    const int y = tulos.vuosi;

    const int c = haku.luontivuosi;
    // With a build year of 2000, the years 1990 to 2001 pass without a warning, while 1989 and
    // 2002 get one.
    tulos.varoitus = y < c - 10 || y > c + 1;
    if (tulos.varoitus) {
        tulos.varoitusteksti
            = text::t(u"globaalitTermit.Listaus_perustuu_vuoden") + u' ' + QString::number(c) + u' ' + text::t(u"globaalitTermit.tietoihin_eika_ehka_pid");
    }

    if (haku.juhlapaivat) {
        kiinteatPaivat(tulos.rivit, y, laji, *haku.juhlapaivat);
    }
    liikkuvatPaivat(tulos.rivit, y, laji);
    // Election days are not filtered by their own marks, so the flag day list shows them too.
    if (haku.vaalipaivat && laji != VainPyhat) {
        for (const paivatietoluokka &p : *haku.vaalipaivat) {
            if (p.onkoValidivuosi(y)) {
                tulos.rivit.append(kiinteaRivi(p, y));
            }
        }
    }
    // Rows of the same day stay in the order fixed, movable, election.
    std::stable_sort(tulos.rivit.begin(), tulos.rivit.end(), [](const Rivi &a, const Rivi &b) {
        return a.avain < b.avain;
    });

    if (y == tanaan.year()) {
        // Finds the first key not before today; "0106" is compared as 106. If the year has no such
        // row left, valittu stays empty and alkuun stays false. The const view gives iterators of
        // the same kind as cbegin() and does not detach the list.
        const auto loydetty = std::ranges::find_if(std::as_const(tulos.rivit), [tanaanAvain](const Rivi &r) {
            return kokonaisosa(r.avain) >= tanaanAvain;
        });
        if (loydetty != tulos.rivit.cend()) {
            tulos.valittu = std::distance(tulos.rivit.cbegin(), loydetty);
        }
    } else {
        tulos.alkuun = true;
    }
    return tulos;
}

} // namespace juhlapaivalista
