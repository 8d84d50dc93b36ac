/*
 * Combines a colour picture and a mask into one image with transparency, and shows that image or
 * the program's own icon in the tray and on the windows. Changes to either are stored first and
 * then go through apply(), which also works while there is no tray icon. The tray icon and its
 * menu are made on demand, and the menu is refilled by the builder whenever it is about to open.
 */
#include "tray.h"

#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace platform
{

QImage maskedPicture(const QImage &colour, const QImage &mask)
{
    QImage result = colour.convertToFormat(QImage::Format_ARGB32);
    // Scaled to the colour picture's size, so that the loops below can read both scan lines with
    // the same x and y.
    const QImage grey = mask.convertToFormat(QImage::Format_ARGB32).scaled(result.size());
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        const auto *maskLine = reinterpret_cast<const QRgb *>(grey.constScanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            // The colour picture's own alpha is kept as a factor: alpha 128 under mask grey 100
            // gives 128 * 155 / 255 = 77.
            const int alpha = qAlpha(line[x]) * (255 - qGray(maskLine[x])) / 255;
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
    }
    return result;
}

// Nothing is looked up or drawn until the icon is first shown or given a picture: start-up makes
// the tray before its first window, and the icon theme's look-up would delay that window.
Tray::Tray(QObject *parent)
    : QObject(parent)
{
}

// Defined here because destroying the unique_ptr needs the complete QMenu, which the header only
// declares.
Tray::~Tray() = default;

void Tray::setOwnIcon(const QIcon &icon)
{
    m_ownIcon = icon;
    m_ownIconKnown = true;
    apply();
}

void Tray::setPicture(const QImage &colour, const QImage &mask)
{
    QImage picture = maskedPicture(colour, mask);
    if (picture == m_picture) {
        return;
    }
    m_picture = std::move(picture);
    apply();
}

void Tray::reset()
{
    m_picture = QImage();
    apply();
}

QImage Tray::picture() const
{
    return m_picture;
}

void Tray::setMenuBuilder(std::function<void(QMenu &)> builder)
{
    m_builder = std::move(builder);
    if (m_menu) {
        rebuildMenu();
    }
}

QMenu *Tray::menu()
{
    if (!m_menu) {
        // A menu is a costly widget to make, and nothing shows it before the icon does.
        m_menu = std::make_unique<QMenu>();
        connect(m_menu.get(), &QMenu::aboutToShow, this, &Tray::rebuildMenu);
        rebuildMenu();
    }
    return m_menu.get();
}

void Tray::rebuildMenu()
{
    // menu() calls back into this method once m_menu is set, so the recursion ends after one step.
    if (!m_menu) {
        // Made, and built as it is made.
        static_cast<void>(menu());
        return;
    }
    m_menu->clear();
    if (m_builder) {
        m_builder(*m_menu);
    }
}

void Tray::show()
{
    // Tried again at each call until a tray is there; afterwards the same icon is reused.
    if (!m_icon && available()) {
        m_icon = new QSystemTrayIcon(this);
        m_icon->setToolTip(QApplication::applicationDisplayName());
        m_icon->setContextMenu(menu());
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) {
                Q_EMIT activated();
            }
        });
    }
    // Comes before the icon is shown, so that it already has its picture.
    apply();
    if (m_icon) {
        m_icon->show();
    }
}

bool Tray::available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

bool Tray::inTray() const
{
    return m_icon != nullptr;
}

void Tray::apply()
{
    if (m_picture.isNull() && !m_ownIconKnown) {
        m_ownIcon = QIcon::fromTheme(QStringLiteral("office-calendar"));
        // Set even if the theme has no such icon, so the look-up happens once at most.
        m_ownIconKnown = true;
    }
    const QIcon icon = m_picture.isNull() ? m_ownIcon : QIcon(QPixmap::fromImage(m_picture));
    QApplication::setWindowIcon(icon);
    if (m_icon) {
        m_icon->setIcon(icon);
    }
}

} // namespace platform

#include "moc_tray.cpp"
