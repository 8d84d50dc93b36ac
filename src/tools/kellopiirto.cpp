/*
 * Draws the analogue clock from given pictures and colours and calculates where its window may
 * stand, keeping no state between calls. piirraKello lays background, face, hands, date and hub
 * over each other in that order; piirraNaytonsaastaja draws face, hands and hub at a fixed size,
 * and both use piirraViisarit. One time reading passes through a whole paint, so the three hands
 * and the date agree. The placing functions only return rectangles and points; moving the window
 * is left to the caller.
 */
#include "kellopiirto.h"

#include "canvases/piirtoalusta.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace kellopiirto
{

namespace
{

// The factors the clock has always used: not exactly 2π/60 and 2π/12, and every hand 0.01 further.
constexpr double minuuttiKerroin = 0.104719755;
constexpr double tuntiKerroin = 0.523598775;
constexpr double lisakulma = 0.01;
constexpr double naytonsaastajanSivu = 400;

int komponentti(int v, int muutos)
{
    return std::clamp(v + muutos, 0, 255);
}

// The crown of the drawn case: thirteen ellipses over each other, each narrower than the one before.
void piirraPollo(Piirtoalusta &g, int a, int b, int x, int y, const QColor &perus)
{
    static constexpr std::array<double, 13> k = {10, 5, 4, 3.2, 2.65, 2.3, 2, 1.8, 1.6, 1.4, 1.3, 1.2, 1.075};
    const std::array<QColor, 3> varit = {perus, Vaalenna(perus), Tummenna(perus)};
    for (std::size_t n = 0; n < k.size(); ++n) {
        g.asetaVari(varit[n % 3]);
        // Each ellipse is a - a/k wide and starts a/(2k) in, so all share the centre x + a/2: k =
        // 10 gives 0.9a, the last, 1.075, about 0.07a. The three shades taking turns give the
        // crown its ridges.
        g.fillOval(x + a / (2 * k[n]), y, a - a / k[n], b);
    }
    // The base colour must be left set: piirraKotelo fills the disc straight after this call
    // without choosing a colour.
    g.asetaVari(perus);
}

void piirraKotelo(Piirtoalusta &g, double w, double h, const Ulkoasu &ulkoasu)
{
    const QColor b = ulkoasu.pohjavari;
    g.asetaVari(b);
    // The stem goes in before the disc, which hides its lower end: at h = 600 it runs from 60 to
    // 110 and the disc begins at 100.
    g.fillRect(w / 2 - w / 100, h / 10, w / 50, h / 12);
    g.asetaVari(Vaalenna(b));
    g.fillRect(w / 2 - w / 120, h / 10, w / 240, h / 12);
    g.asetaVari(Tummenna(b));
    g.fillRect(w / 2 + w / 120, h / 10, w / 240, h / 12);
    piirraPollo(g, int(w / 8), int(h / 15), int(w / 2 - w / 16), int(h / 12), b);
    g.fillOval(w / 6, h / 6, w / 1.5, h / 1.5);
    g.drawPicture(ulkoasu.kiilto, w / 6, h / 6, w / 1.5, h / 1.5);
    g.asetaVari(MaaritaKellotaulunReunavari(b));
    g.asetaKynanKoko(w / 50);
    g.drawOval(w / 6, h / 6, w / 1.5, h / 1.5);
    g.asetaKynanKoko(1);
}

void piirraViisarit(Piirtoalusta &g, const Kuvat &kuvat, double cx, double cy, double korkeus, const platform::Date &nyt)
{
    const auto viisari = [&](const QImage &kuva, double kulma) {
        const double kuvanKorkeus = kuva.deviceIndependentSize().height();
        // A null picture has height 0, so this also guards the division below.
        if (kuva.isNull() || kuvanKorkeus <= 0) {
            return;
        }
        // Scales the whole picture to the given height. As the pivot is at its centre, a hand
        // reaches at most half of that: at a window height of 600, korkeus is 300 and the reach
        // 150.
        g.drawRotatedPicture(kuva, cx, cy, korkeus / kuvanKorkeus, kulma);
    };
    viisari(kuvat.tunti, tuntiKulma(nyt.hour(), nyt.minute()));
    viisari(kuvat.minuutti, minuuttiKulma(nyt.minute(), nyt.second()));
    viisari(kuvat.sekunti, sekuntiKulma(nyt.second()));
}

} // namespace

void piirraKello(Piirtoalusta &g, double w, double h, const Kuvat &kuvat, const Ulkoasu &ulkoasu, const platform::Date &nyt)
{
    if (ulkoasu.pohja == 0) {
        g.drawPicture(ulkoasu.aurinko, 0, 0, w, h);
    } else if (ulkoasu.pohja == 1) {
        piirraKotelo(g, w, h, ulkoasu);
    }
    if (ulkoasu.numerot) {
        // The face fills the same square as the case's disc, a sixth in from each edge, so the two
        // fit together.
        g.drawPicture(kuvat.taulu, w / 6, h / 6, w / 1.5, h / 1.5);
    }
    piirraViisarit(g, kuvat, w / 2, h / 2, h / 2, nyt);
    // PT Sans Bold stands in for the face's Arial Bold.
    g.asetaFontti(u"PT Sans"_s);
    g.asetaLihavoitu(true);
    g.asetaVari(QColor(0xEE, 0xEE, 0xEE));
    g.asetaKoko(h / 20);
    if (ulkoasu.paivays) {
        // Has to follow asetaKoko, since the distance from the lower edge is half the current font
        // size.
        g.drawString(paivaysRivi(nyt), w / 16, h - g.koko() / 2);
    }
    // The hub is drawn last to cover the point where the hands cross.
    g.asetaVari(kuvat.nuppi);
    g.fillOval(w / 2 - w / 50, h / 2 - h / 50, w / 25, h / 25);
}

void piirraNaytonsaastaja(Piirtoalusta &g, const Kuvat &kuvat, QPoint paikka, const platform::Date &nyt)
{
    const double x = paikka.x();
    const double y = paikka.y();
    g.drawPicture(kuvat.taulu, x, y, naytonsaastajanSivu, naytonsaastajanSivu);
    // The fixed numbers follow from the side of 400: centre 200, hand pictures 200 high as half
    // the side, hub 400 / 25 = 16. They must change together with naytonsaastajanSivu.
    piirraViisarit(g, kuvat, x + 200, y + 200, 200, nyt);
    g.asetaVari(kuvat.nuppi);
    g.fillOval(x + 192, y + 192, 16, 16);
}

double tuntiKulma(int tunti, int minuutti)
{
    // The minutes move the hour hand between the numbers: 3.30 gives 3.5 × 0.523598775 + 0.01,
    // about 1.843. Hours from 12 on pass a full turn and point the same way as on a 12-hour face.
    return (tunti + minuutti / 60.0) * tuntiKerroin + lisakulma;
}

double minuuttiKulma(int minuutti, int sekunti)
{
    return (minuutti + sekunti / 60.0) * minuuttiKerroin + lisakulma;
}

double sekuntiKulma(int sekunti)
{
    return sekunti * minuuttiKerroin + lisakulma;
}

QString paivaysRivi(const platform::Date &paiva)
{
    // Fixed Finnish abbreviations, Sunday first as the weekday numbers run.
    static const QStringList lyhenteet = u" ,Su,Ma,Ti,Ke,To,Pe,La"_s.split(u',');
    return lyhenteet.value(paiva.dayOfWeek()) + u"  "_s + paiva.shortDate();
}

QColor Tummenna(const QColor &vari)
{
    return QColor(komponentti(vari.red(), -30), komponentti(vari.green(), -30), komponentti(vari.blue(), -30));
}

QColor Vaalenna(const QColor &vari)
{
    return QColor(komponentti(vari.red(), 30), komponentti(vari.green(), 30), komponentti(vari.blue(), 30));
}

QColor MaaritaKellotaulunReunavari(const QColor &vari)
{
    std::array<int, 3> c = {vari.red(), vari.green(), vari.blue()};
    enum { R, G, B };
    const int r = c[R];
    const int gr = c[G];
    const int b = c[B];
    // The main component: red whenever it is above green, else blue above green, else green.
    const int paa = gr < r ? R : (gr < b ? B : G);
    // Takes 45 from the main component: (200, 100, 50) becomes (155, 100, 50). At 45 or less it
    // drops to 0 and the larger of the other two is darkened as well: (40, 30, 90) has red as its
    // main component and becomes (0, 30, 45).
    if (c[paa] > 45) {
        c[paa] -= 45;
    } else {
        c[paa] = 0;
        int toinen = G;
        if (paa == R) {
            toinen = gr < b ? B : G;
        } else if (paa == B) {
            toinen = gr < r ? R : G;
        } else {
            toinen = b < r ? R : B;
        }
        c[toinen] = std::max(0, c[toinen] - 45);
    }
    return QColor(c[R], c[G], c[B]);
}

// The offset is measured inside the area and then added to its corner: a side of 200 on 1000 × 700
// at (0, 25) lands at (400, 275). A size larger than the area sticks out on both sides.
QRect keskella(QSize koko, const QRect &alue)
{
    const int yla = int(alue.height() / 2.0 - koko.height() / 2.0);
    const int vasen = int(alue.width() / 2.0 - koko.width() / 2.0);
    return QRect(alue.topLeft() + QPoint(vasen, yla), koko);
}

QRect avausPaikka(qint64 sivu, qint64 yla, qint64 vasen, const QRect &alku, const QRect &alue)
{
    const int a = alue.height();
    const int w = alue.width();
    int koko = pieninSivu;
    if (sivu >= pieninSivu) {
        koko = int(std::min<qint64>(sivu, a));
    }
    QRect tulos(alku.topLeft(), QSize(koko, koko));
    // The top and left were stored as the window stood on the screen; the bounds keep it on the
    // area, and the stored side decides them even where the window got another size.
    const double raja = -double(sivu) / 4;
    const double ylaAlueella = double(yla) - alue.top();
    const double vasenAlueella = double(vasen) - alue.left();
    if (ylaAlueella > raja && ylaAlueella < a - koko / 2.0) {
        tulos.moveTop(int(yla));
    }
    if (vasenAlueella > raja && vasenAlueella < w - koko / 2.0) {
        tulos.moveLeft(int(vasen));
    }
    return tulos;
}

// On an area of 1440 × 875 the choices give sides of 875, 437 and 200, as the half is rounded
// down.
std::optional<QRect> vakiokoko(int valinta, const QRect &alue)
{
    const int s = std::min(alue.width(), alue.height());
    int sivu = 0;
    switch (valinta) {
    case 3:
        sivu = s;
        break;
    case 2:
        sivu = s / 2;
        break;
    case 1:
        sivu = pieninSivu;
        break;
    default:
        return std::nullopt;
    }
    return keskella(QSize(sivu, sivu), alue);
}

QRect varmistaKoko(const QRect &ikkuna, const QRect &alue)
{
    const int s = std::min(alue.width(), alue.height());
    QRect tulos = ikkuna;
    // The height decides. Only a height out of bounds recentres the window; otherwise the width
    // alone follows and the top-left corner stays, so 500 × 300 becomes 300 × 300 in place.
    if (s < tulos.height()) {
        tulos = keskella(QSize(s, s), alue);
    } else if (tulos.height() < pieninSivu) {
        tulos = keskella(QSize(pieninSivu, pieninSivu), alue);
    }
    if (tulos.width() != tulos.height()) {
        tulos.setWidth(tulos.height());
    }
    return tulos;
}

QPoint naytonsaastajanAlku(QSize alue)
{
    return QPoint(int(alue.width() / 2.0 - 200), int(alue.height() / 2.0 - 200));
}

QPoint naytonsaastajanPaikka(QSize alue, double satunnainenX, double satunnainenY)
{
    const auto akseli = [](int pituus, double satunnainen) {
        const int pienin = 100;
        const int suurin = pituus - int(naytonsaastajanSivu);
        if (suurin < pienin) {
            return std::max(0, suurin);
        }
        // A length of 1440 allows 100 to 1040, 941 places, and 0.5 gives 100 + 470 = 570. The
        // min() below catches a random number of exactly 1. When too short, a length of 450 gives
        // 50 and one of 300 gives 0.
        const int valinta = pienin + int(std::floor(satunnainen * (suurin - pienin + 1)));
        return std::min(valinta, suurin);
    };
    return QPoint(akseli(alue.width(), satunnainenX), akseli(alue.height(), satunnainenY));
}

QString luettavaAika(const platform::Date &aika)
{
    return QString::asprintf("klo %d.%02d.%02d", aika.hour(), aika.minute(), aika.second());
}

} // namespace kellopiirto
