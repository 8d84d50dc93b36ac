/*
 * Builds a QToolBar from registered items and keeps the user's arrangement, size, display mode and
 * visibility in a settings file, under the bar's identifier. setArrangement filters a list of
 * identifiers against the registered and allowed items, and rebuild turns the result into fresh
 * actions. Items, defaults and allowed items must be set before attachTo, because attachTo loads
 * the saved arrangement through that filter. The context menu and the customizing sheet change the
 * bar through the same setters, and these save at once except while load runs. A press on an
 * action ends in the one handler given to setActionHandler.
 */
#include "toolbar.h"

#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/menus.h"
#include "platform/regularfile.h"
#include "text/catalog.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>

Q_LOGGING_CATEGORY(lcToolbar, "orvelia.platform.toolbar")

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{

// Modes 0 and 1 both give icon and text: 0 means that nothing was chosen, 1 that it was chosen.
Qt::ToolButtonStyle styleFor(int displayMode)
{
    switch (displayMode) {
    case 2:
        return Qt::ToolButtonIconOnly;
    case 3:
        return Qt::ToolButtonTextOnly;
    default:
        return Qt::ToolButtonTextUnderIcon;
    }
}

// Guards against numbers in the settings file that name no mode: with `highest` at 3, a saved 7
// becomes 0, the default.
int knownMode(int mode, int highest)
{
    return mode >= 0 && mode <= highest ? mode : 0;
}

} // namespace

Toolbar::Toolbar(const QString &identifier, QWidget *parent)
    : QToolBar(parent)
    , m_identifier(identifier)
{
    setObjectName(identifier);
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    // Hiding and showing follows the window's own commands, not the window's toolbar menu.
    toggleViewAction()->setVisible(false);
    // The "››" button, there while some buttons do not fit, lists them in a menu: Qt's own
    // answer would unfold the bar over the window's content and leave it unfolded.
    m_extension = findChild<QToolButton *>(u"qt_toolbar_ext_button"_s, Qt::FindDirectChildrenOnly);
    // The button is found by a name internal to Qt, so it may be missing. The bar then works
    // without its own overflow menu.
    if (m_extension) {
        m_extension->installEventFilter(this);
    }
}

Toolbar::~Toolbar() = default;

QString Toolbar::settingsFile()
{
    return folders::preferencesFile(u"Toolbars.ini"_s);
}

void Toolbar::setActionHandler(std::function<void(const QString &identifier)> handler)
{
    m_handler = std::move(handler);
}

void Toolbar::setDefaultItems(const QStringList &identifiers)
{
    m_defaultItems = identifiers;
}

// An empty list allows every registered item.
void Toolbar::setAllowedItems(const QStringList &identifiers)
{
    m_allowedItems = identifiers;
}

// Registering an identifier again replaces its looks but keeps its place in m_itemOrder. The item
// is made anew, so an enabled state set before is lost. Actions already on the bar change at the
// next rebuild.
void Toolbar::addItem(const QString &identifier, const QIcon &image, const QString &label, const QString &paletteLabel, const QString &toolTip)
{
    if (!m_items.contains(identifier)) {
        m_itemOrder.append(identifier);
    }
    m_items.insert(identifier, Item {image, label, paletteLabel, toolTip});
}

// Changes both the stored item, from which a later rebuild makes the action, and the action now on
// the bar, if there is one. Unknown identifiers are ignored.
void Toolbar::setItemLook(const QString &identifier, const QIcon &image, const QString &label)
{
    const auto it = m_items.find(identifier);
    if (it == m_items.end()) {
        return;
    }
    it->image = image;
    it->label = label;
    if (QAction *action = m_actions.value(identifier)) {
        action->setIcon(image);
        action->setText(label);
    }
}

// The state is stored even for an item that is not on the bar, so that it holds when the user adds
// the item later.
void Toolbar::setItemEnabled(const QString &identifier, bool enabled)
{
    const auto it = m_items.find(identifier);
    if (it == m_items.end()) {
        return;
    }
    it->enabled = enabled;
    if (QAction *action = m_actions.value(identifier)) {
        action->setEnabled(enabled);
    }
}

void Toolbar::setSelectableItems(const QStringList &identifiers)
{
    m_selectable = identifiers;
    // A selection that may no longer be selected is dropped before the actions are gone through,
    // so no button stays checked for it.
    if (!m_selectable.contains(m_selected)) {
        m_selected.clear();
    }
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        it.value()->setCheckable(m_selectable.contains(it.key()));
        it.value()->setChecked(it.key() == m_selected);
    }
}

// An identifier that is not selectable clears the selection. setChecked does not emit triggered,
// so the handler is not called from here.
void Toolbar::setSelectedItem(const QString &identifier)
{
    m_selected = m_selectable.contains(identifier) ? identifier : QString();
    for (const QString &id : std::as_const(m_selectable)) {
        if (QAction *action = m_actions.value(id)) {
            action->setChecked(id == m_selected);
        }
    }
}

void Toolbar::attachTo(QMainWindow *window)
{
    if (!window) {
        return;
    }
    // The search is by type, so toolbars of other classes stay on the window.
    const auto old = window->findChildren<Toolbar *>(QString(), Qt::FindDirectChildrenOnly);
    for (Toolbar *bar : old) {
        if (bar != this) {
            window->removeToolBar(bar);
            // Off the window at once, so that the window shows and reports only the new one.
            bar->hide();
            // Without its parent the old bar is no longer found by of(). Deletion waits for the
            // event loop, so a call made from one of the old bar's own actions does not destroy
            // the bar while it is still running.
            bar->setParent(nullptr);
            bar->deleteLater();
        }
    }
    window->addToolBar(Qt::TopToolBarArea, this);
    // Comes last, so that the saved visibility is applied to a bar that already stands in the
    // window.
    load();
}

namespace
{
// The toolbars' settings; none where something other than a file stands at its name or at its
// lock file's, which QSettings opens itself and would wait at for good (a FIFO without a writer):
// the toolbars then keep their defaults, and nothing is written. That is told once, at the first
// toolbar that meets it, until the settings can be opened again.
std::unique_ptr<QSettings> openSettings(const QString &file)
{
    static dialogs::TellOnce told;
    if (const std::optional<regularfile::Refusal> refusal = regularfile::refusal(file, {u".lock"})) {
        qCWarning(lcToolbar) << "no regular file at" << refusal->path;
        told.tell(dialogs::fileNotice(u"Toolbar.kAsetuksiaEiLuettu", file, {u".lock"}));
        return nullptr;
    }
    told.over();
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}
} // namespace

// Reads all values before applying them. m_loading holds back the saves in the three setters: the
// first would otherwise write the new arrangement beside the old modes. It also keeps defaults out
// of the file, so a bar the user has not changed follows later changes to the defaults.
void Toolbar::load()
{
    m_loading = true;
    const std::unique_ptr<QSettings> settings = openSettings(settingsFile());
    const auto value = [&](const QString &key, const QVariant &fallback) {
        return settings ? settings->value(m_identifier + u'/' + key, fallback) : fallback;
    };
    QStringList arrangement = m_defaultItems;
    // Asks whether the key exists instead of whether its list is empty, so a bar from which the
    // user took every button stays empty and does not return to the defaults.
    if (settings && settings->contains(m_identifier + u"/arrangement"_s)) {
        arrangement = value(u"arrangement"_s, {}).toStringList();
    }
    const int size = knownMode(value(u"sizeMode"_s, 0).toInt(), 2);
    const int display = knownMode(value(u"displayMode"_s, 0).toInt(), 3);
    const bool shown = value(u"visible"_s, true).toBool();

    setArrangement(arrangement);
    setModes(size, display);
    setShown(shown);
    m_loading = false;
}

// Writes nothing while load runs or when the settings cannot be opened; the change then holds just
// for this bar.
void Toolbar::save() const
{
    const std::unique_ptr<QSettings> settings = m_loading ? nullptr : openSettings(settingsFile());
    if (!settings) {
        return;
    }
    settings->beginGroup(m_identifier);
    // Only what differs from the file is set: a bar opened as it was saved writes nothing, where
    // every write would replace the file and sync it twice (the file and its lock), twice for
    // every window that opens with a bar.
    const auto aseta = [&](const QString &key, const QVariant &value, bool same) {
        // The existence test is needed because a missing key reads as 0, false or an empty list.
        // With sizeMode 0 and no such key the values look the same, yet the key still has to be
        // written.
        if (!settings->contains(key) || !same) {
            settings->setValue(key, value);
        }
    };
    aseta(u"arrangement"_s, m_arrangement, settings->value(u"arrangement"_s).toStringList() == m_arrangement);
    aseta(u"sizeMode"_s, m_sizeMode, settings->value(u"sizeMode"_s).toInt() == m_sizeMode);
    aseta(u"displayMode"_s, m_displayMode, settings->value(u"displayMode"_s).toInt() == m_displayMode);
    aseta(u"visible"_s, isShown(), settings->value(u"visible"_s).toBool() == isShown());
    settings->endGroup();
}

void Toolbar::setArrangement(const QStringList &identifiers)
{
    // Only allowed items that exist; a saved arrangement may name an item a later version dropped.
    QStringList arrangement;
    for (const QString &id : identifiers) {
        // Spaces may repeat, items may not: item A, space, space, A becomes A, space, space.
        if (isSpace(id)) {
            arrangement.append(offeredSpace(id));
        } else if (m_items.contains(id) && (m_allowedItems.isEmpty() || m_allowedItems.contains(id)) && !arrangement.contains(id)) {
            arrangement.append(id);
        }
    }
    m_arrangement = arrangement;
    rebuild();
    save();
}

bool Toolbar::isSpace(QStringView identifier)
{
    return identifier == spaceItem || identifier == flexibleSpaceItem;
}

// Swaps a space for the other kind when only the other kind is allowed. If both or neither are
// listed, it stays as asked; an empty allowed list therefore changes nothing.
QString Toolbar::offeredSpace(const QString &space) const
{
    const QString other = (space == spaceItem ? flexibleSpaceItem : spaceItem).toString();
    return m_allowedItems.contains(space) || !m_allowedItems.contains(other) ? space : other;
}

// Makes the actions anew from m_arrangement, so pointers got from itemAction before this no longer
// belong to a button on the bar. Enabled, checkable and checked states are taken again from the
// stored ones.
void Toolbar::rebuild()
{
    clear();
    m_actions.clear();
    for (const QString &id : std::as_const(m_arrangement)) {
        if (isSpace(id)) {
            auto *space = new QWidget(this);
            space->setObjectName(id);
            if (id == flexibleSpaceItem) {
                // The bar's layout shares its free width among the expanding items.
                space->setMinimumWidth(spaceWidth);
                space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            } else {
                space->setFixedWidth(spaceWidth);
            }
            // Spaces are not entered in m_actions, so the lookups by identifier pass over them.
            addWidget(space);
            continue;
        }
        // setArrangement has let through only identifiers that m_items holds, so this finds an
        // entry and does not create one.
        const Item &item = m_items[id];
        QAction *action = addAction(item.image, item.label);
        action->setToolTip(item.toolTip);
        action->setObjectName(id);
        action->setEnabled(item.enabled);
        action->setCheckable(m_selectable.contains(id));
        action->setChecked(id == m_selected);
        connect(action, &QAction::triggered, this, [this, id] {
            // A click toggles a checkable action by itself, so a click on the selected item would
            // uncheck it. Setting the selection again puts the mark back, and it is in place
            // before the handler runs.
            if (m_selectable.contains(id)) {
                setSelectedItem(id);
            }
            if (m_handler) {
                m_handler(id);
            }
        });
        m_actions.insert(id, action);
    }
    applyModes();
}

QAction *Toolbar::itemAction(const QString &identifier) const
{
    return m_actions.value(identifier);
}

bool Toolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_extension) {
        switch (event->type()) {
        case QEvent::PaletteChange: {
            // Qt asks the style for the arrow once: it follows the appearance from here.
            QStyleOption valinta;
            valinta.initFrom(m_extension);
            const auto kuva = orientation() == Qt::Horizontal ? QStyle::SP_ToolBarHorizontalExtensionButton : QStyle::SP_ToolBarVerticalExtensionButton;
            m_extension->setIcon(m_extension->style()->standardIcon(kuva, &valinta, m_extension));
            break;
        }
        case QEvent::MouseButtonPress:
        // The second of two quick presses arrives as a double click and has to count as a press
        // too.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                showOverflowMenu();
            }
            // Presses and releases of other mouse buttons are swallowed as well, so that Qt's own
            // button does not see half a click and unfold the bar.
            return true;
        case QEvent::MouseButtonRelease:
            return true;
        default:
            break;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

void Toolbar::showOverflowMenu()
{
    // A press while the menu is open closes it instead of opening a second one.
    if (m_overflowMenu) {
        m_overflowMenu->close();
        return;
    }
    // The buttons that do not fit, in their order.
    auto *menu = new QMenu(this);
    menu->setObjectName(u"overflowMenu"_s);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString &id : std::as_const(m_arrangement)) {
        QAction *action = m_actions.value(id);
        const QWidget *button = action ? widgetForAction(action) : nullptr;
        // The bar's layout hides the buttons that do not fit, and that is how they are told apart.
        // The menu gets the same QAction objects, so icon, enabled state, check mark and handler
        // match the button's.
        if (button && button->isHidden()) {
            menu->addAction(action);
        }
    }
    // Deleted by hand because WA_DeleteOnClose works only for a menu that has been opened.
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    m_overflowMenu = menu;
    // popup returns at once, so the event filter can finish while the menu is open.
    menu->popup(m_extension->mapToGlobal(QPoint(0, m_extension->height())));
}

void Toolbar::applyModes()
{
    const int icon = m_sizeMode == 2 ? smallIconSize : regularIconSize;
    setIconSize(QSize(icon, icon));
    setToolButtonStyle(styleFor(m_displayMode));
}

// Sets both modes together; a caller that changes one passes the other as it is. Unknown numbers
// fall back to 0.
void Toolbar::setModes(int sizeMode, int displayMode)
{
    m_sizeMode = knownMode(sizeMode, 2);
    m_displayMode = knownMode(displayMode, 3);
    applyModes();
    save();
}

void Toolbar::setShown(bool shown)
{
    setVisible(shown);
    save();
}

// Tells whether the bar itself was hidden, not whether it can be seen: a bar in a window that is
// not open yet counts as shown, and so it is saved as shown.
bool Toolbar::isShown() const
{
    return !isHidden();
}

Toolbar *Toolbar::of(const QWidget *window)
{
    if (!window) {
        return nullptr;
    }
    return window->findChild<Toolbar *>(QString(), Qt::FindDirectChildrenOnly);
}

void Toolbar::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepting keeps the event from going on to the window, which has a toolbar menu of its own.
    event->accept();
    QMenu menu(this);
    auto *group = new QActionGroup(&menu);
    // Each with the command name that gives its letter.
    const std::tuple<int, QString, QString> displays[] = {{1, u"ToolbarIconAndText"_s, text::t(u"Toolbar.kKuvaJaTeksti")},
        {2, u"ToolbarIconOnly"_s, text::t(u"Toolbar.kVainKuva")},
        {3, u"ToolbarTextOnly"_s, text::t(u"Toolbar.kVainTeksti")}};
    // Mode 0 looks like mode 1, so the menu checks that entry.
    const int shownDisplay = m_displayMode == 0 ? 1 : m_displayMode;
    for (const auto &[mode, name, text] : displays) {
        QAction *action = addCommand(menu, name, text);
        action->setCheckable(true);
        action->setChecked(shownDisplay == mode);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, mode] {
            setModes(m_sizeMode, mode);
        });
    }
    QAction *small = addCommand(menu, u"ToolbarSmall"_s, text::t(u"Toolbar.kPienikokoinen"));
    small->setCheckable(true);
    small->setChecked(m_sizeMode == 2);
    connect(small, &QAction::triggered, this, [this](bool on) {
        // Switching off stores 1, regular size by choice, and not 0.
        setModes(on ? 2 : 1, m_displayMode);
    });
    menu.addSeparator();
    connect(addCommand(menu, u"ToolbarCustomize"_s, text::t(u"MenuBar12.kMuokkaaTyokalupalkkia")), &QAction::triggered, this, &Toolbar::customize);
    menu.exec(event->globalPos());
}

// Works on a copy in the sheet: the bar changes only after the sheet is accepted, and closing it
// otherwise leaves everything as it was.
void Toolbar::customize()
{
    QDialog sheet(window());
    sheet.setWindowTitle(text::t(u"Toolbar.kMuokkausOtsikko"));
    auto *layout = new QVBoxLayout(&sheet);
    layout->addWidget(new QLabel(text::t(u"Toolbar.kOhje"), &sheet));
    auto *list = new QListWidget(&sheet);
    list->setDragDropMode(QAbstractItemView::InternalMove);
    layout->addWidget(list);

    const auto addEntry = [this, list](const QString &id, bool shown) {
        const bool space = isSpace(id);
        const Item item = m_items.value(id);
        const QString spaceLabel = text::t(id == flexibleSpaceItem ? u"Toolbar.kJoustavaVali" : u"Toolbar.kVali");
        auto *entry = new QListWidgetItem(
            space ? QIcon() : item.image, space ? spaceLabel : (item.paletteLabel.isEmpty() ? item.label : item.paletteLabel), list);
        entry->setData(Qt::UserRole, id);
        // Without the drop flag an entry cannot be dropped onto another, so a dragged one lands
        // between entries and replaces none.
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled);
        entry->setCheckState(shown ? Qt::Checked : Qt::Unchecked);
    };
    // Lists the arrangement first, checked and in its order, then the allowed items missing from
    // it, unchecked.
    const auto fill = [this, list, addEntry](const QStringList &arrangement) {
        list->clear();
        for (const QString &id : arrangement) {
            addEntry(id, true);
        }
        const QStringList allowed = m_allowedItems.isEmpty() ? m_itemOrder : m_allowedItems;
        for (const QString &id : allowed) {
            if (!isSpace(id) && !arrangement.contains(id) && m_items.contains(id)) {
                addEntry(id, false);
            }
        }
        // One more unchecked entry for each allowed kind of space, even if the bar already has
        // some, so the user can add another. With an empty allowed list this depends on the space
        // being registered as an item.
        for (const QStringView space : {spaceItem, flexibleSpaceItem}) {
            if (allowed.contains(space)) {
                addEntry(space.toString(), false);
            }
        }
    };
    fill(m_arrangement);
    // Tall enough for every entry, so that none stands cut at the list's lower edge (Qt's height
    // shows seven and a half), as far as half of the screen's free area holds them.
    int rows = 2 * list->frameWidth();
    for (int i = 0; i < list->count(); ++i) {
        rows += list->sizeHintForRow(i);
    }
    const QScreen *screen = window() ? window()->screen() : QGuiApplication::primaryScreen();
    list->setMinimumHeight(screen ? std::min(rows, screen->availableGeometry().height() / 2) : rows);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(text::t(u"Toolbar.kNayta"), &sheet));
    auto *display = new QComboBox(&sheet);
    display->addItems({text::t(u"Toolbar.kKuvaJaTeksti"), text::t(u"Toolbar.kVainKuva"), text::t(u"Toolbar.kVainTeksti")});
    // The box's indexes 0 to 2 stand for modes 1 to 3, hence the - 1 here and the + 1 when the
    // sheet is accepted.
    display->setCurrentIndex((m_displayMode == 0 ? 1 : m_displayMode) - 1);
    row->addWidget(display);
    auto *small = new QCheckBox(text::t(u"Toolbar.kPienikokoinen"), &sheet);
    small->setChecked(m_sizeMode == 2);
    row->addWidget(small);
    row->addStretch();
    layout->addLayout(row);

    auto *buttons = new QDialogButtonBox(&sheet);
    QPushButton *defaults = buttons->addButton(text::t(u"Toolbar.kOletusjoukko"), QDialogButtonBox::ResetRole);
    QPushButton *done = buttons->addButton(text::t(u"Toolbar.kValmis"), QDialogButtonBox::AcceptRole);
    done->setDefault(true);
    // Refills the list alone; the size and display choices stay, and the bar is untouched until
    // the sheet is accepted.
    connect(defaults, &QPushButton::clicked, &sheet, [fill, this] {
        fill(m_defaultItems);
    });
    connect(buttons, &QDialogButtonBox::accepted, &sheet, &QDialog::accept);
    layout->addWidget(buttons);

    if (sheet.exec() != QDialog::Accepted) {
        return;
    }
    QStringList arrangement;
    // Dragging reorders the list itself, so reading it from top to bottom gives the new order on
    // the bar.
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem *entry = list->item(i);
        if (entry->checkState() == Qt::Checked) {
            arrangement.append(entry->data(Qt::UserRole).toString());
        }
    }
    setArrangement(arrangement);
    // An unchecked box turns 2 into 1 but leaves 0 and 1 alone, so a size that was never chosen
    // stays so. The display mode is stored as chosen, even if it was 0 before.
    setModes(small->isChecked() ? 2 : (m_sizeMode == 2 ? 1 : m_sizeMode), display->currentIndex() + 1);
}

} // namespace platform

#include "moc_toolbar.cpp"
