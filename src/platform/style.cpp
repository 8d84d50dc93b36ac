#include "style.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleFactory>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{

// The pictures of Qt's common style, in the sizes that it gives.
QIcon extensionIcon(QStringView nimi, std::initializer_list<int> koot)
{
    QIcon ikoni;
    for (int koko : koot) {
        QImageReader lukija(u":/qt-project.org/styles/commonstyle/images/toolbar-ext-%1-%2.png"_s.arg(nimi).arg(koko), "png");
        lukija.setAutoDetectImageFormat(false);
        if (const QImage kuva = lukija.read(); !kuva.isNull()) {
            ikoni.addPixmap(QPixmap::fromImage(kuva));
        }
    }
    return ikoni;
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
        const auto kuvake = [this](const QString &kuvanNimi, std::initializer_list<int> koot) {
            auto tunnettu = m_extensionIcons.constFind(kuvanNimi);
            if (tunnettu == m_extensionIcons.cend()) {
                tunnettu = m_extensionIcons.insert(kuvanNimi, extensionIcon(kuvanNimi, koot));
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
