#include "style.h"

#include "painting.h"
#include "platform/fieldcolours.h"

#include <QApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSet>
#include <QStyleFactory>
#include <QStyleOption>

#include <type_traits>

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{

// The pictures of Qt's common style, in the sizes that it gives.
QList<QImage> extensionPictures(QStringView nimi, std::initializer_list<int> koot)
{
    QList<QImage> kuvat;
    for (int koko : koot) {
        QImageReader lukija(u":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png"_s.arg(nimi).arg(koko), "png");
        lukija.setAutoDetectImageFormat(false);
        if (const QImage kuva = lukija.read(); !kuva.isNull()) {
            kuvat.append(kuva);
        }
    }
    return kuvat;
}

// The colour a picture is drawn in: that of its most opaque pixel.
QColor inkOf(const QImage &kuva)
{
    const QImage argb = kuva.convertToFormat(QImage::Format_ARGB32);
    QRgb muste = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *rivi = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(rivi[x]) > qAlpha(muste)) {
                muste = rivi[x];
            }
        }
    }
    return QColor::fromRgb(muste);
}

// The picture in another colour, each pixel keeping its opacity.
QImage inColour(const QImage &kuva, const QColor &vari)
{
    QImage tulos = kuva.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < tulos.height(); ++y) {
        auto *rivi = reinterpret_cast<QRgb *>(tulos.scanLine(y));
        for (int x = 0; x < tulos.width(); ++x) {
            rivi[x] = qRgba(vari.red(), vari.green(), vari.blue(), qAlpha(rivi[x]) * vari.alpha() / 255);
        }
    }
    return tulos;
}

// The key of a look: the values in order, as bytes.
class Avain
{
public:
    explicit Avain(int laji)
    {
        lisaa(laji);
    }
    template<typename T>
    Avain &lisaa(T arvo)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        m_tavut.append(reinterpret_cast<const char *>(&arvo), qsizetype(sizeof(arvo)));
        return *this;
    }
    // What every style option says.
    Avain &lisaaValinta(const QStyleOption &o)
    {
        return lisaa(o.version).lisaa(o.type).lisaa(int(o.state)).lisaa(int(o.direction)).lisaa(o.rect.width()).lisaa(o.rect.height()).lisaa(o.palette.cacheKey());
    }
    [[nodiscard]] const QByteArray &tavut() const
    {
        return m_tavut;
    }

private:
    QByteArray m_tavut;
};

bool peittava(const QImage &kuva)
{
    for (int y = 0; y < kuva.height(); ++y) {
        const auto *rivi = reinterpret_cast<const QRgb *>(kuva.constScanLine(y));
        for (int x = 0; x < kuva.width(); ++x) {
            if (qAlpha(rivi[x]) != 255) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Style::Style(QStyle *base)
    : QProxyStyle(base)
{
}

QIcon Style::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    // Only the styles that draw these from the common style's pictures; another keeps its own.
    const QString nimi = baseStyle()->name();
    if (nimi == u"fusion"_s || nimi == u"windows"_s) {
        const bool oikealtaVasemmalle = (option ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
        // The bar's colour is the palette's window colour, its buttons' labels in the button text.
        const QPalette paletti = option ? option->palette : widget ? widget->palette() : QGuiApplication::palette();
        const QColor palkki = paletti.color(QPalette::Active, QPalette::Window);
        const QColor teksti = paletti.color(QPalette::Active, QPalette::ButtonText);
        const auto kuvake = [&](const QString &kuvanNimi, std::initializer_list<int> koot) {
            auto kuvat = m_extensionPictures.constFind(kuvanNimi);
            if (kuvat == m_extensionPictures.cend()) {
                kuvat = m_extensionPictures.insert(kuvanNimi, extensionPictures(kuvanNimi, koot));
            }
            const bool lukeutuu = kuvat->isEmpty() || painting::readsOn(inkOf(kuvat->constFirst()), palkki);
            const QString avain = lukeutuu ? kuvanNimi : kuvanNimi + u' ' + teksti.name(QColor::HexArgb);
            auto tunnettu = m_extensionIcons.constFind(avain);
            if (tunnettu == m_extensionIcons.cend()) {
                QIcon ikoni;
                for (const QImage &kuva : *kuvat) {
                    ikoni.addPixmap(QPixmap::fromImage(lukeutuu ? kuva : inColour(kuva, teksti)));
                }
                tunnettu = m_extensionIcons.insert(avain, ikoni);
            }
            return *tunnettu;
        };
        if (standardIcon == SP_ToolBarHorizontalExtensionButton) {
            if (QIcon ikoni = kuvake(oikealtaVasemmalle ? u"h-rtl"_s : u"h"_s, {8, 16, 32}); !ikoni.isNull()) {
                return ikoni;
            }
        } else if (standardIcon == SP_ToolBarVerticalExtensionButton) {
            if (QIcon ikoni = kuvake(u"v"_s, {5, 10, 20}); !ikoni.isNull()) {
                return ikoni;
            }
        }
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

void Style::polish(QPalette &palette)
{
    QProxyStyle::polish(palette);
    giveReadableHints(palette);
}

void Style::setKeepsPictures(bool keeps)
{
    m_keepsPictures = keeps;
}

void Style::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // A box with the focus has Fusion's highlighted edge, which reads.
    if (element != PE_IndicatorItemViewItemCheck || !painter || (option->state & State_HasFocus) || !fusionUnderneath()) {
        return;
    }
    const QPalette::ColorGroup ryhma = option->palette.currentColorGroup();
    const QColor rivi = option->palette.color(ryhma, QPalette::Base);
    // The list's own text, not the colour a row's cells may have of their own.
    const QColor teksti = (widget ? widget->palette() : option->palette).color(ryhma, QPalette::Text);
    if (teksti.lightness() <= rivi.lightness()) {
        return;
    }
    QColor reuna;
    for (int osa = 1; osa <= 20 && !reuna.isValid(); ++osa) {
        const float t = float(osa) / 20;
        const QColor sekoitus = QColor::fromRgbF(rivi.redF() + (teksti.redF() - rivi.redF()) * t,
            rivi.greenF() + (teksti.greenF() - rivi.greenF()) * t,
            rivi.blueF() + (teksti.blueF() - rivi.blueF()) * t);
        if (painting::readsOn(sekoitus, rivi)) {
            reuna = sekoitus;
        }
    }
    if (!reuna.isValid()) {
        return;
    }
    // On the pixels of Fusion's own edge: a one-pixel line through the outer pixels of the box.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->translate(0.5, 0.5);
    painter->setPen(QPen(reuna));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(0, 0, -1, -1));
    painter->restore();
}

void Style::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (element == CE_ToolBar) {
        if (const auto *palkki = qstyleoption_cast<const QStyleOptionToolBar *>(option)) {
            // Fusion bevels only the tool bars of main windows.
            const bool ikkunassa = widget && qobject_cast<const QMainWindow *>(widget->parentWidget());
            Avain avain(element);
            avain.lisaaValinta(*palkki)
                .lisaa(int(palkki->toolBarArea))
                .lisaa(int(palkki->positionOfLine))
                .lisaa(int(palkki->positionWithinLine))
                .lisaa(int(palkki->features))
                .lisaa(palkki->lineWidth)
                .lisaa(palkki->midLineWidth)
                .lisaa(ikkunassa);
            if (drawKept(avain.tavut(), option, painter, [&](QPainter *p) {
                    QProxyStyle::drawControl(element, option, p, widget);
                })) {
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void Style::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter, const QWidget *widget) const
{
    // A transient scroll bar fades by the widget's own animation, which no option tells.
    if (control == CC_ScrollBar && !proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
        if (const auto *palkki = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            Avain avain(control);
            avain.lisaaValinta(*palkki)
                .lisaa(int(palkki->subControls))
                .lisaa(int(palkki->activeSubControls))
                .lisaa(int(palkki->orientation))
                .lisaa(palkki->minimum)
                .lisaa(palkki->maximum)
                .lisaa(palkki->sliderPosition)
                .lisaa(palkki->sliderValue)
                .lisaa(palkki->singleStep)
                .lisaa(palkki->pageStep)
                .lisaa(palkki->upsideDown)
                .lisaa(int(palkki->tickPosition))
                .lisaa(palkki->tickInterval);
            if (drawKept(avain.tavut(), option, painter, [&](QPainter *p) {
                    QProxyStyle::drawComplexControl(control, option, p, widget);
                })) {
                return;
            }
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

bool Style::fusionUnderneath() const
{
    const QStyle *pohja = baseStyle();
    while (const auto *valissa = qobject_cast<const QProxyStyle *>(pohja)) {
        pohja = valissa->baseStyle();
    }
    return pohja->name() == u"fusion"_s;
}

bool Style::drawKept(const QByteArray &key, const QStyleOption *option, QPainter *painter, const std::function<void(QPainter *)> &draw) const
{
    // Only Fusion, whose tool bars and scroll bars draw from their options alone; only onto
    // pixels whole pixels apart (a printer or a PDF page gets the shapes themselves).
    if (!m_keepsPictures || !fusionUnderneath() || !painter || !painter->device() || !painting::copiesWholePixels(*painter) || option->rect.isEmpty()) {
        return false;
    }
    const qreal suhde = painter->device()->devicePixelRatio();
    Avain kokoAvain(0);
    kokoAvain.lisaa(suhde).lisaa(int(painter->renderHints()));
    const QString nimi = u"orvelia-style-"_s + QString::fromLatin1(QByteArray(key + kokoAvain.tavut()).toHex());

    // Looks whose picture lets the background through.
    static QSet<QString> lapinakyvat;
    if (lapinakyvat.contains(nimi)) {
        return false;
    }
    QPixmap kuva;
    if (!QPixmapCache::find(nimi, &kuva)) {
        QPixmap uusi(option->rect.size() * suhde);
        uusi.setDevicePixelRatio(suhde);
        uusi.fill(Qt::transparent);
        {
            QPainter p(&uusi);
            p.setRenderHints(painter->renderHints());
            p.setFont(painter->font());
            p.translate(-option->rect.topLeft());
            draw(&p);
        }
        const QImage piirretty = uusi.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!peittava(piirretty)) {
            if (lapinakyvat.size() > 256) {
                lapinakyvat.clear();
            }
            lapinakyvat.insert(nimi);
            return false;
        }
        // Kept without its alpha channel, the picture is copied rather than blended.
        kuva = QPixmap::fromImage(piirretty.convertToFormat(QImage::Format_RGB32));
        kuva.setDevicePixelRatio(suhde);
        QPixmapCache::insert(nimi, kuva);
    }
    painter->drawPixmap(option->rect.topLeft(), kuva);
    return true;
}

void Style::install()
{
    // The style the application chose (desktop, -style, QT_STYLE_OVERRIDE), made anew under ours;
    // one that the factory cannot make again stays as it is.
    if (qobject_cast<Style *>(QApplication::style())) {
        return;
    }
    QStyle *base = QStyleFactory::create(QApplication::style()->name());
    if (base) {
        QApplication::setStyle(new Style(base));
    }
}

} // namespace platform
