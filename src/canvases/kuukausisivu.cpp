#include "kuukausisivu.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "kuunvaihekuva.h"
#include "piirtoalusta.h"
#include "text/catalog.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace
{

// Days from 1 January 1970 of a proleptic Gregorian date, for every year (H. Hinnant,
// "chrono-Compatible Low-Level Date Algorithms", days_from_civil).
qint64 paivaluku(qint64 y, int m, int d)
{
    y -= m <= 2 ? 1 : 0;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Monday 0 … Sunday 6.
int viikonpaiva(qint64 paivat)
{
    // 1 January 1970 was a Thursday.
    return int(((paivat + 3) % 7 + 7) % 7);
}

// The gap kept between a day's moon-phase glyph and its flag.
constexpr double lipunVali = 2;
// The gap kept between a day's moon-phase glyph and its number.
constexpr double numeronVali = 1;

// Where a day's moon-phase glyph stands and how large its side is. The rule's place `x` holds
// while the glyph ends inside the cell and before the flag (`oikea`) and starts after the number;
// when there is no room for it there, it stands left of the number, and where neither side has
// room for its full size it is drawn smaller on the roomier side. A side of 0 draws nothing.
struct KuunPaikka {
    double x;
    double sivu;
};
KuunPaikka kuunPaikka(double x, double taysi, double solunVasen, double numeronAlku, double numeronLoppu, double oikea)
{
    const double oikealla = oikea - (numeronLoppu + numeronVali);
    const double vasemmalla = numeronAlku - numeronVali - solunVasen;
    if (oikealla >= taysi) {
        return {std::clamp(x, numeronLoppu + numeronVali, oikea - taysi), taysi};
    }
    if (vasemmalla >= taysi) {
        return {numeronAlku - numeronVali - taysi, taysi};
    }
    if (oikealla >= vasemmalla) {
        return {numeronLoppu + numeronVali, std::max(0.0, oikealla)};
    }
    return {solunVasen, std::max(0.0, vasemmalla)};
}

bool karkausvuosi(qint64 y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int isoViikko(qint64 y, int m, int d)
{
    const qint64 paivat = paivaluku(y, m, d);
    // The week's Thursday decides its year; the week number counts from that year's first Thursday.
    const qint64 torstai = paivat - viikonpaiva(paivat) + 3;
    qint64 vuosi = y + 1;
    while (paivaluku(vuosi, 1, 1) > torstai) {
        --vuosi;
    }
    return int((torstai - paivaluku(vuosi, 1, 1)) / 7 + 1);
}

QString kuukaudenNimi(int kuukausi)
{
    const QStringList nimet = text::t(u"globaalitTermit.Tammikuu_Helmikuu_Maalis").split(u',');
    return kuukausi >= 1 && kuukausi <= nimet.size() ? nimet.at(kuukausi - 1) : QString();
}

bool onPaiva(int kuukausi, int paiva)
{
    return kuukausi >= 1 && kuukausi <= 12 && paiva >= 1 && paiva <= 31;
}

void piirraRuudukko(Piirtoalusta &g, const kuukausisivu::Sivu &s, const juhlapaivasaannot::VuodenPaivat &t, double W, double H)
{
    const QStringList nimet = text::t(s.piirraViivat ? u"globaalitTermit.Maanantai_Tiistai_Keskiv" : u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su").split(u',');
    g.asetaLihavoitu(false);
    g.asetaKursiivi(false);
    g.asetaFontti(s.fontti);
    g.asetaKoko(s.fontinkoko);
    const int m = s.kysyttyKuukausi;
    const int F = kuukausisivu::annaykkospaivankohta(m, s.kysyttyvuosi);
    const int N = onPaiva(m, 1) ? kuukausisivu::annaviimeisenpaivanluku(m, s.kysyttyvuosi) : 0;
    const double sarake = W / 9;
    const double L = sarake - 10;
    int d = 0;
    for (int j = 0; j <= 6; ++j) {
        const double B = s.pudotus + 80 + j * H / 9;
        for (int k = 0; k <= 6; ++k) {
            const double Lk = sarake + k * sarake;
            QString teksti;
            if (!(j == 0 || (j == 1 && k < F) || d >= N)) {
                ++d;
                teksti = QString::number(d);
            }
            const int paiva = teksti.isEmpty() ? 0 : d;
            if (k == 6 || (paiva > 0 && t.arkipyhapaivat[std::size_t(m)][std::size_t(paiva)])) {
                g.asetaLihavoitu(true);
                g.asetaVari(s.varillisetpyhapaivat ? s.pyhavari : s.musta);
            } else if (k == 5) {
                g.asetaLihavoitu(s.lauBold);
                g.asetaVari(s.varillisetpyhapaivat ? s.lauantaivari : s.musta);
            } else {
                g.asetaLihavoitu(false);
                g.asetaVari(s.musta);
            }
            if (j == 0) {
                g.asetaKoko(s.fontinkoko);
                g.asetaLihavoitu(true);
                teksti = nimet.value(k);
            } else {
                g.asetaKoko(s.fontinkoko - 2);
            }
            const double w = g.stringWidth(teksti);
            // Every text stays in its own cell: a centred name wider than the cell is shortened
            // from the cell's edge as the others are, and a text of the plain layout, which has
            // no lines, before the next column's text.
            const double tekstinX = !s.piirraViivat ? Lk + W / 18 : (j == 0 && s.keskitaViikonPaivat && w <= L) ? Lk + (sarake - w) / 2 - 10 : Lk;
            const double tila = !s.piirraViivat ? sarake - 2 * numeronVali : L;
            if (!teksti.isEmpty()) {
                if (w > tila) {
                    g.drawCondensedString(teksti, tekstinX, B, tila);
                } else {
                    g.drawString(teksti, tekstinX, B);
                }
            }
            const bool lippu = s.piirraViivat && paiva > 0 && t.liputusPaivat[std::size_t(m)][std::size_t(paiva)];
            const double lipunX = Lk + W / 18 + (W - 580) / 18;
            if (paiva > 0 && s.naytaKuunVaihe) {
                const int vaihe = KuunVaiheModuli::PalautaKuunVaihe(
                    u"%1-%2-%3"_s.arg(s.kysyttyvuosi, 4, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0')).arg(paiva, 2, 10, QChar(u'0')))
                                      .toInt();
                if (vaihe >= 1 && vaihe <= 4) {
                    const QColor vari = g.vari();
                    const double koko = g.koko();
                    // The emoji look draws the phase's emoji in the cell's font, as wide as it is.
                    const QString emoji = s.harmaaKuu ? QString() : kuunvaihekuva::emoji(vaihe);
                    if (s.harmaaKuu) {
                        g.asetaVari(QColor(34, 34, 34));
                    }
                    // The glyph ends inside its cell, and before the flag that is drawn next.
                    double oikea = Lk + sarake - 10 - numeronVali;
                    if (lippu) {
                        oikea = std::min(oikea, lipunX - 1 - lipunVali);
                    }
                    const double taysi = s.harmaaKuu ? kuunvaihekuva::koko(koko) : g.stringWidth(emoji);
                    const KuunPaikka paikka
                        = kuunPaikka(Lk + (sarake - w) / 2 + w + 2 * koko - 10, taysi, Lk - 10 + numeronVali, tekstinX, tekstinX + std::min(w, tila), oikea);
                    if (paikka.sivu > 0) {
                        g.asetaKoko(koko * paikka.sivu / taysi);
                        if (s.harmaaKuu) {
                            g.drawMoonPhase(vaihe, paikka.x, B);
                        } else {
                            g.drawString(emoji, paikka.x, B);
                        }
                        g.asetaKoko(koko);
                    }
                    g.asetaVari(vari);
                }
            }
            if (s.piirraViivat && paiva > 0) {
                if (lippu) {
                    kuukausisivu::piirraLippu(g, lipunX, B - 10);
                }
                kuukausisivu::piirraPaivanNimi(
                    g, t.paivanNimi[std::size_t(m)][std::size_t(paiva)], int(Lk), int(B + s.fontinkoko - 2), s.fontinkoko, s.musta, W);
            }
        }
    }

    const int R = kuukausisivu::annaViikkojenMaara(m, s.kysyttyvuosi);
    g.asetaKoko(s.fontinkoko);
    if (!s.piirraViivat) {
        return;
    }
    g.asetaVari(QColor(178, 178, 178));
    for (int r = 0; r <= R + 1; ++r) {
        const double y = s.pudotus + 65 + r * H / 9;
        g.drawLine(sarake - 10, y, 8 * sarake - 10, y);
    }
    for (int c = 1; c <= 8; ++c) {
        const double x = c * sarake - 10;
        g.drawLine(x, s.pudotus + 65, x, s.pudotus + 65 + (R + 1) * H / 9);
    }
}

void piirraViikkonumerot(Piirtoalusta &g, const kuukausisivu::Sivu &s, double W, double H)
{
    g.asetaKursiivi(true);
    g.asetaLihavoitu(true);
    g.asetaFontti(s.fontti);
    g.asetaKoko(s.fontinkoko);
    g.asetaVari(s.musta);
    const QList<int> numerot = kuukausisivu::viikkonumerot(s.kysyttyKuukausi, s.kysyttyvuosi);
    for (int i = 1; i <= numerot.size(); ++i) {
        const double x = s.piirraViivat ? W / 9 - 35 : W / 9 - 35 + W / 18;
        const double y = s.pudotus + 80 + H / 9 * i + (s.piirraViivat ? 13 : 0);
        g.drawString(QString::number(numerot.at(i - 1)), x, y);
    }
}

void piirraOtsikko(Piirtoalusta &g, const kuukausisivu::Sivu &s, double W)
{
    const QString teksti = kuukaudenNimi(s.kysyttyKuukausi) + u"  "_s + QString::number(s.kysyttyvuosi);
    g.asetaLihavoitu(true);
    g.asetaKursiivi(false);
    g.asetaFontti(s.fontti);
    g.asetaVari(s.musta);
    g.asetaKoko(2 * s.fontinkoko);
    g.drawString(teksti, W / 2 - g.stringWidth(teksti) / 2, s.pudotus + 35);
}

} // namespace

namespace kuukausisivu
{

int annaykkospaivankohta(int kuukausi, int vuosi)
{
    // A month number outside 1…12 carries into the next or the previous year, as the date fields do.
    const int kk = ((kuukausi - 1) % 12 + 12) % 12 + 1;
    const qint64 v = vuosi + qint64(std::floor((kuukausi - 1) / 12.0));
    return viikonpaiva(paivaluku(v, kk, 1));
}

int annaviimeisenpaivanluku(int kuukausi, int vuosi)
{
    switch (kuukausi) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 2:
        return karkausvuosi(vuosi) ? 29 : 28;
    default:
        return 30;
    }
}

int annaViikkojenMaara(int kuukausi, int vuosi)
{
    const int eka = annaykkospaivankohta(kuukausi, vuosi);
    const bool pitka = kuukausi == 1 || kuukausi == 3 || kuukausi == 5 || kuukausi == 7 || kuukausi == 8 || kuukausi == 10 || kuukausi == 12;
    switch (eka) {
    case 6:
        return kuukausi == 2 ? 5 : 6;
    case 5:
        return pitka ? 6 : 5;
    case 0:
        return kuukausi == 2 && !karkausvuosi(vuosi) ? 4 : 5;
    default:
        return 5;
    }
}

QList<int> viikkonumerot(int kuukausi, int vuosi)
{
    QList<int> numerot;
    if (kuukausi < 1 || kuukausi > 12) {
        return numerot;
    }
    const int R = annaViikkojenMaara(kuukausi, vuosi);
    const int F = isoViikko(vuosi, kuukausi, 1);
    for (int i = 1; i <= R; ++i) {
        if (i == R && kuukausi == 12) {
            numerot.append(isoViikko(vuosi, 12, 31));
        } else if (i == 1) {
            numerot.append(F);
        } else if (i == 2 && F > 51) {
            numerot.append(1);
        } else {
            numerot.append(numerot.last() + 1);
        }
    }
    return numerot;
}

juhlapaivasaannot::VuodenPaivat taulut(int vuosi)
{
    return juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::KuukausiSivu, nimipaivatiedot::gjuhlapaivat());
}

void piirra(Piirtoalusta &g, const Sivu &sivu, const juhlapaivasaannot::VuodenPaivat &taulut, double W, double H)
{
    piirraRuudukko(g, sivu, taulut, W, H);
    piirraViikkonumerot(g, sivu, W, H);
    piirraOtsikko(g, sivu, W);
}

void piirraLippu(Piirtoalusta &g, double x, double y)
{
    g.asetaVari(QColor(255, 255, 255));
    g.fillRect(x - 1, y - 1, 20, 13);
    // A one-pixel frame on the field's edge.
    g.asetaVari(QColor(211, 211, 211));
    g.fillRect(x - 1, y - 1, 20, 1);
    g.fillRect(x - 1, y + 11, 20, 1);
    g.fillRect(x - 1, y - 1, 1, 13);
    g.fillRect(x + 18, y - 1, 1, 13);
    g.asetaVari(QColor(0x00, 0x37, 0x77));
    g.fillRect(x + 5, y - 1, 3, 13);
    g.fillRect(x - 1, y + 4, 20, 3);
}

void piirraPaivanNimi(Piirtoalusta &g, const QString &nimet, double x, double y, int fontinkoko, const QColor &musta, double W)
{
    if (nimet.isEmpty()) {
        return;
    }
    g.asetaVari(musta);
    g.asetaLihavoitu(false);
    g.asetaKoko(fontinkoko - 3);
    QStringList osat = nimet.split(u", "_s);
    if (osat.size() >= 2) {
        osat.first().append(u',');
    }
    const double L = W / 9 - 10;
    for (int i = 0; i < osat.size(); ++i) {
        const double baseline = y + i * (fontinkoko - 3);
        if (g.stringWidth(osat.at(i)) > L) {
            g.drawCondensedString(osat.at(i), x, baseline, L);
        } else {
            g.drawString(osat.at(i), x, baseline);
        }
    }
    g.asetaKoko(fontinkoko);
}

} // namespace kuukausisivu
