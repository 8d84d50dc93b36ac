/*
 * Composes tray pictures as colour and mask pairs, and draws the program icon by a separate path
 * without a mask. paivaSivu starts from a white pair, lays in the page pictures, then adds texts,
 * marks and finally the update letter. The helpers put each text or mark into both images, because
 * one drawn in colour alone would stay hidden under a white mask. silmaKehys and paivitysKirjain
 * draw over a pair the caller supplies. For the program icon, piirraKuvake works in 128 units, and
 * kuvake and KuvakeMoottori scale the painter to the wanted size.
 */
#include "dockikoni.h"

#include "platform/painting.h"
#include "text/catalog.h"
#include "ui/pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

using namespace Qt::StringLiterals;

namespace dockikoni
{

namespace
{
const QColor punainen {0xFF, 0x0A, 0x0A}; // holidays and Sundays
const QColor sininen {0x0A, 0x0A, 0xFF}; // Saturdays
const QColor musta {0, 0, 0};
const QColor merkki {0xFF, 0x3C, 0x0A}; // marks of a day with events on the date page
const QColor silmaMerkki {0xCC, 0x6E, 0x00}; // the same marks on the eyes
const QColor silmaMerkinMaski {0x78, 0x78, 0x78}; // grey: the eyes' marks show in part
const QColor kirjaimenVari {0xFF, 0x00, 0x00};

void piirraKummallekin(Kuva &kuva, const QFont &fontti, const QColor &vari, const QColor &maskinVari, const QString &teksti, qreal x, qreal y)
{
    // The pairs hold pointers, so both images of the caller's pair are painted. Font and position
    // are shared, which keeps the mask's letters exactly over the coloured ones.
    for (auto [kohde, vari2] : {std::pair {&kuva.vari, vari}, std::pair {&kuva.maski, maskinVari}}) {
        QPainter p(kohde);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setFont(fontti);
        p.setPen(vari2);
        platform::painting::drawText(p, teksti, x, y);
    }
}

void ympyrat(QImage &kohde, const QColor &vari, const QRectF &a, const QRectF &b)
{
    QPainter p(&kohde);
    p.setRenderHint(QPainter::Antialiasing);
    // Without an outline, the circles stay within their given rectangles.
    p.setPen(Qt::NoPen);
    p.setBrush(vari);
    p.drawEllipse(a);
    p.drawEllipse(b);
}

// Draws the icon at any size asked for, and only when asked: the windows and the tray get an
// icon at once without start-up drawing one.
class KuvakeMoottori : public QIconEngine
{
public:
    void paint(QPainter *p, const QRect &alue, QIcon::Mode, QIcon::State) override
    {
        p->save();
        p->translate(alue.topLeft());
        // Each axis is scaled on its own, so the icon fills the area even when it isn't square: 64
        // × 32 gives factors 0.5 and 0.25.
        p->scale(alue.width() / qreal(koko), alue.height() / qreal(koko));
        piirraKuvake(*p);
        p->restore();
    }
    QPixmap pixmap(const QSize &koko2, QIcon::Mode, QIcon::State) override
    {
        // The shorter side sets a square picture, so 48 × 32 gives 32 × 32. The floor of 1 matters
        // because an empty image can't be painted on.
        return QPixmap::fromImage(kuvake(std::max(1, std::min(koko2.width(), koko2.height()))));
    }
    QIconEngine *clone() const override
    {
        return new KuvakeMoottori;
    }
};

void piirraKuva(QImage &kohde, const QImage &kuva)
{
    // A missing picture is skipped, leaving what the target already holds.
    if (kuva.isNull()) {
        return;
    }
    QPainter p(&kohde);
    p.drawImage(QPointF(0, 0), kuva);
}
} // namespace

Kuva uusiKuva()
{
    Kuva kuva {QImage(koko, koko, QImage::Format_ARGB32_Premultiplied), QImage(koko, koko, QImage::Format_ARGB32_Premultiplied)};
    kuva.vari.fill(Qt::white);
    kuva.maski.fill(Qt::white);
    return kuva;
}

QFont kirjasin(qreal koko, bool lihavoitu)
{
    // The page was laid out for Lucida Grande; the nearest free faces follow it.
    QFont fontti = platform::painting::pixelFont(QString(), koko, lihavoitu);
    fontti.setFamilies({u"Lucida Grande"_s, u"PT Sans"_s, u"DejaVu Sans"_s});
    return fontti;
}

Kuva paivaSivu(const Paiva &paiva, const QImage &pohja, const QImage &pohjanMaski)
{
    Kuva kuva = uusiKuva();
    piirraKuva(kuva.vari, pohja);
    piirraKuva(kuva.maski, pohjanMaski);

    // Month abbreviation, centred by its measured width.
    const QFont kuukaudenFontti = kirjasin(36);
    const QString kuukausi = text::listItem(u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", paiva.kuukausi);
    const qreal leveys = platform::painting::textWidth(kuukaudenFontti, kuukausi);
    // A text 70 pixels wide starts at 64 - 35 = 29. The month turns red only for a public holiday,
    // so on an ordinary Sunday it stays black above a red day.
    piirraKummallekin(kuva, kuukaudenFontti, paiva.pyha ? punainen : musta, musta, kuukausi, koko / 2.0 - leveys / 2.0, 58);

    // Day: a holiday wins over the Saturday's blue.
    QColor paivanVari = musta;
    if (paiva.viikonpaiva == 1 || paiva.pyha) {
        paivanVari = punainen;
    } else if (paiva.viikonpaiva == 7) {
        paivanVari = sininen;
    }
    // The day is not measured: a single digit starts at 48 and two digits at 24, which suits this
    // font size only.
    piirraKummallekin(kuva, kirjasin(64), paivanVari, musta, QString::number(paiva.paiva), paiva.paiva < 10 ? 48 : 24, 110);

    if (paiva.tapahtumia) {
        // The two rectangles mirror each other about the middle at 64: 5 to 25 on the left, 103 to
        // 123 on the right.
        const QRectF vasen(5, 55, 20, 20);
        const QRectF oikea(103, 55, 20, 20);
        ympyrat(kuva.vari, merkki, vasen, oikea);
        ympyrat(kuva.maski, musta, vasen, oikea);
    }
    // Drawn last, so that the page's texts and marks can't cover the letter.
    if (paiva.paivitysIkkunaAuki) {
        paivitysKirjain(kuva);
    }
    return kuva;
}

void silmaKehys(Kuva &kuva, const QImage &silmat, const QImage &silmienMaski, bool tapahtumia)
{
    // The pair is not cleared first; whatever the eyes pictures leave transparent keeps its
    // earlier content.
    piirraKuva(kuva.vari, silmat);
    piirraKuva(kuva.maski, silmienMaski);
    if (tapahtumia) {
        const QRectF vasen(33, 55, 15, 15);
        const QRectF oikea(80, 55, 15, 15);
        ympyrat(kuva.vari, silmaMerkki, vasen, oikea);
        ympyrat(kuva.maski, silmaMerkinMaski, vasen, oikea);
    }
}

void paivitysKirjain(Kuva &kuva)
{
    piirraKummallekin(kuva, kirjasin(124, true), kirjaimenVari, musta, text::t(u"globaalitTermit.P"), 26, 110);
}

void piirraKuvake(QPainter &p)
{
    p.save();
    pictures::drawDatePage(p);
    // Only the day and month are read below; the weekday has no effect on this icon. The fixed x
    // of 24 for the day fits its two digits.
    const Paiva paiva {14, 7, 3};
    const QFont kuukaudenFontti = kirjasin(36);
    const QString kuukausi = text::listItem(u"globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA", paiva.kuukausi);
    // Both texts become one path, so they scale as shapes with the painter and are filled in a
    // single step.
    QPainterPath tekstit;
    tekstit.addText(koko / 2.0 - platform::painting::textWidth(kuukaudenFontti, kuukausi) / 2.0, 58, kuukaudenFontti, kuukausi);
    tekstit.addText(24, 110, kirjasin(64), QString::number(paiva.paiva));
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(tekstit, musta);
    p.restore();
}

QImage kuvake(int pikselit)
{
    QImage kuva(pikselit, pikselit, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    QPainter p(&kuva);
    // All later drawing can keep to the 128-unit square; at 64 pixels the factor is 0.5.
    p.scale(pikselit / qreal(koko), pikselit / qreal(koko));
    piirraKuvake(p);
    return kuva;
}

QIcon ohjelmanKuvake()
{
    // The engine is only the fallback when the theme has no icon of this name, and creating it
    // draws nothing yet.
    return QIcon::fromTheme(kuvakkeenNimi.toString(), QIcon(new KuvakeMoottori));
}

} // namespace dockikoni
