#include "kuukausiaukeama.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/viikkonumerointi.h"
#include "canvases/kuunvaihekuva.h"
#include "canvases/kuvaarkki.h"
#include "platform/date.h"
#include "platform/painting.h"
#include "printing/viikkoaukeama.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QPainter>
#include <QStringList>

#include <array>
#include <cmath>
#include <optional>

using platform::Date;

namespace kuukausiaukeama
{
namespace
{

const QString kirjasin = QStringLiteral("PT Sans Narrow Bold");

// The grid: six rows of 70 points from y 120, columns of 87 points, Monday to Wednesday on the
// back page and Thursday to Sunday on the front page; the fold runs between x 370 and 472.
constexpr double gridYla = 120;
constexpr double rivinKorkeus = 70;
constexpr double sarakkeenLeveys = 87;
constexpr std::array<double, 7> sarakkeet = {109, 196, 283, 472, 559, 646, 733};
constexpr std::array<double, 4> vasemmatPystyt = {109, 196, 283, 370};
constexpr std::array<double, 5> oikeatPystyt = {472, 559, 646, 733, 820};

// A cell's small texts: the first event line 19.2 points below the row's top (1.6 times the
// 12-point heading size), the lines 5.5 points apart, the tenth the lowest; a point of room
// before the moon-phase sign and the cell's right line.
constexpr double tapahtumienYla = 19.2;
constexpr double tapahtumavali = 5.5;
constexpr double alinTapahtuma = tapahtumienYla + 9 * tapahtumavali;
constexpr double vali = 1;

const QColor viivanVari(0, 146, 209);
const QColor musta(0, 0, 0);

// A day's colour by its weekday column (0 Monday … 6 Sunday); `numero` tells the day numbers and
// names from the headings, which differ on Sundays in grey mode.
QColor paivanVari(int sarake, bool harmaa, bool numero)
{
    if (harmaa) {
        return sarake == 6 && numero ? QColor(83, 83, 83) : QColor(108, 108, 108);
    }
    if (sarake == 5) {
        return {0, 69, 123};
    }
    if (sarake == 6) {
        return {182, 15, 32};
    }
    return musta;
}

void asetaKoko(QPainter &g, const Mitat &m, double pisteet)
{
    g.setFont(platform::painting::namedFont(kirjasin, pisteet * m.sy));
}

void piirraRuudukko(QPainter &g, const Mitat &m)
{
    g.setPen(QPen(viivanVari, 0.2 * (m.sx + m.sy) / 2));
    for (int r = 0; r <= 6; ++r) {
        const double y = gridYla + rivinKorkeus * r;
        g.drawLine(m.piste(109, y), m.piste(370, y));
        g.drawLine(m.piste(472, y), m.piste(820, y));
    }
    for (const double x : vasemmatPystyt) {
        g.drawLine(m.piste(x, 120), m.piste(x, 540));
    }
    for (const double x : oikeatPystyt) {
        g.drawLine(m.piste(x, 120), m.piste(x, 540));
    }
}

void piirraOtsikot(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app)
{
    const QString nimet = text::t(u"SkaalausJaRajausKangas.Kieliversio") == u"Suomi"
        ? QStringLiteral("Maanantai Tiistai Keskiviikko Torstai Perjantai Lauantai Sunnuntai")
        : QStringLiteral("Monday Tuesday Wednesday Thursday Friday Saturday Sunday");
    const QStringList paivat = nimet.split(u' ');
    asetaKoko(g, m, 12);
    for (int d = 0; d < 7; ++d) {
        g.setPen(paivanVari(d, app.PPA5KKharmaa, false));
        const QString nimi = paivat.value(d).toUpper();
        platform::painting::drawText(g, nimi, m.x(sarakkeet[std::size_t(d)] + 43.5) - platform::painting::textWidth(g, nimi) / 2, m.y(115));
    }

    g.setPen(musta);
    asetaKoko(g, m, 16);
    const QStringList kuukaudet = text::t(u"SkaalausJaRajausKangas.Kuukausirimpsu").split(u',');
    const QString otsikko = (kuukaudet.value(tiedot.kysyttyKuukausi - 1) + u' ' + QString::number(tiedot.kysyttyvuosi)).toUpper();
    const double w = platform::painting::textWidth(g, otsikko);
    // The title's centre is the one horizontal place scaled with the vertical factor.
    const double puolet = 840 * m.sy + m.L;
    platform::painting::drawText(g, otsikko, puolet / 4 - w / 2, m.y(70));
    if (app.PPA5KKvuosiJaKuukausiMolemmille) {
        platform::painting::drawText(g, otsikko, 3 * puolet / 4 - w / 2, m.y(70));
    }
}

void piirraViikkonumerot(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app)
{
    asetaKoko(g, m, 8);
    g.setPen(viivanVari);
    for (int r = 0; r < 6; ++r) {
        Date paiva(tiedot.kysyttyvuosi, tiedot.kysyttyKuukausi, 1);
        paiva.addDays(7 * r);
        const QString numero = QString::number(viikkonumerointi::mikaViikkoNumero(paiva.shortDate()));
        const double w = platform::painting::textWidth(g, numero);
        const double y = m.y(gridYla + rivinKorkeus * r + 35 + 4);
        platform::painting::drawText(g, numero, m.x(100) - w, y);
        if (app.PPA5KKviikkonumerotMolemmille) {
            platform::painting::drawText(g, numero, m.x(470) - w, y);
        }
    }
}

// Draws the day's moon-phase sign, if it has one, and gives where the sign begins.
std::optional<double> piirraKuu(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app, int paiva, double x0, double y0)
{
    const QString sql = QStringLiteral("%1-%2-%3")
                            .arg(tiedot.kysyttyvuosi, 4, 10, QLatin1Char('0'))
                            .arg(tiedot.kysyttyKuukausi, 2, 10, QLatin1Char('0'))
                            .arg(paiva, 2, 10, QLatin1Char('0'));
    const QString vaihe = KuunVaiheModuli::PalautaKuunVaihe(sql);
    if (vaihe.isEmpty()) {
        return std::nullopt;
    }
    // The offset is scaled with the vertical factor, as the day name's is.
    const double x = x0 + 70 * m.sy;
    if (app.HarmaaKuuntila) {
        kuunvaihekuva::piirra(g, vaihe.toInt(), x, y0, kuunvaihekuva::koko(8 * m.sy), QColor(34, 34, 34));
    } else {
        platform::painting::drawText(g, kuunvaihekuva::emoji(vaihe.toInt()), x, y0);
    }
    return x;
}

// Draws the day's name from the number's baseline down, wrapped at the width, no line below the
// lowest baseline (the last one shown then ends in an ellipsis); gives the last line's baseline.
double piirraNimi(QPainter &g, const QString &nimi, double x, double y0, double leveys, double alin)
{
    const QList<platform::painting::WrappedLine> rivit = platform::painting::wrappedLines(nimi, g.font(), g.device(), leveys);
    double y = y0;
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        const bool viimeinen = i + 1 == rivit.size() || y + rivit.at(i).height > alin;
        QString teksti = rivit.at(i).text;
        if (viimeinen && i + 1 < rivit.size()) {
            teksti = platform::painting::condensed(g, teksti.trimmed() + u'\u2026', leveys);
        }
        platform::painting::drawText(g, teksti, x, y);
        if (viimeinen) {
            break;
        }
        y += rivit.at(i).height;
    }
    return y;
}

// Draws the day's event lines from the baseline `yla` down, each wrapped at 80 points, one line
// a step of 5.5 points; a display line without a bullet keeps its step blank. No line goes below
// the lowest baseline: where some do not fit, a "+" stands left of the last one shown.
void piirraTapahtumat(QPainter &g, const Mitat &m, const QString &tapahtumat, double x0, double yla, double alin)
{
    g.setPen(musta);
    if (tapahtumat.isEmpty()) {
        return;
    }
    asetaKoko(g, m, 6);
    QStringList rivit;
    for (const QString &rivi : tapahtumat.split(u'\n')) {
        const QString nimio = tapahtumanNimio(rivi);
        if (nimio.isEmpty()) {
            rivit.append(QString());
            continue;
        }
        for (const platform::painting::WrappedLine &osa : platform::painting::wrappedLines(nimio, g.font(), g.device(), 80 * m.sx)) {
            rivit.append(osa.text);
        }
    }
    const double askel = tapahtumavali * m.sy;
    // A hair's room for the rounding of the lowest step.
    const qsizetype mahtuu = yla > alin ? 0 : qsizetype(std::floor((alin - yla) / askel + 1e-6)) + 1;
    for (qsizetype j = 0; j < rivit.size() && j < mahtuu; ++j) {
        const double y = yla + askel * double(j);
        if (j == mahtuu - 1 && rivit.size() > mahtuu) {
            platform::painting::drawText(g, QStringLiteral("+"), x0 - 5 * m.sx, y);
        }
        platform::painting::drawText(g, rivit.at(j), x0, y);
    }
}

void piirraPaivat(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app)
{
    const int ensimmainen = annaykkospaivankohta(tiedot.kysyttyKuukausi, tiedot.kysyttyvuosi);
    const int viimeinen = annaviimeisenpaivanluku(tiedot.kysyttyKuukausi, tiedot.kysyttyvuosi);
    const std::size_t kk = std::size_t(qBound(0, tiedot.kysyttyKuukausi, 12));
    int paiva = 0;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            if ((r == 0 && c < ensimmainen) || paiva >= viimeinen) {
                continue;
            }
            ++paiva;
            const double rivinYla = gridYla + rivinKorkeus * r;
            const double x0 = m.x(sarakkeet[std::size_t(c)] + 6);
            const double y0 = m.y(rivinYla + 12);
            const QColor vari = paivanVari(c, app.PPA5KKharmaa, true);
            asetaKoko(g, m, 8);
            g.setPen(vari);
            platform::painting::drawText(g, QString::number(paiva), x0, y0);
            // The name ends before the moon-phase sign and inside the cell.
            double nimenLoppu = m.x(sarakkeet[std::size_t(c)] + sarakkeenLeveys - vali);
            if (app.naytaKuunVaiheKalentereissa) {
                if (const auto kuu = piirraKuu(g, m, tiedot, app, paiva, x0, y0)) {
                    nimenLoppu = std::min(nimenLoppu, *kuu - vali * m.sx);
                }
            }
            const double alin = m.y(rivinYla + alinTapahtuma);
            double tapahtumienAlku = m.y(rivinYla + tapahtumienYla);
            const QString &nimi = tiedot.paivanNimi[kk][std::size_t(paiva)];
            if (!nimi.isEmpty()) {
                asetaKoko(g, m, 6);
                g.setPen(vari);
                // The name's offset and width are scaled with the vertical factor.
                const double x = x0 + 12 * m.sy;
                const double viimeinen = piirraNimi(g, nimi, x, y0, std::min(70 * m.sy, nimenLoppu - x), alin);
                // A name of several lines moves the events down, as far below its last line as
                // the first event stands below a name of one.
                tapahtumienAlku = std::max(tapahtumienAlku, viimeinen + (tapahtumienYla - 12) * m.sy);
            }
            piirraTapahtumat(g, m, tiedot.paivittaisTapahtumat[kk][std::size_t(paiva)], x0, tapahtumienAlku, alin);
        }
    }
}

} // namespace

Kuukausitiedot PaivitaPaivays(const App &app, const Date &paiva)
{
    Kuukausitiedot tiedot;
    tiedot.kysyttyKuukausi = paiva.month();
    tiedot.kysyttyvuosi = paiva.year();
    const juhlapaivasaannot::VuodenPaivat vuosi
        = juhlapaivasaannot::vuodenPaivat(tiedot.kysyttyvuosi, juhlapaivasaannot::Nimeaja::Kuvakalenteri, nimipaivatiedot::gjuhlapaivat());
    tiedot.paivanNimi = vuosi.paivanNimi;
    tiedot.arkipyhapaivat = vuosi.arkipyhapaivat;

    // 48 days from 6 days before the month's first, so that the weeks around the month have theirs.
    viikkoaukeama::merkitsePaivittaistapahtumat(tiedot.paivittaisTapahtumat, app, tiedot.kysyttyKuukausi, tiedot.kysyttyvuosi);
    return tiedot;
}

Kuukausitiedot PaivitaPaivays(const App &app, const QString &paivays)
{
    return PaivitaPaivays(app, platform::parseDate(paivays).value_or(Date::now()));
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
    case 2: {
        Date paiva(vuosi, 3, 1);
        paiva.addDays(-1);
        return paiva.day();
    }
    default:
        return 30;
    }
}

int annaykkospaivankohta(int kuukausi, int vuosi)
{
    // Weekday 1 is Sunday.
    return (Date(vuosi, kuukausi, 1).dayOfWeek() + 5) % 7;
}

void PiirraVasemmanSivunViivat(QPainter &g, const Mitat &m)
{
    QPen kyna = g.pen();
    kyna.setColor(viivanVari);
    g.setPen(kyna);
    for (int k = 1; k <= 29; ++k) {
        g.drawLine(m.piste(20, 38.0 * k), m.piste(370, 38.0 * k));
    }
}

QString tapahtumanNimio(const QString &rivi)
{
    const qsizetype luoti = rivi.indexOf(u'•');
    if (luoti < 0) {
        return {};
    }
    QString alku = rivi.left(luoti);
    const qsizetype viiva = alku.indexOf(u'–');
    if (viiva >= 0) {
        alku.truncate(viiva);
    }
    const qsizetype toinen = rivi.indexOf(u'•', luoti + 1);
    const QString loppu = toinen < 0 ? rivi.mid(luoti + 1) : rivi.mid(luoti + 1, toinen - luoti - 1);
    return alku + QStringLiteral(" •") + loppu;
}

void piirraKuvasivu(QPainter &g, const Mitat &m, const Kuvaarkki &arkki)
{
    for (const Kuva &kuva : std::as_const(arkki.KVJ)) {
        kuvaarkki::piirraKuva(g, *kuva, m.sx, m.sy);
    }
    const QList<QFont> fontit = kuvaarkki::laatikoidenFontit(arkki.Tekstilaatikot);
    for (qsizetype i = 0; i < arkki.Laatikot.size() && i < arkki.Tekstilaatikot.size(); ++i) {
        kuvaarkki::piirraTeksti(g, arkki.Tekstilaatikot.at(i), fontit.at(i), arkki.Laatikot.at(i), m.sx, m.sy);
    }
    if (!arkki.vasenSivuKaytossa()) {
        PiirraVasemmanSivunViivat(g, m);
    }
}

void piirraKuukausisivu(QPainter &g, const Mitat &m, const Kuukausitiedot &tiedot, const App &app)
{
    piirraRuudukko(g, m);
    piirraOtsikot(g, m, tiedot, app);
    piirraViikkonumerot(g, m, tiedot, app);
    piirraPaivat(g, m, tiedot, app);
}

} // namespace kuukausiaukeama
