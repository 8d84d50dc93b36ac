#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <type_traits>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform
{

// The text with a keyboard mnemonic ("&" before a letter) that no text before it took: the first
// free word start, else the first free letter. `taken` holds the lower-case letters in use and gets
// the new one. A text that has a mnemonic keeps it; one without a free letter stays as it is.
[[nodiscard]] QString withMnemonic(const QString &text, QSet<QChar> &taken);
// The text with its mnemonic on the given letter: at the letter's first word start, else at its
// first place; the text as it is when the letter is not in it or the text has a mnemonic of its own.
[[nodiscard]] QString withMnemonicOn(const QString &text, QChar letter);

// Adds an item to a menu of the program's own that is no bar menu (a context menu): `name` names
// its command, by which the bar gives it its underlined letter (MenuBar::setMnemonic). The text is
// shown as given, an "&" in it as itself. The item's data is the text as given, for a handler that
// tells the item by its text: the shown one doubles an "&" and bears the letter while the menu shows.
QAction *addCommand(QMenu &menu, const QString &name, const QString &text);
// Marks a menu whose items are values to pick (the minutes of an hour) rather than commands: they
// get no underlined letters, which a long list would run out of.
void markAsPickList(QMenu *menu);
[[nodiscard]] bool isPickList(const QMenu *menu);
// Marks one item as a value to pick among the commands of its menu (a suggested spelling, an open
// window's name): it gets no underlined letter, and the commands keep theirs.
void markAsPickValue(QAction *item);
// Whether an item of the menu is a value to pick: one so marked, or any item of a pick list.
[[nodiscard]] bool isPickValue(const QMenu *menu, const QAction *item);

// One row of a handler table: an item's name and the member of the owner that answers it, for a
// plain item or for the members of an item array (the member gets the chosen index).
template<typename Owner>
class MenuCommand
{
public:
    constexpr MenuCommand(QStringView name, bool (Owner::*handler)())
        : m_name(name)
        , m_plain(handler)
    {
    }
    constexpr MenuCommand(QStringView name, bool (Owner::*handler)(int))
        : m_name(name)
        , m_indexed(handler)
    {
    }

    [[nodiscard]] constexpr QStringView name() const
    {
        return m_name;
    }
    [[nodiscard]] constexpr bool (Owner::*plain() const)()
    {
        return m_plain;
    }
    [[nodiscard]] constexpr bool (Owner::*indexed() const)(int)
    {
        return m_indexed;
    }

private:
    QStringView m_name;
    bool (Owner::*m_plain)() = nullptr;
    bool (Owner::*m_indexed)(int) = nullptr;
};

// One window's menu handlers, or the application's, by item name.
class MenuHandlers
{
public:
    // True when the handler has dealt with the command.
    using Handler = std::function<bool()>;
    // For the members of an item array: gets the index of the chosen member.
    using IndexedHandler = std::function<bool(int index)>;

    void add(const QString &name, Handler handler);
    void addIndexed(const QString &name, IndexedHandler handler);
    // The enabling step that runs before a menu opens or a shortcut is matched.
    void setEnableMenuItems(std::function<void()> hook);

    // Registers the owner's handlers from its table. A handler whose owner is gone does nothing and
    // returns false (the bar outlives a program object in tests).
    template<typename Owner>
    void addCommands(Owner *owner, std::type_identity_t<std::initializer_list<MenuCommand<Owner>>> commands)
    {
        const QPointer<Owner> guarded(owner);
        for (const MenuCommand<Owner> &command : commands) {
            if (const auto handler = command.indexed()) {
                addIndexed(command.name().toString(), [guarded, handler](int index) {
                    return guarded && (guarded.data()->*handler)(index);
                });
            } else {
                add(command.name().toString(), [guarded, handler = command.plain()] {
                    return guarded && (guarded.data()->*handler)();
                });
            }
        }
    }

    [[nodiscard]] bool handles(const QString &name) const;
    // False when there is no handler for the name.
    bool invoke(const QString &name, int index) const;
    void runEnableMenuItems() const;

private:
    QHash<QString, IndexedHandler> m_handlers;
    std::function<void()> m_enableMenuItems;
};

// The menu bar shared by every window. Its items are QActions found by name; every window gets a
// QMenuBar that shows the same menus, so an item's text, visibility and enabled state are the same
// in all windows until some window changes them.
//
// A chosen item (mouse or shortcut) goes to the handler that the active window registered under its
// name, then to the application's, then to the item's own action; the first that returns true ends
// the search. Before a menu opens and before a shortcut is matched an enabling pass runs: every
// automatically enabled item is disabled, then enabled again when the active window or the
// application handles it or its own action can run, a submenu item when one of its items is enabled;
// then the application's and the active window's enabling steps adjust what they need.
//
// Shortcut texts are written "Cmd+Shift+Option+Control+key"; Cmd is Ctrl here, Option is Alt and
// Control is Meta. A function key ("F11") needs no modifier. When two visible and enabled items carry one key, the first in menu order
// (menus from left to right, items from top to bottom) takes it.
class MenuBar : public QObject
{
    Q_OBJECT
public:
    enum class Kind {
        Plain,
        Separator,
        Submenu,
        // Shown among the program's own entries (About, update check) rather than where it is attached;
        // without an application menu that is the end of the last menu of the bar.
        ApplicationMenu,
    };

    // Decides for the enabling pass whether an item's own action can run in the window (may be null).
    using CanRun = std::function<bool(QWidget *window)>;
    using Run = std::function<void(QWidget *window)>;

    explicit MenuBar(QObject *parent = nullptr);
    ~MenuBar() override;

    // Building. `parent` names a top-level menu or a submenu item. Every name is used once, except by
    // the members of an item array. A failure (unknown parent, name taken) gives null and a warning.
    QMenu *addMenu(const QString &name, const QString &title);
    QMenu *addSubmenu(const QString &parent, const QString &name, const QString &title, bool autoEnabled = true);
    QAction *addItem(
        const QString &parent, const QString &name, const QString &text, QStringView shortcut = {}, bool autoEnabled = true, Kind kind = Kind::Plain);
    QAction *addArrayItem(const QString &parent, const QString &name, int index, const QString &text);
    QAction *addSeparator(const QString &parent, const QString &name);
    // The items can wait: `builder` adds them when they are first needed, before anything looks
    // for an item that is not there yet, walks the items, adds one or opens a menu; the top-level
    // menus are there from the start. buildItems() builds them now, and afterItems() runs its
    // function once they are built (at once when they are).
    void setItemBuilder(std::function<void()> builder);
    void buildItems();
    void afterItems(std::function<void()> then);
    // The item's own action (a standard command of the platform), for when no handler takes the
    // command. Without canRun the item is a standard command that this platform lacks: it stays
    // disabled unless a window or the application handles it.
    void setOwnAction(const QString &name, CanRun canRun, Run run);

    // Look-up over the whole bar; null for a name (or array index) that the bar does not hold.
    [[nodiscard]] QAction *item(const QString &name, int index = 0) const;
    [[nodiscard]] QList<QAction *> itemArray(const QString &name) const;
    // A top-level menu or the menu of a submenu item.
    [[nodiscard]] QMenu *menu(const QString &name) const;
    [[nodiscard]] QList<QMenu *> menus() const;
    [[nodiscard]] QString nameOf(const QAction *action) const;
    [[nodiscard]] int indexOf(const QAction *action) const;
    [[nodiscard]] bool isAutoEnabled(const QAction *action) const;
    [[nodiscard]] Kind kindOf(const QAction *action) const;
    // The shortcut text the item was built with; empty for none (and for separators and submenus).
    [[nodiscard]] QString shortcutText(const QAction *action) const;
    // The items attached to a menu or submenu item, in building order.
    [[nodiscard]] QList<QAction *> children(const QString &parent) const;
    // Every item in menu order, submenu items after their holder.
    [[nodiscard]] QList<QAction *> itemsInMenuOrder() const;

    // Shortcuts of several items at once, for the enabling steps. Unknown names are passed over.
    void setVisible(const QStringList &names, bool visible);
    void setEnabled(const QStringList &names, bool enabled);
    // Whether an item's key, held down, runs the command again at every repeat the desktop sends
    // (as Qt's actions do), or only when it goes down.
    void setAutoRepeat(const QStringList &names, bool autoRepeat);
    void setText(const QString &name, const QString &text);
    // The letter an item's mnemonic keeps in every window's menu, so that a command is typed alike
    // wherever it stands; an item without one, or whose letter an enabled item before it took or
    // its text lacks, gets the first free letter of its text when its menu opens. A letter that
    // `yields` is taken only after the other items have taken theirs. Every other menu of the
    // program (a context menu, a button's menu) gets its letters so while it shows, an item
    // named by its object name (addCommand) taking the letter set for that name.
    void setMnemonic(const QString &name, QChar letter, bool yields = false);
    // Gives a menu that is not shown as a window of its own (the tray's, which the desktop draws)
    // its letters for good, as they would be while it showed.
    void markMnemonics(QMenu *menu);
    // The check mark of an item (or of an array member).
    void setChecked(const QString &name, bool checked, int index = 0);
    // Ticks the one member of an item array that stands for the value in use (a font, a size) and
    // clears the others' ticks, as setChecked() does. Several windows share an array, each with a
    // value of its own, so each ticks its own before the menus show; an index that no member has
    // (-1) leaves none ticked.
    void checkOnly(const QString &name, int index);
    [[nodiscard]] bool isChecked(const QString &name, int index = 0) const;

    // "Cmd+Shift+O" → Ctrl+Shift+O, "F11" → F11; empty for an empty or unreadable text.
    [[nodiscard]] static QKeySequence shortcutFromText(QStringView text);

    // A menu bar for a window, showing the shared menus; a QMainWindow gets it as its menu bar.
    QMenuBar *createMenuBar(QWidget *window);
    // The handler table of a window, made on first use and dropped with the window.
    MenuHandlers &handlers(QWidget *window);
    MenuHandlers &applicationHandlers();

    // The enabling pass for the given active window (null: none).
    void enableMenuItems(QWidget *window);
    // Sends a command to the window's handler, the application's, then the item's own action.
    // False when nothing took it.
    bool dispatch(const QString &name, int index, QWidget *window);
    // The item that a key chooses now: the first visible and enabled one in menu order.
    [[nodiscard]] QAction *itemForShortcut(const QKeySequence &key) const;
    // What a pressed shortcut does: the enabling pass, then the command of the item it chooses. A
    // repeat of a held key runs only an item that repeats; the key is taken all the same.
    bool activateShortcut(const QKeySequence &key, QWidget *window, bool repeated = false);

    // The menu below whose items the open windows are listed, each by its shown title, as values to
    // pick without underlined letters.
    void setWindowsMenu(const QString &menuName);
    // A window's title as its title bar shows it, without Qt's "[*]" modified placeholder.
    [[nodiscard]] static QString shownTitle(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Info {
        QString name;
        QString parent;
        QString shortcut;
        int index = -1;
        Kind kind = Kind::Plain;
        bool autoEnabled = true;
        bool topLevel = false;
        // Has an own action of the platform, which the enabling pass asks whether it can run.
        bool standard = false;
        // Runs again at every repeat of its held key.
        bool autoRepeat = true;
        CanRun canRun;
        Run run;
    };

    void ensureItems() const;
    QAction *registerAction(QAction *action, const QString &parent, Info info);
    QMenu *parentMenu(const QString &parent) const;
    // The menu that a new item named `name` goes into; nullptr (with a warning) when there is no
    // such menu or the name is taken.
    QMenu *holderForNew(const QString &parent, const QString &name) const;
    // Every item of every name, array members included.
    [[nodiscard]] QList<QAction *> itemsNamed(const QStringList &names) const;
    void attach(QMenu *menu, QAction *action);
    void moveApplicationSection(QMenu *to);
    bool enableMenu(QMenu *menu, QWidget *window, const MenuHandlers *windowHandlers);
    void collect(QMenu *menu, QList<QAction *> &out) const;
    bool reachable(const QAction *action) const;
    void onTriggered(QAction *action, bool checked);
    void refreshWindowsMenu();
    QWidget *activeWindow() const;
    bool claimsKey(QKeyEvent *event);
    void relayoutLater(QMenuBar *menuBar);
    // Menu titles keep their mnemonics; an Alt+letter shortcut of an item keeps its letter.
    void assignTitleMnemonics();
    // Items get theirs while their menu shows (until it hides), so that their texts stay as the
    // program set them.
    void markItemMnemonics(QMenu *menu, bool untilHidden);
    void clearItemMnemonics(QMenu *menu);
    void watchMnemonics(QMenu *menu);
    // Whether the shown or hidden object is a menu this bar gives letters to.
    [[nodiscard]] bool marksMnemonics(const QObject *watched) const;

    mutable std::function<void()> m_itemBuilder;
    mutable QList<std::function<void()>> m_afterItems;
    QList<QMenu *> m_menus;
    QHash<QString, QList<QAction *>> m_byName;
    QHash<QString, QMenu *> m_menuByName;
    QHash<const QAction *, Info> m_info;
    QHash<QString, QList<QAction *>> m_children;
    // The titles as the program gave them, and each open menu's items' texts as the program set
    // them and as they are shown with their mnemonics.
    QHash<const QMenu *, QString> m_titles;
    struct Marked {
        QString plain;
        QString shown;
    };
    QHash<const QAction *, Marked> m_marked;
    QSet<const QObject *> m_mnemonicMenus;
    struct Letter {
        QChar letter;
        bool yields = false;
    };
    // The mnemonic letters by command name.
    QHash<QString, Letter> m_letters;
    QHash<QWidget *, MenuHandlers> m_windowHandlers;
    MenuHandlers m_applicationHandlers;
    QList<QPointer<QWidget>> m_windows;
    QList<QAction *> m_applicationItems;
    QAction *m_applicationSeparator = nullptr;
    QMenu *m_applicationHost = nullptr;
    QMenu *m_windowsMenu = nullptr;
    QList<QAction *> m_windowEntries;
    // Key of the shortcut-override decision last made, so that its propagation asks only once.
    const QEvent *m_overrideEvent = nullptr;
    quint64 m_overrideTimestamp = 0;
    bool m_overrideClaimed = false;
    // The key whose press the bar has claimed and not yet carried out.
    QKeySequence m_claimedKey;
    // Whether the press being matched against the shortcuts repeats a held key.
    bool m_pressRepeated = false;
    // The windows' bars, and those that have yet to hear of a change of their items.
    QSet<const QObject *> m_menuBars;
    QSet<const QObject *> m_relayoutPending;
    const QMenuBar *m_relayingTo = nullptr;
};

} // namespace platform
