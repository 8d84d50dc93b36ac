/*
 * Turns seconds, pointer positions and screen areas into the texts, angles, polygons and
 * rectangles of the series timer. The functions keep no state, so a result depends on the
 * arguments alone. A ring goes through two of them: kulma gives the sweep and kiila makes the
 * polygon from it. The list's functions share riviKorkeus, so heights, scrolling and drops agree
 * on where a row lies.
 */
#include "ajanesitys.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ajanesitys
{

QString aikaTeksti(qint64 sekunnit)
{
    // 3909 seconds give 1 hour, 309 left over, thus 5 minutes and 9 seconds: "1:05:09".
    const qint64 tunnit = sekunnit / 3600;
    const qint64 minuutit = sekunnit % 3600 / 60;
    const qint64 s = sekunnit % 3600 % 60;
    const auto kaksi = [](qint64 luku) {
        return QString::number(luku).rightJustified(2, u'0');
    };
    if (tunnit > 0) {
        return QString::number(tunnit) + u':' + kaksi(minuutit) + u':' + kaksi(s);
    }
    if (minuutit > 0) {
        return QString::number(minuutit) + u':' + kaksi(s);
    }
    return QString::number(s);
}

double kulma(qint64 kuluneet, qint64 pituus)
{
    if (kuluneet > 0 && pituus > 0) {
        return double(kuluneet) / double(pituus) * 2 * 3.1415926535;
    }
    return -1;
}

QPolygonF kiila(double cx, double cy, double d, double kulma)
{
    QPolygonF monikulmio;
    monikulmio << QPointF(cx, cy);
    // A quarter turn gives 90 pieces, thus 91 points on the arc besides the centre. The minimum of
    // 2 also keeps the division below from meeting zero.
    const double r = d / 2;
    // About one corner per degree, so the arc looks round at any size.
    const int osia = std::max(2, int(std::ceil(kulma / (M_PI / 180))));
    for (int i = 0; i <= osia; ++i) {
        // -1.57 is about a quarter turn back from three o'clock, thus twelve; as y grows downward,
        // a growing angle runs clockwise.
        const double a = -1.57 + kulma * i / osia;
        monikulmio << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return monikulmio;
}

int listanTila(const QRect &alue, int listanYla, int alareuna)
{
    // QRect::bottom() is the last row inside the area, hence the 1.
    return alue.bottom() + 1 - listanYla - std::max(0, alareuna);
}

int ikkunanKorkeus(int askelia, int nykyinen, int tila)
{
    const int kangas = riviKorkeus * askelia;
    if (kangas + riviKorkeus < tila) {
        return kangas;
    }
    int korkeus = nykyinen;
    // With room 925 and a present height of 1000, rows come off until 850, as 850 + 50 is below
    // 925.
    while (korkeus > riviKorkeus && korkeus + riviKorkeus >= tila) {
        korkeus -= riviKorkeus;
    }
    return korkeus;
}

int rullausTyokalulle(qint64 seuraava, int korkeus)
{
    const double rivit = double(korkeus) / riviKorkeus;
    if (double(seuraava) > rivit) {
        return int((double(seuraava) - rivit) * riviKorkeus);
    }
    return 0;
}

int rivi(int y)
{
    // Floor, not integer division, which would put y = -1 in row 0 and let a drop above the list
    // pass.
    return int(std::floor(double(y) / riviKorkeus));
}

std::optional<Pudotus> pudotus(int alasY, int siirtoY, int askelia)
{
    const int lahde = rivi(alasY);
    if (lahde < 0 || lahde >= askelia) {
        return std::nullopt;
    }
    const bool alas = alasY < siirtoY;
    const int kohta = alas ? rivi(siirtoY) + 1 : rivi(siirtoY);
    if (kohta < 0 || kohta > askelia) {
        return std::nullopt;
    }
    // Dragging row 1 down to row 3 inserts at 4 and removes 1; dragging row 3 up to row 1 inserts
    // at 1 and removes 4, since the insertion has pushed the old entry down by one.
    return Pudotus {.lahde = lahde, .kohta = kohta, .poistettava = kohta > lahde ? lahde : lahde + 1};
}

QRect naytonAlku(const QRect &alue)
{
    const int korkeus = alue.height() - 80;
    const int vasen = int(double(alue.width()) / 2 - double(korkeus) / 2);
    return {vasen, alue.top() + 30, korkeus, korkeus};
}

QRect naytonKangas(const QSize &ikkuna)
{
    const int sivu = ikkuna.height();
    // In a window narrower than high the left edge is negative: 400 by 600 gives -100, and the
    // square overhangs both sides equally.
    return {int(double(ikkuna.width()) / 2 - double(sivu) / 2), 0, sivu, sivu};
}

} // namespace ajanesitys
