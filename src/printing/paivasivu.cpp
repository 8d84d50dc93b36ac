#include "paivasivu.h"

#include "almanac/viikkokalenteri.h"
#include "platform/painting.h"
#include "text/catalog.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace paivasivu
{

namespace
{

constexpr double aikataulunKorkeus = 380; // points, from y 78 down to 458
constexpr double aikataulunYla = 78;

// The number at the start of a text, read leniently: leading blanks, a sign, digits and a
// fraction after a point; 0 when the text does not begin with one.
double alkuluku(QStringView teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti.at(i).isSpace()) {
        ++i;
    }
    const qsizetype alku = i;
    if (i < teksti.size() && (teksti.at(i) == u'-' || teksti.at(i) == u'+')) {
        ++i;
    }
    while (i < teksti.size() && teksti.at(i).isDigit()) {
        ++i;
    }
    if (i < teksti.size() && teksti.at(i) == u'.') {
        ++i;
        while (i < teksti.size() && teksti.at(i).isDigit()) {
            ++i;
        }
    }
    bool ok = false;
    const double arvo = teksti.sliced(alku, i - alku).toDouble(&ok);
    return ok ? arvo : 0;
}

double tunteina(QStringView aika)
{
    const QList<QStringView> osat = aika.split(u':');
    if (osat.size() < 2) {
        return 0;
    }
    return alkuluku(osat.at(0)) + alkuluku(osat.at(1)) / 60;
}

RVAtapahtumaluokka tietue(const QString &teksti, const QVariant &vari, bool naytaAjat, bool kuvaus)
{
    RVAtapahtumaluokka r;
    if (teksti.isEmpty()) {
        return r;
    }
    const QStringList osat = teksti.split(u" \u2022 "_s);
    if (osat.size() < 2) {
        r.TapahtumaTeksti = teksti;
        return r;
    }
    const QString &aikavali = osat.at(0);
    const QString &loput = osat.at(1);
    r.KellotettuTapahtuma = true;
    r.Alkuhetki = Anna_alkamisTaiKestoAikaJatkumosta(aikavali, false);
    r.Alkutunti = qint64(r.Alkuhetki);
    r.KestoAika = Anna_alkamisTaiKestoAikaJatkumosta(aikavali, true);
    r.Vari = vari;
    const QString etuliite = naytaAjat ? aikavali + u' ' : QString();
    if (kuvaus) {
        r.TapahtumaTeksti = etuliite + u"\u2022 "_s + QString(loput).replace(u"\\n"_s, u"\n"_s);
    } else if (!loput.isEmpty()) {
        r.TapahtumaTeksti = etuliite + u"\u2022 "_s + loput.section(u"\\n"_s, 0, 0);
    }
    return r;
}

// The notes area: the first line's baseline, the bottom rule below the last, the width of its
// lines and the sizes its text may take, in points.
constexpr double muistiinpanojenYla = 500;
constexpr double alaviiva = 561;
constexpr double muistiinpanojenLeveys = 364;
constexpr double muistiinpanojenKoko = 9;
constexpr double pieninMuistiinpanojenKoko = 5.5;

using Rivi = platform::painting::WrappedLine;

// The lines the texts take in the font, wrapped at the width as drawWrappedText wraps them, each
// text and each of its line breaks starting a new line.
QList<Rivi> rivita(const QStringList &tekstit, const QFont &fontti, const QPaintDevice *laite, double leveys)
{
    QList<Rivi> rivit;
    for (const QString &teksti : tekstit) {
        rivit.append(platform::painting::wrappedLines(teksti, fontti, laite, leveys));
    }
    return rivit;
}

// How many of the lines, one below another from the baseline y, end above `raja`, the font's
// descent `laskeuma` below their baselines; in device units.
qsizetype mahtuvat(const QList<Rivi> &rivit, double y, double raja, double laskeuma)
{
    qsizetype maara = 0;
    for (const Rivi &r : rivit) {
        // A line set to end just at the limit ends there.
        if (y + laskeuma > raja + 1e-6) {
            break;
        }
        ++maara;
        y += r.height;
    }
    return maara;
}

// The first `maara` of the lines one below another from the baseline y, in device units. Where
// lines are left over, the last one drawn ends in an ellipsis and is cut to the width: every part
// of the page that runs out of room ends so.
void piirraRivit(QPainter &g, const QList<Rivi> &rivit, qsizetype maara, double x, double y, double leveys)
{
    for (qsizetype i = 0; i < maara; ++i) {
        QString teksti = rivit.at(i).text;
        if (maara < rivit.size() && i == maara - 1) {
            teksti = platform::painting::condensed(g, teksti.trimmed() + u'\u2026', leveys);
        }
        platform::painting::drawText(g, teksti, x, y);
        y += rivit.at(i).height;
    }
}

// The untimed lines one after another from the notes area's first baseline, all above the bottom
// rule, wrapped at the width in points: at 9 points while they fit, smaller, down to 5.5 points,
// where more are given, and where even those do not fit, as many as fit, the last of them ending
// in an ellipsis.
void piirraMuistiinpanot(QPainter &g, const Mitat &m, const QStringList &tekstit, double leveysPisteina)
{
    if (tekstit.isEmpty()) {
        return;
    }
    const double leveys = leveysPisteina * m.sy;
    const double yla = m.y(muistiinpanojenYla);
    // A little room above the rule, so that no descender touches it.
    const double raja = m.y(alaviiva - 1);
    QFont fontti;
    QList<Rivi> rivit;
    double laskeuma = 0;
    // Fonts come in whole pixels of the device.
    const int suurin = std::max(1, int(std::lround(muistiinpanojenKoko * m.sy)));
    const int pienin = std::max(1, int(std::floor(pieninMuistiinpanojenKoko * m.sy)));
    for (int koko = suurin; koko >= pienin; --koko) {
        fontti = platform::painting::namedFont(u"PT Sans Narrow Regular"_s, koko);
        rivit = rivita(tekstit, fontti, g.device(), leveys);
        laskeuma = QFontMetricsF(fontti, g.device()).descent();
        if (mahtuvat(rivit, yla, raja, laskeuma) == rivit.size()) {
            break;
        }
    }
    g.setFont(fontti);
    piirraRivit(g, rivit, mahtuvat(rivit, yla, raja, laskeuma), m.x(36), yla, leveys);
}

// The schedule's timed events stand at x 285, 130 points wide, each over a white rectangle one
// hour high from a text size above its baseline.
constexpr double tapahtumienX = 285;
constexpr double tapahtumienLeveys = 130;
constexpr double tapahtumanKoko = 7;

// The rules across the page, in points: the double rule under the heading, the double rule above
// the notes area and the bottom rule. A white rectangle stays between the two rules around its
// event's baseline, clear of their pens, so that it covers none of them.
constexpr double otsikonViiva = 38;
constexpr double aikataulunYlaviiva = 42;
constexpr double aikataulunAlaviiva = 465;
constexpr double muistiinpanojenYlaviiva = 469;
constexpr double viivanVara = 0.5;
// The rules across the page run from x 36 to 384.
constexpr double viivojenAlku = 36;
constexpr double viivojenLoppu = 384;
// In the notes area an event's lines end where the rules do, not at the schedule's width.
constexpr double allaLeveys = viivojenLoppu - tapahtumienX;

// The band between the rules around an event's baseline: the schedule's or the notes area's.
std::pair<double, double> kaista(double perusviiva)
{
    if (perusviiva < aikataulunAlaviiva) {
        return {aikataulunYlaviiva + viivanVara, aikataulunAlaviiva - viivanVara};
    }
    return {muistiinpanojenYlaviiva + viivanVara, alaviiva - viivanVara};
}

// A timed event as the page draws it: its text, its baseline in points and, in the notes area,
// its lines with their steps in device units.
struct Sijoitus {
    QString teksti;
    double perusviiva = 0;
    bool alla = false;
    QList<Rivi> rivit;
};

// The events that start after the schedule's last hour, which the schedule's scale puts below its
// rule, stand in the notes area instead, each by its start but moved up so that it ends above the
// bottom rule and above the next one, and none above the area's top; where they do not fit, the
// lowest keep their places. `nousu` and `laskeuma` are the font's ascent and descent in points,
// `sy` the device units of a point down.
void sijoitaAlle(QList<Sijoitus> &sijoitukset, double nousu, double laskeuma, double sy)
{
    const double ylin = muistiinpanojenYlaviiva + viivanVara + nousu;
    double raja = alaviiva - 1 - laskeuma;
    for (auto s = sijoitukset.rbegin(); s != sijoitukset.rend(); ++s) {
        if (!s->alla) {
            continue;
        }
        double korkeus = 0;
        for (qsizetype j = 0; j + 1 < s->rivit.size(); ++j) {
            korkeus += s->rivit.at(j).height / sy;
        }
        s->perusviiva = std::max(std::min(s->perusviiva, raja - korkeus), ylin);
        raja = s->perusviiva - nousu - 1 - laskeuma;
    }
}

// The events that start before the schedule's first hour, which its scale would put above it, into
// the heading or off the paper, stand one below another in a band above the first hour instead:
// from `x` points, right of the schedule's title, to the rules' right end, from under the rule
// above the title down to the first hour's white rectangle, so that they cover no title, label or
// later event and stay inside the frame.
void piirraAamu(QPainter &g, const Mitat &m, const QStringList &tekstit, double x)
{
    if (tekstit.isEmpty()) {
        return;
    }
    const QFontMetricsF mitat(g.font(), g.device());
    const double leveys = m.x(viivojenLoppu) - m.x(x);
    const QList<Rivi> rivit = rivita(tekstit, g.font(), g.device(), leveys);
    const double yla = m.y(aikataulunYlaviiva + viivanVara) + mitat.ascent();
    const double raja = m.y(aikataulunYla - tapahtumanKoko - viivanVara);
    piirraRivit(g, rivit, mahtuvat(rivit, yla, raja, mitat.descent()), m.x(x), yla, leveys);
}

// The timed events, each over its white rectangle, by their start on the schedule's scale: one
// before the first hour in the band above it, which starts at `aamunX` points; one after the last
// in the notes area. Gives whether any stands there.
bool piirraKellotetut(QPainter &g, const Mitat &m, const QList<RVAtapahtumaluokka> &tapahtumat, double ensimmainen, double rivi, double aamunX)
{
    const QFont fontti = platform::painting::namedFont(u"PT Sans Narrow Regular"_s, tapahtumanKoko * m.sy);
    const QFontMetricsF mitat(fontti, g.device());
    QList<Sijoitus> sijoitukset;
    QStringList aamu;
    bool alla = false;
    for (const RVAtapahtumaluokka &t : tapahtumat) {
        if (!t.KellotettuTapahtuma) {
            continue;
        }
        if (t.Alkuhetki < ensimmainen) {
            aamu.append(t.TapahtumaTeksti);
            continue;
        }
        Sijoitus s {t.TapahtumaTeksti, aikataulunYla + (t.Alkuhetki - ensimmainen) * rivi, false, {}};
        if (s.perusviiva >= aikataulunAlaviiva) {
            s.alla = alla = true;
            s.rivit = platform::painting::wrappedLines(s.teksti, fontti, g.device(), allaLeveys * m.sy);
        }
        sijoitukset.append(s);
    }
    sijoitaAlle(sijoitukset, mitat.ascent() / m.sy, mitat.descent() / m.sy, m.sy);

    g.setFont(fontti);
    piirraAamu(g, m, aamu, aamunX);
    for (const Sijoitus &s : std::as_const(sijoitukset)) {
        const auto [yla, ala] = kaista(s.perusviiva);
        const double laatikonYla = std::max(s.perusviiva - tapahtumanKoko, yla);
        const double laatikonAla = std::min(s.perusviiva - tapahtumanKoko + rivi, ala);
        if (laatikonAla > laatikonYla) {
            g.fillRect(QRectF(m.x(tapahtumienX), m.y(laatikonYla), tapahtumienLeveys * m.sx, (laatikonAla - laatikonYla) * m.sy), Qt::white);
        }
        if (!s.alla) {
            platform::painting::drawWrappedText(g, s.teksti, m.x(tapahtumienX), m.y(s.perusviiva), tapahtumienLeveys * m.sy);
            continue;
        }
        // In the notes area the lines end above the bottom rule.
        const double y = m.y(s.perusviiva);
        piirraRivit(g, s.rivit, mahtuvat(s.rivit, y, m.y(alaviiva - 1), mitat.descent()), m.x(tapahtumienX), y, allaLeveys * m.sy);
    }
    return alla;
}

} // namespace

double Anna_alkamisTaiKestoAikaJatkumosta(QStringView aikavali, bool kesto)
{
    const QList<QStringView> osat = aikavali.split(u'\u2013');
    if (osat.size() < 2) {
        return 0;
    }
    const QStringView loppuTeksti = osat.at(1) == u"00:00" ? QStringView(u"23:59") : osat.at(1);
    const double alku = tunteina(osat.at(0));
    return kesto ? tunteina(loppuTeksti) - alku : alku;
}

QList<RVAtapahtumaluokka> tapahtumat(const QString &nayttoteksti, bool naytaAjat, bool kuvaus)
{
    QList<RVAtapahtumaluokka> tulos;
    if (nayttoteksti.isEmpty()) {
        return tulos;
    }
    const QVariant valkoinen = QColor(Qt::white);
    const QStringList rivit = nayttoteksti.split(u'\n');
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const QString &rivi = rivit.at(i);
        if (rivi.isEmpty()) {
            if (i + 1 < rivit.size()) {
                tulos.append(tietue(u" "_s, valkoinen, naytaAjat, kuvaus));
            }
            continue;
        }
        const QStringList osat = rivi.split(u'\t');
        const QVariant vari = osat.size() > 1 ? QVariant(osat.at(1)) : valkoinen;
        tulos.append(tietue(osat.at(0), vari, naytaAjat, kuvaus));
    }
    return tulos;
}

bool OnkoSamaPaiva(const std::optional<platform::Date> &a, const std::optional<platform::Date> &b)
{
    return a && b && a->year() == b->year() && a->month() == b->month() && a->day() == b->day();
}

QList<ToDoItem> paivanTehtavat(const QList<ToDoItem> &tehtavat, const platform::Date &paiva)
{
    QList<ToDoItem> tulos;
    std::copy_if(tehtavat.begin(), tehtavat.end(), std::back_inserter(tulos), [&](const ToDoItem &t) {
        return !t.Valmis && (OnkoSamaPaiva(t.deadline, paiva) || OnkoSamaPaiva(t.paivittaistapahtumiin, paiva));
    });
    return tulos;
}

QString HaeTehtavalistaltaPaivanTehtavat(const QList<ToDoItem> &tehtavat, const platform::Date &paiva)
{
    QStringList rivit;
    for (const ToDoItem &t : paivanTehtavat(tehtavat, paiva)) {
        rivit.append(u"\u2022 "_s + t.Nimi + u' ' + t.Sisalto + (OnkoSamaPaiva(t.deadline, paiva) ? u" (DL)"_s : QString()));
    }
    return rivit.join(u'\n');
}

QString otsikko(const platform::Date &paiva)
{
    QString teksti = viikkokalenteri::paivaysSanoin(paiva).toUpper();
    const qsizetype valilyonti = teksti.indexOf(u' ');
    if (valilyonti >= 0) {
        teksti.replace(valilyonti, 1, u"     "_s);
    }
    return teksti;
}

qint64 paivienMaara(QStringView teksti)
{
    qsizetype i = 0;
    while (i < teksti.size() && teksti.at(i).isSpace()) {
        ++i;
    }
    const bool miinus = i < teksti.size() && teksti.at(i) == u'-';
    if (i < teksti.size() && (teksti.at(i) == u'-' || teksti.at(i) == u'+')) {
        ++i;
    }
    qint64 arvo = 0;
    for (; i < teksti.size() && teksti.at(i).isDigit(); ++i) {
        // Further digits can only make it larger than the cap.
        arvo = std::min(arvo * 10 + teksti.at(i).digitValue(), suurinPaivienMaara + 1);
    }
    return miinus ? -arvo : std::min(arvo, suurinPaivienMaara);
}

qint64 neljanSivunMaara(qint64 paivia)
{
    if (paivia <= 0) {
        return 4;
    }
    return (std::min(paivia, suurinPaivienMaara) + 3) / 4 * 4;
}

qint64 kuudenSivunMaara(QStringView teksti)
{
    if (teksti.isEmpty()) {
        return 6;
    }
    const qint64 m = paivienMaara(teksti);
    if (m % 6 == 0) {
        return std::max<qint64>(m, 0);
    }
    return m < 6 ? 6 : (m + 5) / 6 * 6;
}

QList<platform::Date> neljanSivunJarjestys(const platform::Date &alku, qint64 paivia)
{
    QList<platform::Date> tulos;
    for (qint64 d = 0; d + 4 <= paivia; d += 4) {
        for (const qint64 siirto : {0, 2, 3, 1}) {
            platform::Date p = alku;
            p.addDays(d + siirto);
            tulos.append(p);
        }
    }
    return tulos;
}

KuudenArkki kuudenArkki(const platform::Date &alku, qint64 arkki)
{
    const auto paiva = [&](qint64 siirto) {
        platform::Date p = alku;
        p.addDays(6 * arkki + siirto);
        return p;
    };
    return {{paiva(0), paiva(2), paiva(4)}, {paiva(5), paiva(3), paiva(1)}};
}

std::optional<Pienennys> pienennys(qint64 valinta)
{
    switch (valinta) {
    case 1:
        return Pienennys {2.0792, {0.116498, 0.37239, 0.6276094}, 0.26};
    case 2:
        return Pienennys {1.833, {0.09124579, 0.363973, 0.6367}, 0.1976};
    case 3:
        return Pienennys {1.623, {0.038047, 0.3461279, 0.653872}, 0.1014};
    default:
        return std::nullopt;
    }
}

QColor viivanVari(qint64 valinta)
{
    static constexpr std::array<QRgb, 8> varit = {0x0092D1, 0xCC006A, 0xD4C51A, 0xFF0000, 0x00FF00, 0x0000FF, 0x6C6C6C, 0x000000};
    return QColor::fromRgb(varit[valinta >= 0 && valinta < 8 ? std::size_t(valinta) : 0]);
}

void piirra(QPainter &g, const Mitat &m, double kynaMitta, const Sisalto &sisalto, const Asetukset &asetukset)
{
    using platform::painting::drawText;
    using platform::painting::drawWrappedText;
    const qint64 tunteja = std::max<qint64>(asetukset.tunteja, 1);
    const qint64 ensimmainen = asetukset.ensimmainenTunti;
    const double rivi = aikataulunKorkeus / double(tunteja);
    g.save();
    if (asetukset.kehys) {
        g.setPen(QPen(viivanVari(0), 0.1 * kynaMitta));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(m.piste(1, 1), QSizeF(420 * m.sx, 594 * m.sy)));
    }
    QPen kyna(asetukset.viiva, 0.5 * kynaMitta);
    kyna.setCapStyle(Qt::FlatCap);
    g.setPen(kyna);
    static constexpr std::array<std::array<double, 4>, 6> viivat = {{
        {viivojenAlku, otsikonViiva, viivojenLoppu, otsikonViiva},
        {viivojenAlku, aikataulunYlaviiva, viivojenLoppu, aikataulunYlaviiva},
        {262, aikataulunYlaviiva, 262, aikataulunAlaviiva},
        {viivojenAlku, aikataulunAlaviiva, viivojenLoppu, aikataulunAlaviiva},
        {viivojenAlku, muistiinpanojenYlaviiva, viivojenLoppu, muistiinpanojenYlaviiva},
        {viivojenAlku, alaviiva, viivojenLoppu, alaviiva},
    }};
    for (const auto &v : viivat) {
        g.drawLine(m.piste(v[0], v[1]), m.piste(v[2], v[3]));
    }
    g.setFont(platform::painting::namedFont(u"PT Sans Narrow Bold"_s, 11 * m.sy));
    for (qint64 j = 1; j <= tunteja; ++j) {
        const qint64 tunti = ensimmainen + j - 1;
        drawText(g, (tunti < 10 ? u"  "_s : QString()) + QString::number(tunti), m.x(270), m.y(aikataulunYla + double(j - 1) * rivi));
    }
    g.setPen(Qt::black);
    drawText(g, sisalto.otsikko, m.x(36), m.y(26));
    drawText(g, text::t(u"globaalitTermit.kTehtavat").toUpper(), m.x(36), m.y(60));
    const QString aikataulu = text::t(u"globaalitTermit.kAikataulu").toUpper();
    drawText(g, aikataulu, m.x(270), m.y(60));
    // The events before the first hour stand right of the schedule's title, 4 points from it.
    const double aamunX = std::max(tapahtumienX, 270 + platform::painting::textWidth(g, aikataulu) / m.sx + 4);
    drawText(g, text::t(u"globaalitTermit.kMuistiinpanot").toUpper(), m.x(36), m.y(484));
    g.setFont(platform::painting::namedFont(u"PT Sans Narrow Regular"_s, 9 * m.sy));
    drawWrappedText(g, sisalto.tehtavat, m.x(36), m.y(78), 224 * m.sy);

    const bool alla = piirraKellotetut(g, m, sisalto.tapahtumat, double(ensimmainen), rivi, aamunX);
    QStringList muistiinpanot;
    for (const RVAtapahtumaluokka &t : sisalto.tapahtumat) {
        if (!t.KellotettuTapahtuma) {
            muistiinpanot.append(t.TapahtumaTeksti);
        }
    }
    // Beside events in the notes area the notes end 4 points before them.
    piirraMuistiinpanot(g, m, muistiinpanot, alla ? tapahtumienX - 36 - 4 : muistiinpanojenLeveys);
    g.restore();
}

void piirraViitemerkit(QPainter &g, const Mitat &m)
{
    g.save();
    g.setPen(QPen(viivanVari(0), 0.2 * m.sx));
    g.setBrush(Qt::NoBrush);
    QFont fontti = g.font();
    fontti.setPixelSize(std::max(1, int(std::lround(9 * m.sy))));
    g.setFont(fontti);
    struct Merkki {
        QRect ruutu;
        const char16_t *nimi;
    };
    static constexpr std::array<Merkki, 3> merkit = {{{{10, 10, 100, 100}, u"100"}, {{170, 60, 50, 50}, u"50"}, {{270, 100, 10, 10}, u"10"}}};
    // The squares keep their sizes in dots and the labels theirs in points, so on a fine printer
    // a label would rise into the squares and run into the next label: the labels then stand
    // lower, each from its square's left edge, one that would meet another a line further down.
    const QFontMetricsF mitat(fontti, g.device());
    const double vali = m.sx;
    const double perusviiva = std::max(150.0, 110 + vali + mitat.ascent());
    std::vector<double> rivienLoput;
    g.translate(m.L, m.T);
    for (const Merkki &merkki : merkit) {
        g.drawRect(merkki.ruutu);
        const QString nimi = QString::fromUtf16(merkki.nimi);
        const double x = merkki.ruutu.left();
        const auto vapaa = std::find_if(rivienLoput.begin(), rivienLoput.end(), [&](double loppu) {
            return loppu + vali <= x;
        });
        const std::size_t rivi = std::size_t(vapaa - rivienLoput.begin());
        if (vapaa == rivienLoput.end()) {
            rivienLoput.push_back(0);
        }
        rivienLoput[rivi] = x + platform::painting::textWidth(g, nimi);
        platform::painting::drawText(g, nimi, x, perusviiva + double(rivi) * mitat.lineSpacing());
    }
    g.restore();
}

} // namespace paivasivu
