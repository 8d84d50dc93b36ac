#pragma once

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolButton;

namespace platform
{

// A window toolbar of named buttons that the user arranges: which buttons show, in which order,
// with spaces between them, as icons, labels or both, at the regular or a small size. The
// arrangement, the modes and whether the bar is shown are kept under the toolbar's identifier in
// the preferences folder ("Toolbars.ini"), shared by every window and every rebuild of a toolbar
// with that identifier; a toolbar without a saved arrangement shows its default set.
//
// The user arranges it in a sheet (customize()), opened from the bar's context menu or the
// Content menu's customise item, and changes the modes from the context menu too.
class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    // Size modes: 0 default (regular), 1 regular, 2 small. Display modes: 0 default (icon and
    // label), 1 icon and label, 2 icon only, 3 label only. Other values count as the default.
    static constexpr int regularIconSize = 32;
    static constexpr int smallIconSize = 24;
    // The standard space items, which may stand any number of times in an arrangement: a fixed
    // gap, and a flexible one that takes its share of the bar's free width.
    static constexpr QStringView spaceItem = u"NSToolbarSpaceItem";
    static constexpr QStringView flexibleSpaceItem = u"NSToolbarFlexibleSpaceItem";
    static constexpr int spaceWidth = 16;

    explicit Toolbar(const QString &identifier, QWidget *parent = nullptr);
    ~Toolbar() override;

    [[nodiscard]] QString identifier() const
    {
        return m_identifier;
    }

    // Receives the identifier of a clicked button.
    void setActionHandler(std::function<void(const QString &identifier)> handler);
    void setDefaultItems(const QStringList &identifiers);
    void setAllowedItems(const QStringList &identifiers);
    // A button; its label shows under the icon, the palette label in the sheet.
    void addItem(const QString &identifier, const QIcon &image, const QString &label, const QString &paletteLabel, const QString &toolTip);
    // A button's new picture and label (the palette label stays), shown at once and kept through
    // rearrangements; nothing for an identifier never added.
    void setItemLook(const QString &identifier, const QIcon &image, const QString &label);
    // A button that cannot be used now shows dimmed; kept through rearrangements.
    void setItemEnabled(const QString &identifier, bool enabled);
    // Buttons of which one at a time shows as selected, as a choice between views: a click on
    // one selects it (a click on the selected one keeps it so); kept through rearrangements.
    void setSelectableItems(const QStringList &identifiers);
    // Selects one of the selectable buttons; an empty or other identifier selects none.
    void setSelectedItem(const QString &identifier);
    [[nodiscard]] QString selectedItem() const
    {
        return m_selected;
    }
    // Puts the toolbar on the window, in place of a toolbar that the window shows already, and
    // applies what is saved under the identifier (or the default set).
    void attachTo(QMainWindow *window);

    [[nodiscard]] int sizeMode() const
    {
        return m_sizeMode;
    }
    [[nodiscard]] int displayMode() const
    {
        return m_displayMode;
    }
    // Both set and saved together, the size first.
    void setModes(int sizeMode, int displayMode);
    // Shows or hides the bar and saves the choice.
    void setShown(bool shown);
    [[nodiscard]] bool isShown() const;

    // The shown items in order (the space item as often as it stands).
    [[nodiscard]] QStringList arrangement() const
    {
        return m_arrangement;
    }
    void setArrangement(const QStringList &identifiers);
    // The button of an item, for tests and for the window that owns it; null when not shown.
    [[nodiscard]] QAction *itemAction(const QString &identifier) const;

    // The customisation sheet, modal.
    void customize();
    // The toolbar a window shows, or null.
    [[nodiscard]] static Toolbar *of(const QWidget *window);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Item {
        QIcon image;
        QString label;
        QString paletteLabel;
        QString toolTip;
        bool enabled = true;
    };

    [[nodiscard]] static bool isSpace(QStringView identifier);
    // The space kind that the bar offers in place of one it does not: a saved arrangement may
    // hold the other kind.
    [[nodiscard]] QString offeredSpace(const QString &space) const;
    void rebuild();
    void showOverflowMenu();
    void applyModes();
    void save() const;
    void load();
    [[nodiscard]] static QString settingsFile();

    QString m_identifier;
    std::function<void(const QString &)> m_handler;
    QStringList m_defaultItems;
    QStringList m_allowedItems;
    QHash<QString, Item> m_items;
    QStringList m_itemOrder;
    QStringList m_arrangement;
    QStringList m_selectable;
    QString m_selected;
    QHash<QString, QAction *> m_actions;
    QToolButton *m_extension = nullptr;
    QPointer<QMenu> m_overflowMenu;
    int m_sizeMode = 0;
    int m_displayMode = 0;
    bool m_loading = false;
};

} // namespace platform
