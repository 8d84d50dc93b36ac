#include "vuosisivu.h"

#include "canvases/kuukausisivu.h"
#include "piirtoalusta.h"
#include "platform/date.h"
#include "text/catalog.h"

#include <QStringList>

#include <array>
#include <cmath>

namespace
{

const QColor harmaa(166, 166, 166);
const QColor vaalea(238, 238, 238);

struct Kohta {
    double X;
    double Y;
};

Kohta kohta(int k, int r, double x0, double s, double c)
{
    return {170 * k * s - 7 * k * c + x0, 150 * r * s - 9 * r * c};
}

// The text shift of two-digit numbers at the size f: 5 at 10 and 11 points.
int siirto(double f)
{
    return 5 - int(std::trunc(10 - f)) / 2;
}

void piirraLaatikot(Piirtoalusta &g, const vuosisivu::Sivu &sivu, Kohta p, double s, double c, double f, double d)
{
    const double vasen = p.X + 39 * s - c;
    const double yla = p.Y + 64 * s + d - 3.3 * c;
    const double korkeus = 105 * s - 6 * c;
    g.asetaVari(harmaa);
    g.drawRoundRect(vasen, yla, 145 * s - 6 * c, korkeus, 0, 0);
    if (!sivu.piirraHarmaaTausta) {
        return;
    }
    const int w = int(std::trunc(f)) / 5;
    const int t = c > 0 ? 3 : c < 0 ? -2 : 0;
    const int o = c > 0 ? 0 : c < 0 ? 2 : 1;
    const double sarakeVasen = p.X + 19 * s - c - w + t;
    g.fillRect(sarakeVasen, yla, 22 * s + w - t, korkeus);
    if (sivu.piirraHarmaaTaustaB) {
        g.fillRect(sarakeVasen, p.Y + 47 * s + d - 2.3 * c - w - t + 2, 165 * s - 6 * c + w - t, 17 * s + w - 0.9 * c + t - 2 + o);
    }
}

void asetaSolunTyyli(Piirtoalusta &g, const vuosisivu::Sivu &sivu, bool pyha, bool lauantai)
{
    if (pyha) {
        g.asetaLihavoitu(true);
        g.asetaVari(sivu.varillisetpyhapaivat ? sivu.pyhavari : sivu.musta);
    } else if (lauantai) {
        g.asetaLihavoitu(sivu.lauBold);
        g.asetaVari(sivu.varillisetpyhapaivat ? sivu.lauantaivari : sivu.musta);
    } else {
        g.asetaLihavoitu(false);
        g.asetaVari(sivu.musta);
    }
}

void piirraKuukausi(Piirtoalusta &g, const vuosisivu::Sivu &sivu, const vuosisivu::Arkipyhat &pyhat, const QStringList &nimet, int k, int r, Kohta p, double s)
{
    const double c = sivu.tiivistysmaara * s;
    const double f = sivu.fontinkoko * s;
    const double d = sivu.pudotus * s;
    const int kk = vuosisivu::kuukausi(k, r);
    const int vuosi = int(sivu.kysyttyvuosi);
    const int eka = kuukausisivu::annaykkospaivankohta(kk, vuosi);
    const int viimeinen = kuukausisivu::annaviimeisenpaivanluku(kk, vuosi);
    static constexpr std::array<int, 7> nimiSiirto {8, 4, 5, 5, 5, 6, 6};
    const int korjaus = int(std::trunc(10 - f)) / 2;
    int l = 0;
    for (int m = 0; m <= 6; ++m) {
        for (int O = 0; O <= 6; ++O) {
            QString teksti;
            double vasemmalle = 0;
            if (m == 0) {
                teksti = nimet.value(O);
                vasemmalle = (nimiSiirto.at(O) - korjaus) * s;
            } else if ((m > 1 || O >= eka) && l < viimeinen) {
                ++l;
                teksti = QString::number(l);
                vasemmalle = l > 9 ? siirto(f) * s : 0;
            }
            if (teksti.isEmpty()) {
                continue;
            }
            asetaSolunTyyli(g, sivu, O == 6 || pyhat.at(kk).at(l), O == 5);
            g.drawString(teksti, p.X + 50 * s - c + 20 * O * s - O * c - vasemmalle, p.Y + 60 * s + d - 3 * c + 17 * m * s - m * c);
        }
    }
}

} // namespace

namespace vuosisivu
{

Arkipyhat arkipyhapaivat(int vuosi)
{
    Arkipyhat taulu {};
    const QList<platform::Date> paivat = juhlapaivasaannot::arkipyhat(vuosi, juhlapaivasaannot::Arkipyhat::Merkinnat);
    for (const platform::Date &paiva : paivat) {
        if (paiva.month() >= 1 && paiva.month() <= 12 && paiva.day() >= 1 && paiva.day() <= 31) {
            taulu.at(paiva.month()).at(paiva.day()) = true;
        }
    }
    return taulu;
}

int kuukausi(int sarake, int rivi)
{
    return 4 * rivi + sarake + 1;
}

Mitat piirra12kuukautta(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s)
{
    const double c = sivu.tiivistysmaara * s;
    const double f = sivu.fontinkoko * s;
    const double d = sivu.pudotus * s;
    g.asetaLihavoitu(false);
    g.asetaKursiivi(false);
    g.asetaFontti(sivu.fontti);
    g.asetaKoko(f);
    const QStringList nimet = text::t(u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su").split(u',');
    Mitat mitat;
    for (int r = 0; r <= 2; ++r) {
        for (int k = 0; k <= 3; ++k) {
            const Kohta p = kohta(k, r, x0, s, c);
            if (sivu.tumma) {
                const QColor ennen = g.vari();
                g.asetaVari(vaalea);
                g.fillRect(p.X + 19 * s - c, p.Y + 47 * s + d - 3.3 * c, 164 * s - 7 * c, 122 * s - 6 * c);
                g.asetaVari(ennen);
            }
            if (sivu.piirraLaatikko) {
                piirraLaatikot(g, sivu, p, s, c, f, d);
            }
            if (r == 2 && k == 3) {
                mitat.suurinleveys = int(std::trunc(p.X + 184 * s - 7 * c));
                mitat.suurinkorkeus = int(std::trunc(p.Y + 169 * s + d - 8 * c - 1.3 * s * c));
            }
            piirraKuukausi(g, sivu, pyhat, nimet, k, r, p, s);
        }
    }
    return mitat;
}

void piirrakuukausinimet(Piirtoalusta &g, const Sivu &sivu, double x0, double s)
{
    const double c = sivu.tiivistysmaara * s;
    g.asetaLihavoitu(true);
    g.asetaKursiivi(false);
    g.asetaFontti(sivu.fontti);
    g.asetaKoko(sivu.fontinkoko * s);
    g.asetaVari(sivu.tumma ? vaalea : sivu.musta);
    const QStringList nimet = text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maalis").split(u',');
    // Short and long names are nudged so that each stands about centred over its grid.
    static constexpr std::array<int, 13> nykaisy {0, -4, -1, -4, -1, -1, 0, 0, 3, 0, 0, -4, -1};
    for (int r = 0; r <= 2; ++r) {
        for (int k = 0; k <= 3; ++k) {
            const Kohta p = kohta(k, r, x0, s, c);
            const int kk = kuukausi(k, r);
            const double g0 = std::trunc(std::floor(20 * s) + nykaisy.at(kk) * s);
            g.drawString(nimet.value(kk - 1), p.X + 60 * s - 5 * c + g0, p.Y + 40 * s + sivu.pudotus * s - 2 * c);
        }
    }
}

void piirra12viikkonumerot(Piirtoalusta &g, const Sivu &sivu, double x0, double s)
{
    const double c = sivu.tiivistysmaara * s;
    const double f = sivu.fontinkoko * s;
    const double d = sivu.pudotus * s;
    g.asetaKursiivi(true);
    g.asetaFontti(sivu.fontti);
    g.asetaKoko(f);
    g.asetaVari(sivu.musta);
    const int S = siirto(f);
    for (int r = 0; r <= 2; ++r) {
        for (int k = 0; k <= 3; ++k) {
            const Kohta p = kohta(k, r, x0, s, c);
            const QList<int> numerot = kuukausisivu::viikkonumerot(kuukausi(k, r), int(sivu.kysyttyvuosi));
            for (int j = 1; j <= numerot.size(); ++j) {
                const int numero = numerot.at(j - 1);
                const double x = p.X + 35 * s - c - int(std::trunc(f)) / 2 - (numero > 9 ? S : 0);
                g.drawString(QString::number(numero), x, p.Y + 60 * s + d - 3 * c + 17 * j * s - j * c);
            }
        }
    }
}

void piirra12vuosiluku(Piirtoalusta &g, const Sivu &sivu, double x0, double s)
{
    g.asetaLihavoitu(true);
    g.asetaKursiivi(false);
    g.asetaFontti(sivu.fontti);
    g.asetaKoko(2 * sivu.fontinkoko * s);
    g.asetaVari(sivu.tumma ? vaalea : sivu.musta);
    g.drawString(QString::number(sivu.kysyttyvuosi), x0 + 336 * s - 14 * sivu.tiivistysmaara * s, 20 * s + sivu.pudotus * s);
}

Mitat piirra(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s)
{
    const Mitat mitat = piirra12kuukautta(g, sivu, pyhat, x0, s);
    piirrakuukausinimet(g, sivu, x0, s);
    piirra12viikkonumerot(g, sivu, x0, s);
    piirra12vuosiluku(g, sivu, x0, s);
    return mitat;
}

void piirraTuloste(Piirtoalusta &g, const Sivu &sivu, const Arkipyhat &pyhat, double x0, double s)
{
    piirra12kuukautta(g, sivu, pyhat, x0, s);
    piirra12vuosiluku(g, sivu, x0, s);
    piirra12viikkonumerot(g, sivu, x0, s);
    piirrakuukausinimet(g, sivu, x0, s);
}

double maaritaVasmar(int sarakkeet, int sivunLeveys, int sivunVasen, double x, int t)
{
    const double p = std::trunc((170 * x - 7 * t * x + 30 - t * x) / 2);
    const double q = std::trunc(170 * sarakkeet * x - 7 * sarakkeet * t * x + 50 - t * x + 120 - 6 * t * x);
    const double v = sivunLeveys - (q - p) + sivunVasen;
    return v > 0 ? v / 2 : 0;
}

double tulostusMittakaava(double sivunLeveys, double sivunKorkeus)
{
    return (sivunLeveys / 842 + sivunKorkeus / 595) / 2;
}

} // namespace vuosisivu
