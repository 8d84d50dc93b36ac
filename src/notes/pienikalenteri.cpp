/*
 * Works out what a small month grid holds and where, as free functions that draw nothing and keep
 * no state of their own. solukoko turns a control's size into whole cells, the unit that the
 * fitted size, the hit test and the baselines count in. The index paivasoluKohdassa gives for a
 * point is an index into the array from kuukausi, so both must keep the same order, week by week
 * from Monday.
 */
#include "notes/pienikalenteri.h"

#include "state/viikkokalenterimoduuli.h"

#include <QDate>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace pienikalenteri
{

Solukoko solukoko(int leveys, int korkeus)
{
    // Integer division drops the pixels that fill no whole cell: a width of 150 gives 149 / 7 =
    // 21, and sovitettuKoko then makes the control 148 wide, which gives 21 again.
    return {std::max(0, (leveys - 1) / 7), std::max(0, (korkeus - 1) / 8)};
}

std::pair<int, int> sovitettuKoko(Solukoko koko)
{
    return {7 * koko.leveys + 1, 8 * koko.korkeus + 1};
}

std::array<Paivasolu, paivasoluja> kuukausi(int vuosi, int kk, const platform::Date &tanaan, Lapinakyvyys lapinakyvyys)
{
    // Day first, so that no month change meets a day the month lacks.
    platform::Date paiva = tanaan;
    paiva.setDay(1);
    paiva.setMonth(kk);
    paiva.setYear(vuosi);
    // Monday 1 … Sunday 7.
    const int arkipaiva = (paiva.dayOfWeek() + 5) % 7 + 1;
    // dayOfWeek counts Sunday as 1, so a Monday steps back 0 days and a Sunday 6. 1 March 2024, a
    // Friday, steps back 4 to 26 February, and the 42 cells end on 7 April.
    paiva.addDays(-(arkipaiva - 1));

    std::array<Paivasolu, paivasoluja> solut;
    for (int i = 0; i < paivasoluja; ++i) {
        Paivasolu &s = solut[std::size_t(i)];
        s.paiva = paiva;
        s.paivays = paiva.shortDate();
        s.numero = paiva.day();
        s.vari = paiva.month() == kk ? Numerovari::TamaKuukausi : Numerovari::MuuKuukausi;
        // Compared by year, month and day, so that a time of day in either date cannot matter; it
        // comes after the month's colour because it overrides it.
        if (paiva.year() == tanaan.year() && paiva.month() == tanaan.month() && paiva.day() == tanaan.day()) {
            s.vari = Numerovari::Tanaan;
        }
        const bool viikonloppu = paiva.dayOfWeek() == 1 || paiva.dayOfWeek() == 7;
        // A see-through weekend falls to the ordinary choice, so a Saturday can still get the
        // plain ground when only the weekend's own is turned off.
        if (viikonloppu && !lapinakyvyys.viikonloppu) {
            s.tausta = Tausta::Viikonloppu;
        } else {
            s.tausta = lapinakyvyys.tausta ? Tausta::Ei : Tausta::Tavallinen;
        }
        paiva.addDays(1);
    }
    return solut;
}

std::optional<int> paivasoluKohdassa(int x, int y, Solukoko koko)
{
    // Cells of 0 pixels would divide by zero below, and a small negative coordinate would truncate
    // to 0 and count as the first column or row.
    if (koko.leveys <= 0 || koko.korkeus <= 0 || x < 0 || y < 0) {
        return std::nullopt;
    }
    // With cells of 21 by 20, the point (50, 65) is column 3, row 4, so index 9; x = 147, the line
    // at the right edge, gives column 8 and no cell.
    const int sarake = x / koko.leveys + 1;
    const int rivi = y / koko.korkeus + 1;
    if (rivi < 3 || sarake > 7 || rivi > 8) {
        return std::nullopt;
    }
    return 7 * (rivi - 3) + (sarake - 1);
}

QString viikonpaivanKirjain(QStringView kieli, int sarake)
{
    static const std::array<QStringView, 7> englanti {u"M", u"T", u"W", u"T", u"F", u"S", u"S"};
    static const std::array<QStringView, 7> hollanti {u"M", u"D", u"W", u"D", u"V", u"Z", u"Z"};
    static const std::array<QStringView, 7> suomi {u"M", u"T", u"K", u"T", u"P", u"L", u"S"};
    static const std::array<QStringView, 7> ranska {u"L", u"M", u"M", u"J", u"V", u"S", u"D"};
    if (sarake < 1 || sarake > 7) {
        return {};
    }
    const auto i = std::size_t(sarake - 1);
    if (kieli.compare(u"N", Qt::CaseInsensitive) == 0) {
        return hollanti[i].toString();
    }
    if (kieli.compare(u"fi", Qt::CaseInsensitive) == 0) {
        return suomi[i].toString();
    }
    if (kieli.compare(u"F", Qt::CaseInsensitive) == 0) {
        return ranska[i].toString();
    }
    return englanti[i].toString();
}

QString kuukaudenNimi(QStringView kieli, int kk)
{
    static const std::array<QStringView, 12> englanti {
        u"JANUARY", u"FEBRUARY", u"MARCH", u"APRIL", u"MAY", u"JUNE", u"JULY", u"AUGUST", u"SEPTEMBER", u"OCTOBER", u"NOVEMBER", u"DECEMBER"};
    static const std::array<QStringView, 12> ranska {
        u"JANVIER", u"FEVRIER", u"MARS", u"AVRIL", u"MAI", u"JUIN", u"JUILLET", u"AOUT", u"SEPTEMBRE", u"OCTOBRE", u"NOVEMBRE", u"DECEMBRE"};
    if (kk < 1 || kk > 12) {
        return {};
    }
    const auto i = std::size_t(kk - 1);
    if (kieli.compare(u"fi", Qt::CaseInsensitive) == 0) {
        return prefs::kuukaudenNimi(kk);
    }
    if (kieli.compare(u"F", Qt::CaseInsensitive) == 0) {
        return ranska[i].toString();
    }
    return englanti[i].toString();
}

int puolet(int v)
{
    // floor rather than integer division keeps halves going up below zero too: 5 gives 3, -3 gives
    // -1, while -2 stays -1.
    return static_cast<int>(std::floor((v + 1) / 2.0));
}

int perusviiva(int rivi, int tekstinKorkeus, int unitV)
{
    // Two thirds of the text's height count as the part above the baseline, and that part is
    // centred in the row: height 15 in row 3 of 20-pixel rows gives 40 + 10 + 5 = 55.
    const int a = 2 * tekstinKorkeus / 3;
    return (rivi - 1) * unitV + a + puolet(unitV - a);
}

Varit varit(bool tumma)
{
    Varit v;
    v.textThisMonth = tumma ? QColor(238, 238, 238) : QColor(0, 0, 0);
    v.textTitles = tumma ? QColor(123, 255, 255) : QColor(0, 0, 255);
    v.backTitles = tumma ? QColor(80, 80, 80) : QColor(201, 201, 201);
    v.backWE = tumma ? QColor(161, 116, 0) : QColor(239, 239, 214);
    v.textOtherMonth = QColor(180, 180, 180);
    v.textToday = QColor(0, 191, 0);
    v.line = QColor(100, 100, 100);
    v.back = QColor(250, 250, 0);
    v.backSelected = QColor(255, 0, 0);
    return v;
}

platform::Date siirronKohde(int painike, int naytettyVuosi, int naytettyKuukausi, const platform::Date &tanaan)
{
    platform::Date kohde = tanaan;
    // Each month has a 15th, so the month and year can change in any order without running past a
    // month's end.
    kohde.setDay(15);
    if (painike == 0 || painike == 1) {
        kohde.setMonth(naytettyKuukausi);
        kohde.setYear(naytettyVuosi);
        // Month 0 and 13 carry into the year before or after.
        kohde.setMonth(kohde.month() + (painike == 0 ? -1 : 1));
    }
    return kohde;
}

std::array<int, 6> viikkonumerot(int vuosi, int kk)
{
    const platform::Date ensimmainen(vuosi, kk, 1);
    // QDate supplies the ISO week number, which may belong to the neighbouring year: January 2021
    // starts with 53, then 1.
    QDate paiva(ensimmainen.year(), ensimmainen.month(), ensimmainen.day());
    std::array<int, 6> numerot {};
    for (int &numero : numerot) {
        numero = paiva.weekNumber();
        paiva = paiva.addDays(7);
    }
    return numerot;
}

} // namespace pienikalenteri
