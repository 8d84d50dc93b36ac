/*
 * Lays out and draws a month's goal sheet from one set of anchors. naytolle or tulosteelle makes
 * the anchors, kuukaudenPaivat supplies the day count and week numbers, and piirra paints the
 * bands, then the texts and lines. Both drawing steps work out the same row positions for
 * themselves, so a spacing changed in one must change in the other.
 */
#include "tavoitelomake.h"

#include "almanac/viikkokalenteri.h"
#include "almanac/viikkonumerointi.h"
#include "canvases/piirtoalusta.h"
#include "platform/date.h"
#include "text/catalog.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace tavoitelomake
{

namespace
{

int trunc(double arvo)
{
    // Cuts toward zero, which keeps the row pitch a whole number: at width 700, 24 * s is 25.6 and
    // R becomes 25.
    return int(arvo);
}

// The baselines of the weekly and daily headings.
double viikkoOtsikko(const Ankkurit &a)
{
    // Past the five monthly rows and a gap of 60 * s. On screen at width 656 and top 28 this gives
    // 28 + 50 + 120 + 60 = 258, and the daily heading then falls at 258 + 20 + 216 + 60 = 554.
    return trunc(a.yG + 50 * a.s + 5 * a.R + 60 * a.s);
}

double paivaOtsikko(const Ankkurit &a)
{
    return trunc(viikkoOtsikko(a) + 20 * a.s + 9 * a.R + 60 * a.s);
}

// The width is measured before drawing, so callers set the font and size first.
void keskitetty(Piirtoalusta &alusta, const QString &teksti, double xc, double y)
{
    alusta.drawString(teksti, xc - alusta.stringWidth(teksti) / 2, y);
}

} // namespace

Ankkurit naytolle(double leveys, double yla)
{
    Ankkurit a;
    a.s = leveys / 656;
    a.R = trunc(24 * a.s);
    a.Wc = leveys;
    a.Xc = leveys / 2;
    a.yT = yla;
    a.yM = yla + 20;
    a.yH = yla;
    a.yG = yla;
    return a;
}

Ankkurit tulosteelle(double pinnanLeveys, double Wc)
{
    Ankkurit a;
    a.s = pinnanLeveys * 0.00154;
    a.R = trunc(24 * a.s);
    // Left unscaled, unlike Xc: the drawing multiplies Wc by s itself to find the right edge.
    a.Wc = Wc;
    a.Xc = pinnanLeveys / 2;
    a.yT = 168;
    a.yM = 252;
    a.yH = 268;
    a.yG = 318;
    return a;
}

Kuukausi kuukaudenPaivat(const platform::Date &paivays)
{
    Kuukausi k;
    // Day 15 before the month, so that today's 31st cannot push the working date a month on.
    platform::Date tyo = platform::Date::now();
    tyo.setYear(paivays.year());
    tyo.setDay(15);
    tyo.setMonth(paivays.month());
    tyo.setDay(1);
    for (std::size_t i = 0; i < k.viikot.size(); ++i) {
        tyo.setDay(int(1 + 7 * i));
        k.viikot[i] = viikkonumerointi::mikaViikkoNumero(tyo.shortDate());
    }
    switch (paivays.month()) {
    case 4:
    case 6:
    case 9:
    case 11:
        k.paivia = 30;
        break;
    case 2:
        k.paivia = viikkokalenteri::onkokarkausvuosi(paivays.year()) ? 29 : 28;
        break;
    default:
        k.paivia = 31;
        break;
    }
    return k;
}

QStringList kuukausienNimet()
{
    return text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maali").split(u',');
}

QString fontti()
{
    for (const QString &perhe : {u"Wallington"_s, u"wallington"_s, u"Wallington Pro"_s}) {
        // Not hasFamily(), which answers yes for a name that fontconfig gives another family for.
        if (QFontDatabase::families().contains(perhe, Qt::CaseInsensitive)) {
            return perhe;
        }
    }
    return u"PT Serif"_s;
}

void piirraOtsikko(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QStringList &nimet)
{
    const Kuukausi k = kuukaudenPaivat(paivays);
    const int n = k.paivia;
    const double s = a.s;
    const int R = a.R;
    const double x0 = 40 * s;
    const double xV = 0.6 * a.Wc * s;
    const double yW = viikkoOtsikko(a);
    const double yD = paivaOtsikko(a);
    const double riviLoppu = a.Wc * s - 42 * s;

    // Set here because piirraLaatikot leaves the band colour on the surface.
    alusta.asetaVari(Qt::black);
    alusta.asetaFontti(fontti());
    alusta.asetaKoko(24 * s);
    keskitetty(alusta, text::t(u"TavoiteSeuranta.kTavoiteSeuranta"), a.Xc, a.yT);
    alusta.asetaKoko(12 * s);
    keskitetty(alusta, nimet.value(paivays.month()) + u' ' + QString::number(paivays.year()), a.Xc, a.yM);

    // Stays in force for all three section headings and the week numbers, until the day numbers
    // get their own size.
    alusta.asetaKoko(16 * s);
    alusta.drawString(text::t(u"TavoiteSeuranta.kKuukausitavoitteet"), x0, a.yH + 45 * s);
    for (int i = 1; i <= 5; ++i) {
        const double y = a.yG + 50 * s + i * R;
        alusta.drawLine(x0, y, a.Wc * s - 40 * s, y);
    }
    alusta.drawLine(xV, a.yG + 45 * s, xV, a.yG + 50 * s + 5 * R);

    alusta.drawString(text::t(u"TavoiteSeuranta.kViikottaistavoitteet"), x0, yW);
    for (int j = 1; j <= 9; ++j) {
        const double y = yW + 20 * s + j * R;
        alusta.drawLine(x0, y, riviLoppu, y);
    }
    alusta.drawLine(xV, yW + 15 * s, xV + 220 * s, yW + 15 * s);
    // Six lines bound five columns, so the last pass draws a line but no number.
    for (int i = 0; i <= 5; ++i) {
        const double x = xV + 44 * i * s;
        if (i <= 4) {
            alusta.drawString(QString::number(k.viikot[std::size_t(i)]), x + 12 * s, yW);
        }
        alusta.drawLine(x, yW + 15 * s, x, yW + 20 * s + 9 * R);
    }

    alusta.drawString(text::t(u"TavoiteSeuranta.kPaivittaistavoitteet"), x0, yD);
    for (int l = 1; l <= 9; ++l) {
        const double y = yD + 20 * s + l * R;
        alusta.drawLine(x0, y, riviLoppu, y);
    }
    alusta.asetaKoko(7 * s);
    alusta.drawLine(riviLoppu, yD + 15 * s, riviLoppu - 12 * n * s, yD + 15 * s);
    // Day n on the right, day 1 on the left; one-digit days sit nearer their column's right line.
    for (int i = 0; i <= n; ++i) {
        const double x = trunc(a.Wc * s - 42 * s - 12 * i * s);
        alusta.drawLine(x, yD + 15 * s, x, yD + 20 * s + 9 * R);
        if (i < n) {
            // True for days below 10: with n = 31, i = 22 is day 9 (21 < 22) and shifts by 7 * s,
            // while i = 21 is day 10 and shifts by 10 * s.
            const int siirto = n - 10 < i ? trunc(7 * s) : trunc(10 * s);
            alusta.drawString(QString::number(n - i), x - siirto, yD + 10 * s);
        }
    }
}

void piirraLaatikot(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QColor &vari)
{
    const int n = kuukaudenPaivat(paivays).paivia;
    const double s = a.s;
    const int R = a.R;
    const double x0 = 40 * s;
    const double xV = 0.6 * a.Wc * s;
    alusta.asetaVari(vari);
    for (int k = 0; k <= 4; k += 2) {
        alusta.fillRect(x0, a.yG + 50 * s + k * R, xV - 40 * s, R);
    }
    const double yB = viikkoOtsikko(a) + 20 * s;
    for (int k = 0; k <= 8; k += 2) {
        alusta.fillRect(x0, yB + k * R, xV - 44 * s, R);
    }
    // The same sum as paivaOtsikko, truncation included, then 20 * s down to the first daily row.
    const double yE = trunc(yB + 9 * R + 60 * s) + 20 * s;
    // Each day short of 31 widens the band by one 12 * s column. With Wc 656 and s 1, 31 days give
    // 202.4, so the band ends at 242.4 by the leftmost day line at 242; 30 days end it at 254.4 by
    // the line at 254.
    const double wD = 12 * (31 - n) * s + a.Wc * s - 60 * s - xV;
    for (int k = 0; k <= 8; k += 2) {
        alusta.fillRect(x0, yE + k * R, wD, R);
    }
}

void piirra(Piirtoalusta &alusta, const Ankkurit &a, const platform::Date &paivays, const QStringList &nimet, const QColor &vari)
{
    piirraLaatikot(alusta, a, paivays, vari);
    piirraOtsikko(alusta, a, paivays, nimet);
}

} // namespace tavoitelomake
