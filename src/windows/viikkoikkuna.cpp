/*
 * Works out the titles, steps, sizes and opening rectangle of a week calendar as plain
 * calculations that keep no state between calls. The steps themselves know no year floor: it holds
 * only when viikkoTaakseEstetty or kuukausiTaakseEstetty is asked, with the same keys, before
 * moving back. The two hour functions mirror each other but treat their limits differently.
 * avausSijoitus works in stages, where a later stage overwrites part of what an earlier one set,
 * so their order matters.
 */
#include "viikkoikkuna.h"

#include "almanac/viikkokalenteri.h"
#include "almanac/viikkonumerointi.h"
#include "ui/keskitaikkuna.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace viikkoikkuna
{

namespace
{
// U+2212 MINUS SIGN, the range dash of the title.
constexpr QChar viiva(0x2212);
} // namespace

QString viikkoOtsikko(const platform::Date &maanantai, const platform::Date &sunnuntai, const QString &viikko)
{
    const int viikkonumero = viikkonumerointi::mikaViikkoNumero(sunnuntai.shortDate());
    const QString alku = viikko + u' ' + QString::number(viikkonumero) + u"  |  "_s;
    const QString d1 = QString::number(maanantai.day());
    const QString m1 = QString::number(maanantai.month());
    const QString loppu = QString::number(sunnuntai.day()) + u'.' + QString::number(sunnuntai.month()) + u'.' + QString::number(sunnuntai.year());
    // The year is compared before the month because a week across New Year crosses both:
    // 29.12.2025−4.1.2026 would otherwise lose its first year.
    if (maanantai.year() != sunnuntai.year()) {
        return alku + d1 + u'.' + m1 + u'.' + QString::number(maanantai.year()) + viiva + loppu;
    }
    if (maanantai.month() != sunnuntai.month()) {
        return alku + d1 + u'.' + m1 + u'.' + viiva + loppu;
    }
    return alku + d1 + u'.' + viiva + loppu;
}

QString kuukausiOtsikko(int kuukausi, int vuosi, const QStringList &kuukaudet)
{
    return kuukaudet.value(kuukausi) + u' ' + QString::number(vuosi);
}

platform::Date maanantai(const platform::Date &paiva)
{
    platform::Date tulos = paiva;
    const int viikonpaiva = paiva.dayOfWeek();
    // Days count from Sunday as 1, so Wednesday (4) goes back 2 days, Monday (2) stays, and Sunday
    // needs its own case to go back 6 instead of forward 1.
    tulos.addDays(viikonpaiva == 1 ? -6 : -(viikonpaiva - 2));
    return tulos;
}

int viikkoAskel(Napit napit)
{
    if (napit.vaihto) {
        return 28;
    }
    return napit.optio ? 364 : 7;
}

bool viikkoTaakseEstetty(const platform::Date &maanantai, Napit napit)
{
    const int raja = viikkokalenteri::vuosiraja;
    const int vuosi = maanantai.year();
    // 364 days back from Monday 30 December 1754 is 31 December 1753, so Option is refused all
    // through the floor year.
    if (vuosi <= raja && napit.optio) {
        return true;
    }
    if (vuosi <= raja && maanantai.month() == 1 && napit.vaihto) {
        return true;
    }
    // Monday 7 January still passes: a week back is 31 December, whose week holds 1 January. The
    // last test then refuses every step from there.
    if (vuosi <= raja && maanantai.dayOfYear() < 7) {
        return true;
    }
    return vuosi < raja;
}

KuukausiAskel kuukausiAskel(Napit napit)
{
    if (napit.vaihto) {
        return {4, 1};
    }
    if (napit.optio) {
        return {1, 2};
    }
    return {1, 1};
}

bool kuukausiTaakseEstetty(int vuosi, int kuukausi, Napit napit)
{
    const int raja = viikkokalenteri::vuosiraja;
    if (vuosi < raja) {
        return true;
    }
    if (vuosi != raja) {
        return false;
    }
    // Shift wins over Option as in kuukausiAskel, so with both held the step is judged as four
    // months.
    if (napit.optio && !napit.vaihto) {
        return true;
    }
    // Four months back from April is December of the year before; from May it is January, still
    // inside the floor year.
    if (kuukausi <= 4 && napit.vaihto) {
        return true;
    }
    return kuukausi == 1;
}

// With 10 hours shown and a first hour of 8, the step is 5.5: from 13 it reaches 7.5, cut to 7,
// and snaps to 8; from 12 it reaches 6, which stays.
int tunnitYlos(int nayttaa, int arvo, int alku)
{
    // Half a window of N + 1 hours, as a real number.
    const double askel = (nayttaa + 1) / 2.0;
    // Stops at hour 0, which also keeps the subtraction below from going negative.
    if (askel > arvo) {
        return 0;
    }
    const int uusi = int(arvo - askel);
    // The window is open at its lower end: exactly A − 2 does not snap.
    if (alku - 2 < uusi && uusi <= alku + 2) {
        return alku;
    }
    return uusi;
}

int tunnitAlas(int nayttaa, int arvo, int maksimi, int alku)
{
    const double askel = (nayttaa + 1) / 2.0;
    // The extra hour lets a step that would end just short of the maximum go all the way: with 10
    // hours shown and a maximum of 13, a value of 7 gives 13, while 6 gives 11.
    if (arvo > maksimi - (askel + 1)) {
        return maksimi;
    }
    const int uusi = int(arvo + askel);
    // Here the lower end is included, unlike in tunnitYlos: for a first hour of 8, a result of 6
    // snaps.
    if (alku - 2 <= uusi && uusi <= alku + 2) {
        return alku;
    }
    return uusi;
}

Fonttikoot fonttikoot(double perus)
{
    Fonttikoot k;
    k.teksti = perus * 1.08;
    k.otsikko = perus * 1.17;
    k.isoOtsikko = perus * 2.5;
    // 16.2 is 15 × 1.08, so the hour labels grow with the text up to base 15 and then stop without
    // a jump.
    k.tunnit = perus > 15 ? 16.2 : k.teksti;
    k.pienet = perus > 15 ? 15 : perus;
    return k;
}

Sarakkeet sarakkeet(int paneelinVasen, int vierityspalkinVasen)
{
    Sarakkeet s;
    s.alku = paneelinVasen + 108;
    // Cutting keeps the seven columns clear of the scroll bar: from 108 to 820 each gets 101
    // pixels and 5 are left over at the right.
    s.leveys = int((vierityspalkinVasen - s.alku) / 7.0);
    return s;
}

std::optional<int> ensimmainenAllaOleva(const QList<int> &alareunat, int yla)
{
    for (int i = 0; i < alareunat.size(); ++i) {
        if (yla < alareunat[i]) {
            return i;
        }
    }
    return std::nullopt;
}

QSizeF tulostusKoko(const QSizeF &kaappaus, const QSizeF &sivu, bool vaaka)
{
    // An empty capture has no proportions; leaving here also avoids a division by zero.
    if (kaappaus.height() <= 0 || kaappaus.width() <= 0) {
        return {};
    }
    const double suhde = kaappaus.width() / kaappaus.height();
    if (suhde > 1.413445 || !vaaka) {
        return {sivu.width(), sivu.width() / suhde};
    }
    return {sivu.height() * suhde, sivu.height()};
}

qint64 bannerinSeuraavaPaikka(qint64 paikka, qint64 tekstinLeveys, qint64 bannerinLeveys)
{
    // The comparison is strict: with a text 100 wide, −100 still moves to −102, and only the next
    // call returns to the right edge.
    if (paikka < -tekstinLeveys) {
        return bannerinLeveys;
    }
    return paikka - 2;
}

QString infoteksti(const QString &teksti, const QStringList &seurannat, bool seuranta)
{
    if (!seuranta || seurannat.isEmpty()) {
        return teksti;
    }
    QStringList osat;
    // An empty info text is left out so that the banner doesn't begin with a separator.
    if (!teksti.isEmpty()) {
        osat << teksti;
    }
    osat << seurannat;
    return osat.join(u"  |  "_s);
}

double taustaLapinakyvyys(double ikkunaAlpha)
{
    return ikkunaAlpha > 0 ? ikkunaAlpha : 1.0;
}

std::optional<double> osoitinSisaan(bool aktiivinen, bool mini, double ikkunaAlpha)
{
    // Goes through taustaLapinakyvyys so that an unset value of 0 counts as opaque and isn't
    // lowered to 0.75.
    if (!aktiivinen && mini && taustaLapinakyvyys(ikkunaAlpha) < 0.75) {
        return 0.75;
    }
    return std::nullopt;
}

QRect avausSijoitus(const Sijoitus &s)
{
    const QRect &alue = s.naytto;
    const int ylin = alue.top() + s.minimipudotus;
    QRect r = s.ikkuna;

    // The first fit of the layout's size to the screen.
    if (r.top() <= ylin) {
        r.moveTop(ylin);
        if (r.height() >= alue.height() - s.minimipudotus) {
            r.setHeight(alue.height() - s.minimipudotus + 18);
        }
        if (r.width() >= alue.width()) {
            r.setWidth(alue.width());
            r.moveLeft(alue.left());
        }
    }

    // Drops the position of the first fit but keeps its size, which still counts where no stored
    // width or height replaces it.
    r.moveTopLeft(QPoint(int(s.left), int(s.top)));
    if (s.tallennettu) {
        if (s.leveys > 0) {
            r.setWidth(int(s.leveys));
        }
        if (s.korkeus > 0) {
            r.setHeight(int(s.korkeus));
        }
        r.moveTop(s.top >= ylin ? int(s.top) : ylin);
        if (s.left > 0) {
            r.moveLeft(int(s.left));
        } else {
            // Replaces the top set just above as well, so a stored top has no effect without a
            // positive left.
            r.moveTopLeft(alue.topLeft() + keskitettyPaikka(r.size(), alue.size()));
        }
    } else {
        r.moveTop(alue.top() + 105);
        if (alue.width() < r.width()) {
            r.setWidth(alue.width());
        }
        if (alue.height() < r.height()) {
            r.setHeight(alue.height());
        }
        r.moveLeft(alue.left() + int(alue.width() / 2.0 - r.width() / 2.0));
    }

    // Never taller than the screen leaves below the window's top, its frame's bottom edge included.
    const int alin = alue.bottom() - std::max(0, s.alaReuna);
    if (r.bottom() > alin) {
        // QRect's bottom is top + height − 1, hence the + 1. On a screen 0 to 999 without a frame,
        // a window at 900 with a minimum of 400 has room for 100, gets 400, and is then moved up
        // to 600.
        const int korkeus = std::max(alin - r.top() + 1, std::min(s.minimikorkeus, alue.height()));
        r.setHeight(korkeus);
        if (r.bottom() > alin) {
            r.moveBottom(alin);
        }
    }
    return r;
}

} // namespace viikkoikkuna
