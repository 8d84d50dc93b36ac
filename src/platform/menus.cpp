#include "menus.h"

#include "platform/wrappingmenubar_p.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

Q_LOGGING_CATEGORY(lcMenus, "orvelia.platform.menus")

namespace platform
{

QString withMnemonic(const QString &text, QSet<QChar> &taken)
{
    // "&&" is a literal "&"; any other "&" marks the letter after it.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                taken.insert(text.at(i + 1).toLower());
                return text;
            }
            ++i;
        }
    }
    const auto firstFree = [&text, &taken](bool wordStartsOnly) -> qsizetype {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text.at(i) == u'&') {
                ++i;
                continue;
            }
            const QChar c = text.at(i);
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (c.isLetterOrNumber() && (wordStart || !wordStartsOnly) && !taken.contains(c.toLower())) {
                return i;
            }
        }
        return -1;
    };
    qsizetype at = firstFree(true);
    if (at < 0) {
        at = firstFree(false);
    }
    if (at < 0) {
        return text;
    }
    taken.insert(text.at(at).toLower());
    QString marked = text;
    marked.insert(at, u'&');
    return marked;
}

namespace
{

// Where a text marks its own mnemonic, or -1.
qsizetype ownMnemonicAt(const QString &text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == u'&') {
            if (text.at(i + 1) != u'&') {
                return i + 1;
            }
            ++i;
        }
    }
    return -1;
}

} // namespace

QString withMnemonicOn(const QString &text, QChar letter)
{
    if (ownMnemonicAt(text) >= 0) {
        return text;
    }
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&') {
            ++i;
            continue;
        }
        if (text.at(i).toLower() != letter.toLower()) {
            continue;
        }
        if (i == 0 || !text.at(i - 1).isLetterOrNumber()) {
            first = i;
            break;
        }
        if (first < 0) {
            first = i;
        }
    }
    if (first < 0) {
        return text;
    }
    QString marked = text;
    marked.insert(first, u'&');
    return marked;
}

namespace
{

// Set on a bar's own menus, which no other bar marks, and on the menus and items of values to pick.
const char *const barMenuProperty = "orvelia_barMenu";
const char *const pickListProperty = "orvelia_pickList";

} // namespace

void markAsPickList(QMenu *menu)
{
    menu->setProperty(pickListProperty, true);
}

bool isPickList(const QMenu *menu)
{
    return menu->property(pickListProperty).toBool();
}

void markAsPickValue(QAction *item)
{
    item->setProperty(pickListProperty, true);
}

bool isPickValue(const QMenu *menu, const QAction *item)
{
    return isPickList(menu) || item->property(pickListProperty).toBool();
}

QAction *addCommand(QMenu &menu, const QString &name, const QString &text)
{
    // Its letter comes from its name: an "&" of the text, a name's or a file's, shows as itself.
    QAction *item = menu.addAction(QString(text).replace(u'&', QStringLiteral("&&")));
    item->setObjectName(name);
    item->setData(text);
    return item;
}

void MenuHandlers::add(const QString &name, Handler handler)
{
    if (!handler) {
        m_handlers.remove(name);
        return;
    }
    m_handlers.insert(name, [handler = std::move(handler)](int) {
        return handler();
    });
}

void MenuHandlers::addIndexed(const QString &name, IndexedHandler handler)
{
    if (!handler) {
        m_handlers.remove(name);
        return;
    }
    m_handlers.insert(name, std::move(handler));
}

void MenuHandlers::setEnableMenuItems(std::function<void()> hook)
{
    m_enableMenuItems = std::move(hook);
}

bool MenuHandlers::handles(const QString &name) const
{
    return m_handlers.contains(name);
}

bool MenuHandlers::invoke(const QString &name, int index) const
{
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.cend()) {
        return false;
    }
    // A copy: the handler may replace the table's entries (or close the window that owns them).
    const IndexedHandler handler = *it;
    return handler(index);
}

void MenuHandlers::runEnableMenuItems() const
{
    if (m_enableMenuItems) {
        const auto hook = m_enableMenuItems;
        hook();
    }
}

MenuBar::MenuBar(QObject *parent)
    : QObject(parent)
{
    // The program's menus hold a few hundred items, all registered while it starts.
    m_info.reserve(512);
    if (qApp) {
        qApp->installEventFilter(this);
    }
}

MenuBar::~MenuBar()
{
    // Submenus and items belong to their menus; the top-level menus have no widget parent.
    qDeleteAll(m_menus);
    delete m_applicationSeparator;
    qDeleteAll(m_applicationItems);
}

QAction *MenuBar::registerAction(QAction *action, const QString &parent, Info info)
{
    info.parent = parent;
    m_byName[info.name].append(action);
    m_children[parent].append(action);
    m_info.emplace(action, std::move(info));
    connect(action, &QAction::triggered, this, [this, action](bool checked) {
        onTriggered(action, checked);
    });
    connect(action, &QObject::destroyed, this, [this, action] {
        m_info.remove(action);
        m_marked.remove(action);
    });
    return action;
}

void MenuBar::setItemBuilder(std::function<void()> builder)
{
    m_itemBuilder = std::move(builder);
}

void MenuBar::buildItems()
{
    ensureItems();
}

void MenuBar::afterItems(std::function<void()> then)
{
    if (m_itemBuilder) {
        m_afterItems.append(std::move(then));
    } else {
        then();
    }
}

void MenuBar::ensureItems() const
{
    if (!m_itemBuilder) {
        return;
    }
    // Taken first: what the builder adds finds the items built.
    const std::function<void()> builder = std::exchange(m_itemBuilder, {});
    builder();
    const QList<std::function<void()>> then = std::exchange(m_afterItems, {});
    for (const std::function<void()> &f : then) {
        f();
    }
}

QMenu *MenuBar::parentMenu(const QString &parent) const
{
    if (!m_menuByName.contains(parent)) {
        ensureItems();
    }
    QMenu *menu = m_menuByName.value(parent);
    if (!menu) {
        qCWarning(lcMenus) << "no menu named" << parent;
    }
    return menu;
}

QMenu *MenuBar::holderForNew(const QString &parent, const QString &name) const
{
    QMenu *holder = parentMenu(parent);
    if (holder && m_byName.contains(name)) {
        qCWarning(lcMenus) << "item name taken:" << name;
        return nullptr;
    }
    return holder;
}

void MenuBar::attach(QMenu *menu, QAction *action)
{
    if (menu == m_applicationHost && m_applicationSeparator) {
        menu->insertAction(m_applicationSeparator, action);
    } else {
        menu->addAction(action);
    }
}

void MenuBar::moveApplicationSection(QMenu *to)
{
    if (m_applicationHost && m_applicationSeparator) {
        m_applicationHost->removeAction(m_applicationSeparator);
        for (QAction *a : std::as_const(m_applicationItems)) {
            m_applicationHost->removeAction(a);
        }
    }
    m_applicationHost = to;
    if (to && m_applicationSeparator) {
        to->addAction(m_applicationSeparator);
        to->addActions(m_applicationItems);
    }
}

QMenu *MenuBar::addMenu(const QString &name, const QString &title)
{
    if (m_byName.contains(name)) {
        qCWarning(lcMenus) << "menu name taken:" << name;
        return nullptr;
    }
    auto *menu = new QMenu(title);
    m_menus.append(menu);
    m_menuByName.insert(name, menu);
    m_titles.insert(menu, title);
    Info info;
    info.name = name;
    info.kind = Kind::Submenu;
    info.topLevel = true;
    registerAction(menu->menuAction(), QString(), std::move(info));
    connect(menu, &QMenu::aboutToShow, this, [this] {
        enableMenuItems(activeWindow());
    });
    watchMnemonics(menu);
    moveApplicationSection(menu);
    assignTitleMnemonics();
    return menu;
}

QMenu *MenuBar::addSubmenu(const QString &parent, const QString &name, const QString &title, bool autoEnabled)
{
    ensureItems();
    QMenu *holder = holderForNew(parent, name);
    if (!holder) {
        return nullptr;
    }
    auto *menu = new QMenu(title, holder);
    m_menuByName.insert(name, menu);
    Info info;
    info.name = name;
    info.kind = Kind::Submenu;
    info.autoEnabled = autoEnabled;
    registerAction(menu->menuAction(), parent, std::move(info));
    attach(holder, menu->menuAction());
    watchMnemonics(menu);
    return menu;
}

QAction *MenuBar::addItem(const QString &parent, const QString &name, const QString &text, QStringView shortcut, bool autoEnabled, Kind kind)
{
    ensureItems();
    QMenu *holder = holderForNew(parent, name);
    if (!holder) {
        return nullptr;
    }
    auto *action = new QAction(text, kind == Kind::ApplicationMenu ? nullptr : holder);
    const QKeySequence key = shortcutFromText(shortcut);
    if (!key.isEmpty()) {
        action->setShortcut(key);
        // Matched in every window; which item a key chooses is settled by the filter below.
        action->setShortcutContext(Qt::ApplicationShortcut);
    } else if (!shortcut.isEmpty()) {
        qCWarning(lcMenus) << "unreadable shortcut" << shortcut << "for" << name;
    }
    const bool altLetter = !key.isEmpty() && key[0].keyboardModifiers() == Qt::AltModifier;
    Info info;
    info.name = name;
    info.kind = kind;
    info.autoEnabled = autoEnabled;
    info.shortcut = shortcut.toString();
    registerAction(action, parent, std::move(info));
    if (kind == Kind::ApplicationMenu) {
        if (!m_applicationSeparator) {
            m_applicationSeparator = new QAction();
            m_applicationSeparator->setSeparator(true);
        }
        m_applicationItems.append(action);
        moveApplicationSection(m_menus.isEmpty() ? nullptr : m_menus.last());
    } else {
        attach(holder, action);
    }
    if (altLetter) {
        assignTitleMnemonics();
    }
    return action;
}

void MenuBar::assignTitleMnemonics()
{
    QSet<QChar> taken;
    for (auto it = m_info.cbegin(); it != m_info.cend(); ++it) {
        const QKeySequence key = it.key()->shortcut();
        if (!key.isEmpty() && key[0].keyboardModifiers() == Qt::AltModifier && key[0].key() <= 0xffff) {
            taken.insert(QChar(char16_t(key[0].key())).toLower());
        }
    }
    for (QMenu *menu : std::as_const(m_menus)) {
        const QString title = withMnemonic(m_titles.value(menu), taken);
        if (menu->title() != title) {
            menu->setTitle(title);
        }
    }
}

void MenuBar::watchMnemonics(QMenu *menu)
{
    // Marked when the menu shows, after everything that its opening runs has set the texts.
    m_mnemonicMenus.insert(menu);
    menu->setProperty(barMenuProperty, true);
    connect(menu, &QObject::destroyed, this, [this, menu] {
        m_mnemonicMenus.remove(menu);
    });
}

bool MenuBar::marksMnemonics(const QObject *watched) const
{
    if (m_mnemonicMenus.contains(watched)) {
        return true;
    }
    // Another bar's menu is that bar's to mark.
    const auto *menu = qobject_cast<const QMenu *>(watched);
    return menu && !menu->property(barMenuProperty).toBool() && !isPickList(menu);
}

void MenuBar::setMnemonic(const QString &name, QChar letter, bool yields)
{
    m_letters.insert(name, {letter.toLower(), yields});
}

void MenuBar::markMnemonics(QMenu *menu)
{
    markItemMnemonics(menu, false);
}

void MenuBar::markItemMnemonics(QMenu *menu, bool untilHidden)
{
    QList<QAction *> shown;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (!action->isSeparator() && action->isVisible() && !isPickValue(menu, action)) {
            shown.append(action);
        }
    }
    QSet<QChar> taken;
    QHash<QAction *, QString> marked;
    // A bar item is its command; an item of another menu names its command by its object name.
    const auto letterOf = [this](const QAction *action) {
        const auto info = m_info.constFind(action);
        return m_letters.value(info != m_info.cend() ? info->name : action->objectName());
    };
    // An item's own letter, where it is free and in the text.
    const auto ownLetter = [&](QAction *action, bool yielding) {
        if (letterOf(action).yields != yielding) {
            return;
        }
        const QString plain = action->text();
        const qsizetype own = ownMnemonicAt(plain);
        if (own >= 0) {
            taken.insert(plain.at(own).toLower());
            marked.insert(action, plain);
            return;
        }
        const QChar letter = letterOf(action).letter;
        if (letter.isNull() || taken.contains(letter)) {
            return;
        }
        const QString text = withMnemonicOn(plain, letter);
        if (text != plain) {
            taken.insert(letter);
            marked.insert(action, text);
        }
    };
    const auto firstFree = [&](QAction *action) {
        if (!marked.contains(action)) {
            marked.insert(action, withMnemonic(action->text(), taken));
        }
    };
    // The items that can be chosen take their letters before those that cannot.
    for (const bool enabled : {true, false}) {
        for (const bool yielding : {false, true}) {
            for (QAction *action : std::as_const(shown)) {
                if (action->isEnabled() == enabled) {
                    ownLetter(action, yielding);
                }
            }
        }
        for (QAction *action : std::as_const(shown)) {
            if (action->isEnabled() == enabled) {
                firstFree(action);
            }
        }
    }
    for (QAction *action : std::as_const(shown)) {
        const QString plain = action->text();
        const QString text = marked.value(action, plain);
        if (text != plain) {
            if (untilHidden) {
                m_marked.insert(action, {plain, text});
            }
            action->setText(text);
        }
    }
}

void MenuBar::clearItemMnemonics(QMenu *menu)
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        const auto it = m_marked.constFind(action);
        if (it == m_marked.cend()) {
            continue;
        }
        // A text the program set while the menu was open stays.
        if (action->text() == it->shown) {
            action->setText(it->plain);
        }
        m_marked.erase(it);
    }
}

QAction *MenuBar::addArrayItem(const QString &parent, const QString &name, int index, const QString &text)
{
    ensureItems();
    QMenu *holder = parentMenu(parent);
    if (!holder) {
        return nullptr;
    }
    const auto members = m_byName.value(name);
    for (const QAction *member : members) {
        if (m_info.value(member).index < 0 || m_info.value(member).index == index) {
            qCWarning(lcMenus) << "item name taken:" << name << index;
            return nullptr;
        }
    }
    auto *action = new QAction(text, holder);
    Info info;
    info.name = name;
    info.index = index;
    registerAction(action, parent, std::move(info));
    attach(holder, action);
    return action;
}

QAction *MenuBar::addSeparator(const QString &parent, const QString &name)
{
    ensureItems();
    QMenu *holder = holderForNew(parent, name);
    if (!holder) {
        return nullptr;
    }
    auto *action = new QAction(holder);
    action->setSeparator(true);
    Info info;
    info.name = name;
    info.kind = Kind::Separator;
    registerAction(action, parent, std::move(info));
    attach(holder, action);
    return action;
}

void MenuBar::setOwnAction(const QString &name, CanRun canRun, Run run)
{
    if (!m_byName.contains(name)) {
        ensureItems();
    }
    const auto actions = m_byName.value(name);
    for (const QAction *action : actions) {
        Info &info = m_info[action];
        info.standard = true;
        info.canRun = canRun;
        info.run = run;
    }
}

QAction *MenuBar::item(const QString &name, int index) const
{
    if (!m_byName.contains(name)) {
        ensureItems();
    }
    const auto actions = m_byName.value(name);
    for (QAction *action : actions) {
        const int own = m_info.value(action).index;
        if (own == index || (own < 0 && index == 0)) {
            return action;
        }
    }
    return nullptr;
}

QList<QAction *> MenuBar::itemArray(const QString &name) const
{
    if (!m_byName.contains(name)) {
        ensureItems();
    }
    QList<QAction *> members = m_byName.value(name);
    std::sort(members.begin(), members.end(), [this](const QAction *a, const QAction *b) {
        return m_info.value(a).index < m_info.value(b).index;
    });
    return members;
}

QMenu *MenuBar::menu(const QString &name) const
{
    if (!m_menuByName.contains(name)) {
        ensureItems();
    }
    return m_menuByName.value(name);
}

QList<QMenu *> MenuBar::menus() const
{
    ensureItems();
    return m_menus;
}

QString MenuBar::nameOf(const QAction *action) const
{
    return m_info.value(action).name;
}

int MenuBar::indexOf(const QAction *action) const
{
    return m_info.value(action).index;
}

bool MenuBar::isAutoEnabled(const QAction *action) const
{
    return m_info.value(action).autoEnabled;
}

MenuBar::Kind MenuBar::kindOf(const QAction *action) const
{
    return m_info.value(action).kind;
}

QString MenuBar::shortcutText(const QAction *action) const
{
    return m_info.value(action).shortcut;
}

QList<QAction *> MenuBar::children(const QString &parent) const
{
    ensureItems();
    return m_children.value(parent);
}

void MenuBar::collect(QMenu *menu, QList<QAction *> &out) const
{
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        if (!m_info.contains(action)) {
            continue;
        }
        out.append(action);
        if (action->menu()) {
            collect(action->menu(), out);
        }
    }
}

QList<QAction *> MenuBar::itemsInMenuOrder() const
{
    ensureItems();
    QList<QAction *> out;
    for (QMenu *menu : m_menus) {
        collect(menu, out);
    }
    return out;
}

QList<QAction *> MenuBar::itemsNamed(const QStringList &names) const
{
    if (!std::all_of(names.cbegin(), names.cend(), [this](const QString &name) {
            return m_byName.contains(name);
        })) {
        ensureItems();
    }
    QList<QAction *> out;
    for (const QString &name : names) {
        out += m_byName.value(name);
    }
    return out;
}

void MenuBar::setVisible(const QStringList &names, bool visible)
{
    const QList<QAction *> actions = itemsNamed(names);
    for (QAction *action : actions) {
        action->setVisible(visible);
    }
}

void MenuBar::setEnabled(const QStringList &names, bool enabled)
{
    const QList<QAction *> actions = itemsNamed(names);
    for (QAction *action : actions) {
        action->setEnabled(enabled);
    }
}

void MenuBar::setAutoRepeat(const QStringList &names, bool autoRepeat)
{
    // Kept here rather than in the actions: among several items of one key Qt's shortcut map picks
    // its own, and the bar chooses the item a key runs.
    const QList<QAction *> actions = itemsNamed(names);
    for (const QAction *action : actions) {
        m_info[action].autoRepeat = autoRepeat;
    }
}

void MenuBar::setText(const QString &name, const QString &text)
{
    if (QAction *action = item(name)) {
        action->setText(text);
    }
}

namespace
{

void check(QAction *action, bool checked)
{
    // Checkable only while checked: a checkable item draws an empty box in many styles.
    const QSignalBlocker blocker(action);
    if (checked) {
        action->setCheckable(true);
        action->setChecked(true);
    } else {
        action->setChecked(false);
        action->setCheckable(false);
    }
}

} // namespace

void MenuBar::setChecked(const QString &name, bool checked, int index)
{
    if (QAction *action = item(name, index)) {
        check(action, checked);
    }
}

void MenuBar::checkOnly(const QString &name, int index)
{
    if (!m_byName.contains(name)) {
        ensureItems();
    }
    const QList<QAction *> members = m_byName.value(name);
    for (QAction *member : members) {
        check(member, m_info.value(member).index == index);
    }
}

bool MenuBar::isChecked(const QString &name, int index) const
{
    const QAction *action = item(name, index);
    return action && action->isChecked();
}

QKeySequence MenuBar::shortcutFromText(QStringView text)
{
    struct Prefix {
        QStringView name;
        Qt::KeyboardModifiers modifiers;
    };
    // The other platform's Control key has no counterpart here: the Super key that stands where
    // it does belongs to the desktop, which takes its chords before any program sees them. Its
    // chords (all with Cmd) become Ctrl+Alt+Shift ones, which desktops leave to programs and no
    // other item takes.
    static constexpr Prefix prefixes[] = {
        {u"Cmd+", Qt::ControlModifier},
        {u"Shift+", Qt::ShiftModifier},
        {u"Option+", Qt::AltModifier},
        {u"Control+", Qt::AltModifier | Qt::ShiftModifier},
    };
    Qt::KeyboardModifiers modifiers;
    QStringView rest = text;
    // In the fixed order; "Cmd++" keeps its last "+" as the key.
    for (const Prefix &prefix : prefixes) {
        if (rest.size() > prefix.name.size() && rest.startsWith(prefix.name)) {
            modifiers |= prefix.modifiers;
            rest = rest.mid(prefix.name.size());
        }
    }
    // A function key stands alone too: F11 is the desktop's full-screen key.
    if (rest.size() >= 2 && rest.size() <= 3 && rest.front() == u'F') {
        bool number = false;
        const int n = rest.mid(1).toInt(&number);
        if (!number || n < 1 || n > 35 || rest.at(1) == u'0') {
            return {};
        }
        return QKeySequence(QKeyCombination(modifiers, Qt::Key(Qt::Key_F1 + n - 1)));
    }
    if (rest.size() != 1 || modifiers == Qt::NoModifier) {
        return {};
    }
    const char16_t c = rest.front().toUpper().unicode();
    if (c < 0x21 || c > 0x7e) {
        return {};
    }
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(c)));
}

QMenuBar *MenuBar::createMenuBar(QWidget *window)
{
    // In the window: a desktop-wide menu bar cannot share one menu among several windows' bars.
    // Said before the bar is made, so that Qt does not first ask the session bus, in line, for a
    // desktop-wide one.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    auto *bar = new WrappingMenuBar(window);
    bar->setNativeMenuBar(false);
    const auto track = [this](QMenuBar *b) {
        m_menuBars.insert(b);
        connect(b, &QObject::destroyed, this, [this, b] {
            m_menuBars.remove(b);
            m_relayoutPending.remove(b);
        });
    };
    track(bar);
    bar->setRowMade(track);
    bar->setMenus(m_menus);
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        main->setMenuBar(bar);
    }
    if (window && !m_windows.contains(window)) {
        m_windows.append(window);
    }
    return bar;
}

MenuHandlers &MenuBar::handlers(QWidget *window)
{
    if (!m_windowHandlers.contains(window)) {
        connect(window, &QObject::destroyed, this, [this, window] {
            m_windowHandlers.remove(window);
        });
    }
    return m_windowHandlers[window];
}

MenuHandlers &MenuBar::applicationHandlers()
{
    return m_applicationHandlers;
}

bool MenuBar::enableMenu(QMenu *menu, QWidget *window, const MenuHandlers *windowHandlers)
{
    bool any = false;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        const auto it = m_info.constFind(action);
        if (it == m_info.cend() || it->kind == Kind::Separator) {
            continue;
        }
        bool enabled = false;
        if (action->menu()) {
            enabled = enableMenu(action->menu(), window, windowHandlers);
        } else if (!it->autoEnabled && !it->standard) {
            enabled = action->isEnabled();
            any = any || enabled;
            continue;
        } else {
            enabled = (windowHandlers && windowHandlers->handles(it->name)) || m_applicationHandlers.handles(it->name) || (it->canRun && it->canRun(window));
        }
        action->setEnabled(enabled);
        any = any || enabled;
    }
    return any;
}

void MenuBar::enableMenuItems(QWidget *window)
{
    ensureItems();
    const MenuHandlers *windowHandlers = nullptr;
    if (window) {
        const auto it = m_windowHandlers.constFind(window);
        if (it != m_windowHandlers.cend()) {
            windowHandlers = &*it;
        }
    }
    for (QMenu *menu : std::as_const(m_menus)) {
        enableMenu(menu, window, windowHandlers);
    }
    m_applicationHandlers.runEnableMenuItems();
    // The window's table is looked up again: the application's step may have closed the window.
    if (window && m_windowHandlers.contains(window)) {
        m_windowHandlers[window].runEnableMenuItems();
    }
}

bool MenuBar::dispatch(const QString &name, int index, QWidget *window)
{
    ensureItems();
    if (window) {
        const auto it = m_windowHandlers.constFind(window);
        if (it != m_windowHandlers.cend()) {
            const MenuHandlers table = *it;
            if (table.invoke(name, index)) {
                return true;
            }
        }
    }
    if (m_applicationHandlers.invoke(name, index)) {
        return true;
    }
    const QAction *action = item(name, index < 0 ? 0 : index);
    if (action) {
        const Info &info = m_info[action];
        if (info.run) {
            const Run run = info.run;
            run(window);
            return true;
        }
    }
    return false;
}

bool MenuBar::reachable(const QAction *action) const
{
    // The item and every submenu item and menu above it must be shown and enabled.
    const QAction *current = action;
    while (current) {
        if (!current->isVisible() || !current->isEnabled()) {
            return false;
        }
        const Info info = m_info.value(current);
        if (info.topLevel || info.parent.isEmpty()) {
            break;
        }
        current = item(info.parent);
    }
    return true;
}

QAction *MenuBar::itemForShortcut(const QKeySequence &key) const
{
    if (key.isEmpty()) {
        return nullptr;
    }
    const auto items = itemsInMenuOrder();
    for (QAction *action : items) {
        if (action->shortcut() == key && reachable(action)) {
            return action;
        }
    }
    return nullptr;
}

bool MenuBar::activateShortcut(const QKeySequence &key, QWidget *window, bool repeated)
{
    enableMenuItems(window);
    const QAction *action = itemForShortcut(key);
    if (!action) {
        return false;
    }
    const Info info = m_info.value(action);
    if (repeated && !info.autoRepeat) {
        return true;
    }
    return dispatch(info.name, info.index, window);
}

void MenuBar::onTriggered(QAction *action, bool checked)
{
    if (action->isCheckable()) {
        // Check marks are the program's to set: undo the toggle that choosing the item made.
        const QSignalBlocker blocker(action);
        action->setChecked(!checked);
    }
    const Info info = m_info.value(action);
    dispatch(info.name, info.index, activeWindow());
}

void MenuBar::setWindowsMenu(const QString &menuName)
{
    QMenu *menu = parentMenu(menuName);
    if (!menu || menu == m_windowsMenu) {
        return;
    }
    if (m_windowsMenu) {
        disconnect(m_windowsMenu, &QMenu::aboutToShow, this, &MenuBar::refreshWindowsMenu);
    }
    m_windowsMenu = menu;
    connect(menu, &QMenu::aboutToShow, this, &MenuBar::refreshWindowsMenu);
}

void MenuBar::refreshWindowsMenu()
{
    for (const QAction *entry : std::as_const(m_windowEntries)) {
        m_marked.remove(entry);
    }
    qDeleteAll(m_windowEntries);
    m_windowEntries.clear();
    if (!m_windowsMenu) {
        return;
    }
    QWidget *active = activeWindow();
    m_windows.removeAll(nullptr);
    for (const QPointer<QWidget> &window : std::as_const(m_windows)) {
        if (!window->isVisible()) {
            continue;
        }
        QString title = MenuBar::shownTitle(window);
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *entry = new QAction(title, m_windowsMenu);
        markAsPickValue(entry);
        entry->setCheckable(true);
        entry->setChecked(window == active);
        connect(entry, &QAction::triggered, window, [window] {
            if (window->isMinimized()) {
                window->showNormal();
            }
            window->raise();
            window->activateWindow();
        });
        m_windowsMenu->addAction(entry);
        m_windowEntries.append(entry);
    }
}

QString MenuBar::shownTitle(const QWidget *window)
{
    if (!window) {
        return {};
    }
    // As Qt writes the title bar: the placeholder is a "*" while the window is modified, else nothing.
    QString title = window->windowTitle();
    title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    return title;
}

void MenuBar::relayoutLater(QMenuBar *menuBar)
{
    if (m_relayoutPending.contains(menuBar)) {
        return;
    }
    m_relayoutPending.insert(menuBar);
    QMetaObject::invokeMethod(
        this,
        [this, guarded = QPointer<QMenuBar>(menuBar)] {
            if (!guarded) {
                return;
            }
            m_relayoutPending.remove(guarded.data());
            const auto actions = guarded->actions();
            if (actions.isEmpty()) {
                return;
            }
            // Any of its items will do: the bar lays out all of them again.
            QActionEvent changed(QEvent::ActionChanged, actions.first());
            m_relayingTo = guarded.data();
            QCoreApplication::sendEvent(guarded.data(), &changed);
            m_relayingTo = nullptr;
        },
        Qt::QueuedConnection);
}

QWidget *MenuBar::activeWindow() const
{
    return QApplication::activeWindow();
}

bool MenuBar::claimsKey(QKeyEvent *event)
{
    // Under a modal dialog the menu commands wait; the dialog's fields keep their own keys. The
    // menu keys are Ctrl combinations and function keys, which no typing needs.
    const bool functionKey = event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F35;
    if (!(event->modifiers() & Qt::ControlModifier || functionKey) || QApplication::activeModalWidget()) {
        return false;
    }
    // One key press sends its override event to the focus widget and then up through its parents;
    // decide once.
    if (m_overrideEvent == event && m_overrideTimestamp == event->timestamp()) {
        return m_overrideClaimed;
    }
    m_overrideEvent = event;
    m_overrideTimestamp = event->timestamp();
    m_overrideClaimed = false;
    ensureItems();
    const QKeySequence key(event->keyCombination());
    bool carried = false;
    for (auto it = m_info.cbegin(); it != m_info.cend() && !carried; ++it) {
        carried = !it->shortcut.isEmpty() && it.key()->shortcut() == key;
    }
    if (carried) {
        enableMenuItems(activeWindow());
        m_overrideClaimed = itemForShortcut(key) != nullptr;
    }
    m_claimedKey = m_overrideClaimed ? key : QKeySequence();
    return m_overrideClaimed;
}

bool MenuBar::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        auto *key = static_cast<QKeyEvent *>(event);
        // The shortcut event that may follow does not tell a repeat of a held key from a press; the
        // override does, also for a key that Qt matches only in another reading (Ctrl+Shift+0 read
        // as Ctrl+")", a digit of the number pad).
        m_pressRepeated = key->isAutoRepeat();
        // A text field would take keys such as Ctrl+K for itself; a menu item that the key
        // chooses now comes first, so that the key means the same in every window.
        if (claimsKey(key)) {
            event->ignore();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        m_overrideEvent = nullptr;
        // A claimed key that no shortcut took (no window shows the bar): the command runs here.
        const QKeySequence claimed = std::exchange(m_claimedKey, QKeySequence());
        m_pressRepeated = false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!claimed.isEmpty() && claimed == QKeySequence(key->keyCombination())) {
            activateShortcut(claimed, activeWindow(), key->isAutoRepeat());
            return true;
        }
        break;
    }
    case QEvent::KeyRelease:
        m_overrideEvent = nullptr;
        break;
    case QEvent::Show:
        if (marksMnemonics(watched)) {
            markItemMnemonics(static_cast<QMenu *>(watched), true);
        }
        break;
    case QEvent::Hide:
        if (marksMnemonics(watched)) {
            clearItemMnemonics(static_cast<QMenu *>(watched));
        }
        break;
    case QEvent::ActionChanged:
        // A bar too narrow for its menus lists the ones that do not fit anew at every change, and
        // so rewrites the list of bars that the changed item is walking to tell them (Qt 6.4 walks
        // it in place): the bars hear of the change once the walk is over.
        if (m_menuBars.contains(watched) && !m_relayingTo) {
            relayoutLater(static_cast<QMenuBar *>(watched));
            return true;
        }
        break;
    case QEvent::Shortcut: {
        auto *action = qobject_cast<QAction *>(watched);
        if (!action || !m_info.contains(action)) {
            break;
        }
        m_overrideEvent = nullptr;
        m_claimedKey = QKeySequence();
        activateShortcut(static_cast<QShortcutEvent *>(event)->key(), activeWindow(), std::exchange(m_pressRepeated, false));
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
