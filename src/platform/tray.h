#pragma once

#include <QIcon>
#include <QImage>
#include <QObject>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace platform
{

// A picture drawn for the tray as a colour picture and a mask of the same size: black in the
// mask shows the colour picture's pixel, white hides it and grey shows it in part. The result
// carries the mask as its alpha channel.
[[nodiscard]] QImage maskedPicture(const QImage &colour, const QImage &mask);

// The program's icon in the desktop's tray (a StatusNotifier item where the desktop has one),
// which shows a picture the program draws, also as the icon of every window, and opens a menu
// that the program builds afresh each time it opens. Where the desktop has no tray the picture
// still becomes the window icon.
class Tray : public QObject
{
    Q_OBJECT

public:
    explicit Tray(QObject *parent = nullptr);
    ~Tray() override;

    // The program's own icon, shown until a picture is set and again after reset().
    void setOwnIcon(const QIcon &icon);
    // Shows a drawn picture (colour and mask, see maskedPicture) in place of the own icon.
    void setPicture(const QImage &colour, const QImage &mask);
    // The program's own icon again.
    void reset();
    // The picture shown now; null while the own icon shows.
    [[nodiscard]] QImage picture() const;

    // Builds the menu each time it is about to open; the menu is emptied first. The menu is made
    // and first built when it is needed: when the icon shows, or menu() asks for it.
    void setMenuBuilder(std::function<void(QMenu &)> builder);
    // The menu as built the last time (for tests, which cannot open a tray menu).
    [[nodiscard]] QMenu *menu();
    // Empties the menu and builds it again, as opening it does.
    void rebuildMenu();

    // Shows the icon in the tray where the desktop has one, and the icon or picture on the windows.
    void show();
    [[nodiscard]] static bool available();
    // Whether show() found a tray and put the icon there.
    [[nodiscard]] bool inTray() const;

Q_SIGNALS:
    // The user clicked the icon.
    void activated();

private:
    void apply();

    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_icon = nullptr;
    std::function<void(QMenu &)> m_builder;
    QIcon m_ownIcon;
    bool m_ownIconKnown = false; // the theme's icon is looked up when first needed
    QImage m_picture;
};

} // namespace platform
