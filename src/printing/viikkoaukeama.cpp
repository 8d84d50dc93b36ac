#include "viikkoaukeama.h"

#include "canvases/kuukausisivu.h"
#include "platform/date.h"
#include "platform/painting.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "text/catalog.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace viikkoaukeama
{

namespace
{

constexpr double riviVali = 18.5172; // points between the rules of a week page
constexpr double ruudunVali = 130; // points between the day boxes' numbers, names and blocks

QFont fontti(const char16_t *nimi, double koko)
{
    return platform::painting::namedFont(QString::fromUtf16(nimi), koko);
}

void aseta(QPainter &g, double koko)
{
    QFont f = g.font();
    f.setPixelSize(std::max(1, int(std::lround(koko))));
    g.setFont(f);
}

QPen kyna(const QColor &vari, double leveys)
{
    QPen k(vari, leveys);
    k.setCapStyle(Qt::FlatCap);
    return k;
}

// The text centred on x (points) at the baseline y, in the page's font at its size.
void keskitetty(QPainter &g, const Mitat &m, const QString &teksti, double x, double y)
{
    const double leveys = platform::painting::textWidth(g, teksti);
    platform::painting::drawText(g, teksti, m.x(x) - leveys / 2, m.y(y));
}

// The frame and rules of a week page whose frame runs from x0 to x0 + 362; rules k in `lyhyet`
// start 55 points in, rule `puuttuva` is not drawn.
void viivat(QPainter &g, const Piirto &p, const Mitat &m, double x0, std::initializer_list<int> lyhyet, int puuttuva)
{
    const QPen ohut = kyna(p.viiva, 0.5 * p.m.sx);
    const QPen paksu = kyna(p.viiva, 1 * p.m.sx);
    for (int k = 0; k <= 28; ++k) {
        if (k == puuttuva) {
            continue;
        }
        g.setPen(k % 7 == 0 && k < 28 ? paksu : ohut);
        const bool lyhyt = std::find(lyhyet.begin(), lyhyet.end(), k) != lyhyet.end();
        const double y = 22 + riviVali * k;
        g.drawLine(m.piste(x0 + (lyhyt ? 55 : 0), y), m.piste(x0 + 362, y));
    }
    g.setPen(ohut);
    for (const double x : {x0, x0 + 362}) {
        g.drawLine(m.piste(x, 22), m.piste(x, 22 + 28 * riviVali));
    }
}

// The day numbers of the boxes `paivat` (weekday indexes), centred in the box left of the frame's
// left edge x0 plus one row.
void paivanumerot(QPainter &g, const Piirto &p, const Mitat &m, const Sivu &sivu, double x0, std::initializer_list<int> paivat)
{
    g.setPen(p.viiva);
    aseta(g, 24 * p.m.sy);
    int laatikko = 0;
    for (const int i : paivat) {
        keskitetty(g, m, QString::number(sivu.paivat[std::size_t(i)]), x0 + riviVali, 27 + ruudunVali * laatikko + 18.5 / 2 + 12);
        ++laatikko;
    }
}

// The weekday names, sideways, anchored at x and at `nimenY` plus 130 per box: the anchor lies just
// inside the top right corner of the day-number box, so each name reads upwards from below it and
// ends there, along the box's right edge, clear of the box's top rule and of the frame above.
void viikonpaivat(QPainter &g, const Piirto &p, const Mitat &m, double x, double nimenY, std::initializer_list<int> paivat)
{
    aseta(g, 11 * p.m.sy);
    int laatikko = 0;
    for (const int i : paivat) {
        const QString nimi = p.viikonpaivat.value(i).toUpper();
        platform::painting::drawUpwardText(g, nimi, std::trunc(m.x(x)), std::trunc(m.y(nimenY + ruudunVali * laatikko)));
        ++laatikko;
    }
}

// The event blocks; each stands half the text size then in effect below its box's top row line.
void tapahtumat(QPainter &g, const Piirto &p, const Mitat &m, const Sisalto &sisalto, const Sivu &sivu, double x, std::initializer_list<int> paivat)
{
    double koko = 11; // the weekday names' size, until a block sets its own
    int laatikko = 0;
    for (const int i : paivat) {
        const int kuukausi = tapahtumienKuukausi(sivu, i, p.kuukausi);
        const int paiva = sivu.paivat[std::size_t(i)];
        if (kuukausi > 0 && paiva >= 1 && paiva <= 31) {
            const double y = 28 + ruudunVali * laatikko + koko / 2;
            if (const auto jatetty = TulostaTapahtuma(g, sisalto, kuukausi, paiva, m.x(x), m.y(y), p.m.sx, p.m.sy)) {
                koko = *jatetty;
            }
        }
        ++laatikko;
    }
}

Mitat siirretty(const Mitat &m, double siirto)
{
    Mitat s = m;
    s.L += siirto * m.sx;
    return s;
}

} // namespace

void merkitsePaivittaistapahtumat(Tapahtumataulu &taulu, const App &app, int kuukausi, int vuosi)
{
    for (auto &rivi : taulu) {
        rivi.fill(QString());
    }
    platform::Date paiva(vuosi, kuukausi, 1);
    paiva.addDays(-6);
    for (int i = 0; i < 48; ++i) {
        taulu[std::size_t(paiva.month())][std::size_t(paiva.day())]
            = store::palautaPaivaTapahtumat(app, paiva, false, app.naytaVanhatMerkinnatKKlistassa, false, false, false);
        paiva.addDays(1);
    }
}

int EdellisenKuunViimeinenPaiva(const platform::Date &paiva)
{
    platform::Date kopio = paiva;
    kopio.setDay(1);
    kopio.addDays(-1);
    return kopio.day();
}

std::array<int, 7> ensimmaisenViikonPaivat(int kuukausi, int vuosi)
{
    const int w = kuukausisivu::annaykkospaivankohta(kuukausi, vuosi);
    const int edellinen = EdellisenKuunViimeinenPaiva(platform::Date(vuosi, kuukausi, 1));
    std::array<int, 7> paivat {};
    for (int i = 0; i < 7; ++i) {
        paivat[std::size_t(i)] = i >= w ? i - w + 1 : edellinen - (w - 1 - i);
    }
    return paivat;
}

std::array<int, 7> seuraavanViikonPaivat(int sunnuntai, int pituus, bool &seuraavaKuu)
{
    std::array<int, 7> paivat {};
    for (int k = 0; k < 7; ++k) {
        const int v = sunnuntai + 1 + k;
        if (v > pituus) {
            seuraavaKuu = true;
        }
        paivat[std::size_t(k)] = v > pituus ? v - pituus : v;
    }
    return paivat;
}

QList<Sivu> sivujarjestys(int kuukausi, int vuosi)
{
    QList<Sivu> sivut {{Sivulaji::Kuukausi, {}}};
    std::array<int, 7> paivat = ensimmaisenViikonPaivat(kuukausi, vuosi);
    sivut.append({Sivulaji::VasenEnsimmainen, paivat});
    sivut.append({Sivulaji::OikeaEnsimmainen, paivat});
    const int pituus = kuukausisivu::annaviimeisenpaivanluku(kuukausi, vuosi);
    bool seuraavaKuu = false;
    bool sulkeva = false;
    for (;;) {
        const int sunnuntai = paivat[6];
        paivat = seuraavanViikonPaivat(sunnuntai, pituus, seuraavaKuu);
        sivut.append({Sivulaji::VasenSeuraava, paivat});
        // The month ended from Monday to Thursday: its last left page is the run's last page.
        if (seuraavaKuu && sunnuntai + 5 > pituus) {
            return sivut;
        }
        sivut.append({Sivulaji::OikeaSeuraava, paivat});
        if (paivat[6] == pituus || seuraavaKuu) {
            sulkeva = true;
        }
        if (paivat[6] >= pituus || seuraavaKuu) {
            break;
        }
    }
    if (sulkeva) {
        paivat = seuraavanViikonPaivat(paivat[6], pituus, seuraavaKuu);
        sivut.append({Sivulaji::Sulkeva, paivat});
    }
    return sivut;
}

int tapahtumienKuukausi(const Sivu &sivu, int indeksi, int kuukausi)
{
    const int paiva = sivu.paivat[std::size_t(indeksi)];
    switch (sivu.laji) {
    case Sivulaji::Kuukausi:
        return 0;
    case Sivulaji::VasenEnsimmainen:
    case Sivulaji::OikeaEnsimmainen:
        if (paiva > 7) {
            return kuukausi == 1 ? 0 : kuukausi - 1;
        }
        return kuukausi;
    case Sivulaji::VasenSeuraava:
    case Sivulaji::OikeaSeuraava:
    case Sivulaji::VasenLopussa:
        if (sivu.seuraavaKuu || (sivu.paivat[6] < sivu.paivat[0] && paiva < 15)) {
            return kuukausi == 12 ? 0 : kuukausi + 1;
        }
        return kuukausi;
    case Sivulaji::Sulkeva:
        return kuukausi == 12 ? 0 : kuukausi + 1;
    }
    return 0;
}

QColor viivanVari(qint64 valinta)
{
    static constexpr std::array<QRgb, 8> varit = {0x0092D1, 0xCC006A, 0xD4C51A, 0xB60F20, 0x00FF00, 0x00457B, 0x6C6C6C, 0x000000};
    return QColor::fromRgb(varit[valinta >= 0 && valinta < 8 ? std::size_t(valinta) : 0]);
}

QString Piirto::kuukaudenNimi(int kk) const
{
    return kuukaudet.value((kk + 11) % 12);
}

Piirto piirtoasetukset(const Mitat &m, const platform::Date &paiva, qint64 variValinta)
{
    Piirto p;
    p.m = m;
    p.viiva = viivanVari(variValinta);
    p.kuukausi = paiva.month();
    p.vuosi = paiva.year();
    p.kuukaudet = text::list(u"WindowRVAKuukaudenViikkokalenteriAukeamat.Kuukausirimpsu");
    p.viikonpaivat = text::list(u"globaalitTermit.Maanantai_Tiistai_Keskiv");
    if (p.viikonpaivat.size() == 7) {
        for (QString &nimi : p.viikonpaivat) {
            nimi.truncate(3);
        }
    }
    return p;
}

std::optional<double> TulostaTapahtuma(QPainter &g, const Sisalto &sisalto, int kuukausi, int paiva, double x, double y, double sx, double sy)
{
    const bool saavutuksia = !sisalto.Saavutukset.isEmpty();
    const auto leveys = [&](int rivi) {
        return (rivi < 2 ? (saavutuksia ? 155 : 290) : (saavutuksia ? 215 : 350)) * sx;
    };
    const auto pohja = [&](int rivi) {
        return y + rivi * riviVali * sy;
    };
    std::optional<double> jatetty;
    g.save();
    if (!sisalto.kenttaTekstit.isEmpty() || sisalto.tulostaTapahtumat) {
        g.setFont(fontti(u"PT Sans Narrow", 9 * sx));
        g.setPen(Qt::black);
        jatetty = 9 * sx / sy;
    }
    if (!sisalto.kenttaTekstit.isEmpty()) {
        for (int j = 0; j < sisalto.kenttaTekstit.size() && j + 2 < 7; ++j) {
            platform::painting::drawCondensedText(g, sisalto.kenttaTekstit.at(j), x - 55 * sx, pohja(j + 2), leveys(j));
        }
    } else if (sisalto.tulostaTapahtumat && sisalto.paivittaisTapahtumat) {
        const QString &teksti = (*sisalto.paivittaisTapahtumat)[std::size_t(kuukausi)][std::size_t(paiva)];
        // Only the lines that print are cut out of the day's text: a crowded day has thousands.
        qsizetype alku = teksti.isEmpty() ? 1 : 0;
        for (int r = 0; r < 7 && alku <= teksti.size(); ++r) {
            const qsizetype loppu = teksti.indexOf(u'\n', alku);
            const qsizetype rivinLoppu = loppu < 0 ? teksti.size() : loppu;
            platform::painting::drawCondensedText(g, teksti.sliced(alku, rivinLoppu - alku), r < 2 ? x : x - 55 * sx, pohja(r), leveys(r));
            alku = rivinLoppu + 1;
        }
        if (alku <= teksti.size()) {
            platform::painting::drawCondensedText(g, u"+"_s, x - 62 * sx, pohja(6) + 7 * sy, leveys(6));
        }
    }
    if (saavutuksia) {
        const double a = x + 173 * sx;
        for (int k = 0; k < sisalto.Saavutukset.size() && k < 7; ++k) {
            const Saavutus &s = sisalto.Saavutukset.at(k);
            const double b = pohja(k);
            g.setFont(fontti(u"PT Sans Narrow", 16 * sx));
            g.setPen(Qt::black);
            platform::painting::drawText(g, s.Aktiviteetti, a + 14 * sx, b + 6 * sy);
            g.setPen(QPen(QColor::fromRgb(0x6C6C6C), 0.25 * sy));
            g.setBrush(Qt::NoBrush);
            g.drawRect(QRectF(a + 40 * sx, b - 8 * sy, 40 * sx, 14 * sy));
            g.setPen(Qt::black);
            aseta(g, 9 * sx);
            platform::painting::drawText(g, s.Laatu, a + 85 * sx, b + 4 * sy);
        }
        jatetty = 9 * sx / sy;
    }
    g.restore();
    return jatetty;
}

void piirraKuukausisivu(QPainter &g, const Piirto &p, double siirto)
{
    const Mitat m = siirretty(p.m, siirto);
    g.save();
    g.setPen(kyna(p.viiva, 0.5 * p.m.sx));
    g.setBrush(Qt::NoBrush);
    g.setFont(fontti(u"PT Sans Narrow Bold", 18 * p.m.sy));
    platform::painting::drawText(g, p.kuukaudenNimi(p.kuukausi) + u' ' + QString::number(p.vuosi), m.x(55), m.y(38));
    aseta(g, 12 * p.m.sy);
    platform::painting::drawText(g, text::t(u"globaalitTermit.kTavoitteet"), m.x(55), m.y(78));
    platform::painting::drawText(g, text::t(u"globaalitTermit.kTehtavat"), m.x(55), m.y(243));
    platform::painting::drawText(g, text::t(u"globaalitTermit.kMuistiinpanot"), m.x(55), m.y(408));
    constexpr double vali = 17.875;
    for (int i = 1; i <= 7; ++i) {
        g.drawLine(m.piste(68, 84 + vali * i), m.piste(372, 84 + vali * i));
        g.drawLine(m.piste(68, 249 + vali * i), m.piste(372, 249 + vali * i));
        g.drawLine(m.piste(55, 414 + vali * i), m.piste(372, 414 + vali * i));
        g.drawEllipse(QRectF(m.piste(55, 71 + vali * i), QSizeF(10 * p.m.sx, 10 * p.m.sy)));
        g.drawEllipse(QRectF(m.piste(55, 236 + vali * i), QSizeF(10 * p.m.sx, 10 * p.m.sy)));
    }
    g.restore();
}

void piirraVasenSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto)
{
    const Mitat m = siirretty(p.m, siirto);
    g.save();
    g.setFont(fontti(u"PT Sans Narrow Bold", 11 * p.m.sy));
    viivat(g, p, m, 13, {1, 8, 15, 22}, -1);
    g.setPen(p.viiva);
    paivanumerot(g, p, m, sivu, 13, {0, 1, 2, 3});
    const bool tavallinen = sivu.laji == Sivulaji::VasenSeuraava || sivu.laji == Sivulaji::VasenLopussa;
    viikonpaivat(g, p, m, 2 * riviVali + 30, tavallinen ? 25 : 27, {0, 1, 2, 3});
    tapahtumat(g, p, m, sisalto, sivu, 78, {0, 1, 2, 3});
    QString otsikko = p.kuukaudenNimi(p.kuukausi);
    if (sivu.laji == Sivulaji::VasenEnsimmainen && sivu.paivat[0] > 6) {
        otsikko = p.kuukaudenNimi(p.kuukausi - 1) + u'\u2013' + otsikko;
    } else if (sivu.laji == Sivulaji::Sulkeva || (sivu.laji == Sivulaji::VasenLopussa && sivu.paivat[0] <= 15)) {
        otsikko += u'\u2013' + p.kuukaudenNimi(p.kuukausi + 1);
    }
    aseta(g, 14 * p.m.sy);
    keskitetty(g, m, otsikko.toUpper(), 375.0 / 2, 570);
    g.restore();
}

void piirraOikeaSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto)
{
    const Mitat m = siirretty(p.m, siirto);
    g.save();
    g.setFont(fontti(u"PT Sans Narrow Bold", 11 * p.m.sy));
    viivat(g, p, m, 45, {1, 8, 15}, 22);
    g.setPen(p.viiva);
    paivanumerot(g, p, m, sivu, 45, {4, 5, 6});
    aseta(g, 14 * p.m.sy);
    platform::painting::drawText(g, text::t(u"globaalitTermit.kMuistiinpanot"), m.x(55), m.y(27 + 18.5 / 2 + 7 + 3 * ruudunVali));
    viikonpaivat(g, p, m, 2 * riviVali + 62, 27, {4, 5, 6});
    tapahtumat(g, p, m, sisalto, sivu, 110, {4, 5, 6});
    aseta(g, 14 * p.m.sy);
    keskitetty(g, m, QString::number(p.vuosi), 420.0 / 2, 570);
    g.restore();
}

void piirraSivu(QPainter &g, const Piirto &p, const Sisalto &sisalto, const Sivu &sivu, double siirto)
{
    switch (sivu.laji) {
    case Sivulaji::Kuukausi:
        piirraKuukausisivu(g, p, siirto);
        break;
    case Sivulaji::VasenEnsimmainen:
    case Sivulaji::VasenSeuraava:
    case Sivulaji::Sulkeva:
    case Sivulaji::VasenLopussa:
        piirraVasenSivu(g, p, sisalto, sivu, siirto);
        break;
    case Sivulaji::OikeaEnsimmainen:
    case Sivulaji::OikeaSeuraava:
        piirraOikeaSivu(g, p, sisalto, sivu, siirto);
        break;
    }
}

std::array<int, 7> A4viikonPaivat(int b, int n, int L)
{
    std::array<int, 7> paivat {};
    for (int i = 0; i < 7; ++i) {
        const int d = b + 7 * n - 13 + i;
        paivat[std::size_t(i)] = d > L ? d - L : d;
    }
    return paivat;
}

QList<Arkinpuoli> A4arkinPuolet(int kuukausi, int vuosi)
{
    const std::array<int, 7> ensimmainen = ensimmaisenViikonPaivat(kuukausi, vuosi);
    const int b = ensimmainen[6];
    const int L = kuukausisivu::annaviimeisenpaivanluku(kuukausi, vuosi);
    const auto viikko = [b, L](int n, Sivulaji laji) {
        return Sivu {laji, A4viikonPaivat(b, n, L), b + 7 * n - 13 > L};
    };
    return {
        {{Sivulaji::VasenEnsimmainen, ensimmainen}, {Sivulaji::OikeaEnsimmainen, ensimmainen}},
        {viikko(2, Sivulaji::VasenSeuraava), {Sivulaji::Kuukausi, {}}},
        {viikko(3, Sivulaji::VasenSeuraava), viikko(3, Sivulaji::OikeaSeuraava)},
        {viikko(4, Sivulaji::VasenSeuraava), viikko(2, Sivulaji::OikeaSeuraava)},
        {viikko(5, Sivulaji::VasenLopussa), viikko(5, Sivulaji::OikeaSeuraava)},
        {viikko(6, Sivulaji::VasenLopussa), viikko(4, Sivulaji::OikeaSeuraava)},
    };
}

void Printtaa4sivuaA4arkille(QPainter &g, const Mitat &m, const platform::Date &paiva, const Sisalto &sisalto, const std::function<void()> &uusiSivu)
{
    constexpr double oikeaPaikka = 420; // the right slot, points from the sheet's left edge
    const Piirto p = piirtoasetukset(m, paiva, sisalto.variValinta);
    const QList<Arkinpuoli> puolet = A4arkinPuolet(p.kuukausi, p.vuosi);
    for (qsizetype i = 0; i < puolet.size(); ++i) {
        if (i > 0 && uusiSivu) {
            uusiSivu();
        }
        piirraSivu(g, p, sisalto, puolet.at(i).vasen);
        piirraSivu(g, p, sisalto, puolet.at(i).oikea, oikeaPaikka);
    }
}

void ValitseOikeaSivupohja(QPainter &g, const Mitat &m, const platform::Date &paiva, const Sisalto &sisalto, const std::function<void()> &uusiSivu)
{
    const Piirto p = piirtoasetukset(m, paiva, sisalto.variValinta);
    const QList<Sivu> sivut = sivujarjestys(p.kuukausi, p.vuosi);
    for (qsizetype i = 0; i < sivut.size(); ++i) {
        if (i > 0 && uusiSivu) {
            uusiSivu();
        }
        piirraSivu(g, p, sisalto, sivut.at(i));
    }
}

} // namespace viikkoaukeama
