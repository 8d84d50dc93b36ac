/*
 * Paints one month as a grid of six week rows with a title, weekday names and week numbers, and
 * tells its host where an ordinary click was released. The day cells and week numbers come from
 * malli, which is filled before a repaint is asked for; painting then works out sizes from the
 * current widget size and draws grounds first, text last. The drawing steps share one
 * Piirtoalusta, whose font and colour settings carry over from step to step, so their order
 * matters. An ordinary click goes out as a bare point, while a context click only stores the
 * cell's day in hakupaiva.
 */
#include "paivanhakukalenteri.h"

#include "almanac/viikkokalenteri.h"
#include "canvases/piirtoalusta.h"
#include "text/catalog.h"
#include "ui/paper.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace
{
// The picked day's (or today's) ground.
const QColor korostus(170, 170, 170);

QString nimi(const QStringList &nimet, int i)
{
    // value() gives an empty string for an index outside the list, so a short or missing name list
    // leaves a blank instead of failing. Callers count from 1 (Monday is 1, and months go by their
    // number), so entry 0 is not used for a name.
    return nimet.value(i);
}

// The secondary button, or Control-click as the other platform's users make it.
bool kontekstiklikkaus(const QMouseEvent *event)
{
    return event->button() == Qt::RightButton || (event->button() == Qt::LeftButton && (event->modifiers() & Qt::MetaModifier));
}
} // namespace

PaivanhakuKalenteriCanvas::PaivanhakuKalenteriCanvas(QWidget *parent)
    : QWidget(parent)
{
    // Clicking the grid leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    kaytaLiittymaa();
    viikonpaivat = text::list(u"globaalitTermit.Maanantai_Tiistai_Keski");
    lviikonpaivat = text::list(u"globaalitTermit.Ma_Ti_Ke_To_Pe_La_Su_3");
    kuukausinimet = text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maali");
    asetaOletukset();
    LaskePaivaMatriisi();
}

// Font names and sizes are filled in only while empty or zero, so values set earlier survive a
// call. The colours, the margin, the bold and italic flags and the two ground switches are
// overwritten each time.
void PaivanhakuKalenteriCanvas::asetaOletukset()
{
    linjavari = QColor(0, 0, 0);
    ohutLinjavari = QColor(188, 188, 188);
    arkivari = QColor(0, 0, 0);
    lauvari = QColor(0, 0, 169);
    sunvari = QColor(169, 0, 0);
    toisenkuunlauvari = QColor(82, 79, 128);
    toisenKuunPaivaVari = QColor(126, 126, 126);
    toisenkuunsunvari = QColor(169, 112, 116);
    taulukonPohjaVari = viikkonumeroidenPohjaVari = viikonpaivanNimienPohjavari = QColor(255, 255, 255);
    if (kalenteriotsikkofontti.isEmpty()) {
        kalenteriotsikkofontti = u"Helvetica"_s;
    }
    if (kalenteriotsikkofontinkoko == 0) {
        kalenteriotsikkofontinkoko = 30;
    }
    if (viikonpaivanfontinkoko == 0) {
        viikonpaivanfontinkoko = 12;
    }
    viikonpaivanfontinbold = true;
    if (viikonpaivanfontti.isEmpty()) {
        viikonpaivanfontti = u"Helvetica"_s;
    }
    marginaali = 5;
    viikkonumeroItalic = true;
    naytaViikkoNimienPohjaVari = false;
    naytaViikkonumeroidenPohjaVari = false;
}

int PaivanhakuKalenteriCanvas::vuosi() const
{
    return malli.kalenterinPaivays.year();
}

int PaivanhakuKalenteriCanvas::kuukausi() const
{
    return malli.kalenterinPaivays.month();
}

void PaivanhakuKalenteriCanvas::LaskePaivaMatriisi()
{
    // The diary's grid marks no days: only the Saturday and Sunday columns are coloured.
    malli.taytaPaivaMatriisi();
    // Only schedules a paint, so the matrix filled above is complete by the time the cells are
    // drawn.
    update();
}

QString PaivanhakuKalenteriCanvas::luettavaNimi() const
{
    return nimi(kuukausinimet, kuukausi()) + u' ' + QString::number(vuosi());
}

QString PaivanhakuKalenteriCanvas::luettavaKuvaus() const
{
    // Falls back to today when no day is picked, the same choice PiirraGridi makes for the
    // highlighted cell, so the description and the picture agree.
    return viikkokalenteri::gPalautaPitkaPaivays(klikattupaiva ? *klikattupaiva : platform::Date::now(), true, true);
}

void PaivanhakuKalenteriCanvas::paintEvent(QPaintEvent *)
{
    ilmoitaMuutoksesta(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Its colours are fixed, black for the most: on a dark desktop the grid stands on paper.
    paper::spreadUnder(p, rect());
    Piirtoalusta g(p);
    PiirraGridi(g);
}

void PaivanhakuKalenteriCanvas::PiirraGridi(Piirtoalusta &g)
{
    const KuukausiGeometria k = KuukausiGeometria::koolle(size());
    const double W = k.gw;
    const double H = k.gh;
    const double S = k.skaalattuFontinKoko();
    const double koko = skaalaaFontinKoko ? S : viikonpaivanfontinkoko;

    g.asetaFontti(viikonpaivanfontti);
    g.asetaKoko(koko);
    g.asetaLihavoitu(viikonpaivanfontinbold);
    // Measured with the weekday font, size and weight just set, so those calls must come first.
    // One full weekday name, entry 3, decides for the whole grid: if it is wider than a column,
    // the short names, thin lines and centred day numbers are used.
    const bool kapea = int(g.stringWidth(nimi(viikonpaivat, 3))) > k.cw;
    // Rewritten at each paint, so the title size set in asetaOletukset does not outlast the first
    // one.
    kalenteriotsikkofontinkoko = kapea ? 14 : 30;

    if (naytaKokoPohjanVari) {
        g.asetaVari(kokoPohjanVari);
        g.fillRect(0, 0, width(), height());
    }

    g.asetaVari(arkivari);
    g.asetaFontti(kalenteriotsikkofontti);
    g.asetaKoko(skaalaaFontinKoko ? S : kalenteriotsikkofontinkoko);
    g.asetaLihavoitu(true);
    if (korostaKuluvanKuunOtsikko) {
        g.asetaKursiivi(malli.otsikkoTekstiKursiivi);
    }
    const QString otsikko = nimi(kuukausinimet, kuukausi()) + u"  "_s + QString::number(vuosi());
    const int tw = int(g.stringWidth(otsikko));
    // Centred over the day columns, not the whole width: with W 800 the middle is 50 + 400 = 450,
    // halfway between 100 and 800, leaving out the week number column.
    g.drawString(otsikko, W / 16 + W / 2 - tw / 2.0, H / 8 - H / 32);
    // piirraViikonpaivat does not set the slant itself, so an italic title would otherwise carry
    // over into the weekday names.
    g.asetaKursiivi(false);

    piirraTaustat(g, kapea);
    piirraViikonpaivat(g, kapea, koko);
    // Read once for all six rows, so a paint running over midnight cannot highlight two different
    // days.
    const platform::Date viite = klikattupaiva ? *klikattupaiva : platform::Date::now();
    for (int r = 2; r <= 7; ++r) {
        piirraViikkorivi(g, r, kapea, koko, viite);
    }
}

void PaivanhakuKalenteriCanvas::piirraTaustat(Piirtoalusta &g, bool kapea)
{
    const KuukausiGeometria k = KuukausiGeometria::koolle(size());
    const double cw = k.cw;
    const double rh = k.ch;
    if (naytaViikkonumeroidenPohjaVari) {
        g.asetaVari(viikkonumeroidenPohjaVari);
        g.fillRect(0, rh + 1, cw + 1, 7 * rh + 1);
    }
    if (naytaViikkoNimienPohjaVari) {
        g.asetaVari(viikonpaivanNimienPohjavari);
        g.fillRect(cw + 1, rh + 1, 7 * cw + 1, rh + 1);
    }
    if (naytaKalenteriPaivienPohjaVari) {
        g.asetaVari(taulukonPohjaVari);
        g.fillRect(cw + 1, 2 * rh + 1, 7 * cw + 1, 6 * rh + 1);
    }
    if (naytaLinjat) {
        g.asetaVari(kapea ? ohutLinjavari : linjavari);
        // Eight lines each way enclose seven columns and seven rows: the weekday names and six
        // weeks. They start at cw and rh, which leaves the title and the week numbers outside the
        // ruled area.
        for (int i = 1; i <= 8; ++i) {
            g.drawLine(cw * i, rh, cw * i, k.gh);
        }
        for (int i = 1; i <= 8; ++i) {
            g.drawLine(cw, rh * i, k.gw, rh * i);
        }
    }
}

void PaivanhakuKalenteriCanvas::piirraViikonpaivat(Piirtoalusta &g, bool kapea, double koko)
{
    const KuukausiGeometria k = KuukausiGeometria::koolle(size());
    g.asetaFontti(viikonpaivanfontti);
    g.asetaKoko(koko);
    g.asetaLihavoitu(viikonpaivanfontinbold);
    for (int i = 1; i <= 7; ++i) {
        g.asetaVari(i == 6 ? lauvari : i == 7 ? sunvari : arkivari);
        const QString teksti = nimi(kapea ? lviikonpaivat : viikonpaivat, i);
        const int nw = int(g.stringWidth(teksti));
        g.drawString(teksti, k.cw * i + k.gw / 16.0 - nw / 2.0, 2 * k.ch - k.ch / 4);
    }
    // The week rows set neither font family nor weight; they rely on the family chosen above and
    // on bold being off here.
    g.asetaLihavoitu(false);
}

void PaivanhakuKalenteriCanvas::piirraViikkorivi(Piirtoalusta &g, int r, bool kapea, double koko, const platform::Date &viite)
{
    const KuukausiGeometria k = KuukausiGeometria::koolle(size());
    const double cw = k.cw;
    const double rh = k.ch;
    const double H = k.gh;
    for (int c = 1; c <= 7; ++c) {
        const int v = malli.solunPaiva(c, r);
        // Sundays, and a day a caller marked a holiday itself.
        const bool pyha = c == 7 || malli.onArkipyha(c, r);
        // A holiday is tested before Saturday, so a Saturday marked as one takes the Sunday
        // colour. Days of the neighbouring months go through the same choice with their paler set.
        const QColor vari = malli.solunLaji(c, r) != KuukausiSolu::KuluvaKuukausi ? (pyha ? toisenkuunsunvari
                                    : c == 6                                              ? toisenkuunlauvari
                                                                                          : toisenKuunPaivaVari)
                                                                                  : (pyha          ? sunvari
                                                                                          : c == 6 ? lauvari
                                                                                                   : arkivari);
        // The cell's own month and year are compared too, because a day number can occur twice in
        // one grid, for example a 1 in the shown month and another in the days after it.
        if (v == viite.day() && viite.month() == malli.solunKuukausi(c, r) && viite.year() == malli.solunVuosi(c, r)) {
            g.asetaVari(korostus);
            // Inset by a pixel so that the grid lines, already drawn, stay visible; filled before
            // the number so that it does not cover it.
            g.fillRect(cw * c + 1, rh * r + 1, cw - 1, rh - 1);
        }
        g.asetaVari(vari);
        g.asetaKoko(koko);
        const QString luku = QString::number(v);
        if (kapea) {
            const int tw = int(g.stringWidth(luku));
            const int th = int(g.stringHeight(luku));
            g.drawString(luku, cw * c + cw / 2 - tw / 2.0, rh * r + (rh - H / 32) / 2 + th / 2.0);
        } else {
            // Day names are never filled in this picker, so none is drawn under the number.
            g.drawString(luku, cw * c + marginaali, rh * r + marginaali + g.koko());
        }
    }

    // The week number, right-aligned in column 0.
    const double o = skaalaaFontinKoko ? 0 : kapea ? -5 : 20;
    g.asetaKoko(skaalaaFontinKoko ? k.skaalattuFontinKoko() : kapea ? viikonpaivanfontinkoko : 1.8 * viikonpaivanfontinkoko);
    g.asetaVari(arkivari);
    g.asetaKursiivi(viikkonumeroItalic);
    // Rows 2 to 7 map to entries 0 to 5, so r must stay in that range.
    const QString numero = QString::number(malli.viikkonumerot[std::size_t(r - 2)]);
    const int tw = int(g.stringWidth(numero));
    const int th = int(g.stringHeight(numero));
    // Right edge moved by o: with cw 100, margin 5 and a number 24 wide, a wide grid starts it at
    // 100 - 10 - 24 - 20 = 46, a narrow one at 71.
    g.drawString(numero, cw - 2 * marginaali - tw - o, rh * r + (rh - H / 32) / 2 + th / 2.0);
    // Without this the next row's day numbers would be italic as well.
    g.asetaKursiivi(false);
    g.asetaKoko(viikonpaivanfontinkoko);
}

void PaivanhakuKalenteriCanvas::mousePressEvent(QMouseEvent *event)
{
    const bool konteksti = kontekstiklikkaus(event);
    if (konteksti && event->button() == Qt::LeftButton) {
        // Control-click stands for the right button: it only remembers the day, as the menu does.
        if (const std::optional<QPoint> solu = kuukausiSoluPisteessa(event->position(), size())) {
            // A press outside the cells keeps the day remembered earlier.
            hakupaiva = malli.solunPaivays(solu->x(), solu->y());
        }
    }
    // An ignored press sends no release to the host.
    event->setAccepted(!konteksti);
}

void PaivanhakuKalenteriCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (!kontekstiklikkaus(event)) {
        // The point is in this widget's coordinates, rounded to whole pixels; no day is looked up
        // here, so the receiver has to find the cell.
        Q_EMIT vapautettu(event->position().toPoint());
    }
}

void PaivanhakuKalenteriCanvas::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu offers nothing; only the cell's day is kept.
    if (const std::optional<QPoint> solu = kuukausiSoluPisteessa(event->pos(), size())) {
        hakupaiva = malli.solunPaivays(solu->x(), solu->y());
    }
    // Accepting keeps the event from going on to the parent widget, which could otherwise open a
    // menu of its own.
    event->accept();
}
