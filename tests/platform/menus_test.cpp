#include "platform/menus.h"

#include "common/heldkey.h"
#include "common/menusinsight.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string_view>

using namespace Qt::StringLiterals;
using platform::MenuBar;

namespace
{

// A small bar with the situations the real one has: a key on two items in one menu, a key on
// items of two menus, a submenu, an item with automatic enabling off.
class Menus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        bar = std::make_unique<MenuBar>();
        bar->addMenu(u"FileMenu"_s, u"Arkisto"_s);
        bar->addItem(u"FileMenu"_s, u"New"_s, u"Uusi"_s, u"Cmd+N");
        bar->addItem(u"FileMenu"_s, u"NewMonth"_s, u"Uusi kuukausi"_s, u"Cmd+N");
        bar->addSeparator(u"FileMenu"_s, u"Separator1"_s);
        bar->addSubmenu(u"FileMenu"_s, u"Sub"_s, u"Alivalikko"_s);
        bar->addItem(u"Sub"_s, u"Inner"_s, u"Sisempi"_s, u"Cmd+K");
        bar->addItem(u"FileMenu"_s, u"Manual"_s, u"Käsin"_s, {}, false);
        bar->addMenu(u"EditMenu"_s, u"Muokkaa"_s);
        bar->addItem(u"EditMenu"_s, u"Find"_s, u"Etsi"_s, u"Cmd+Control+F");
        bar->addItem(u"EditMenu"_s, u"SelectAll"_s, u"Valitse kaikki"_s, u"Cmd+A");
        bar->addMenu(u"ViewMenu"_s, u"Näytä"_s);
        bar->addItem(u"ViewMenu"_s, u"FullScreen"_s, u"Koko näyttö"_s, u"Cmd+Control+F");
    }

    std::unique_ptr<QMainWindow> window(const QString &title)
    {
        auto w = std::make_unique<QMainWindow>();
        w->setWindowTitle(title);
        bar->createMenuBar(w.get());
        w->setCentralWidget(new QLineEdit(w.get()));
        w->resize(300, 200);
        return w;
    }

    static void activate(QWidget *w)
    {
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    std::unique_ptr<MenuBar> bar;
};

} // namespace

TEST(MenuShortcutText, ModifiersMapToThisPlatform)
{
    struct Case {
        const char *name;
        QStringView text;
        QKeySequence expected;
    };
    const Case cases[] = {
        {"letter", u"Cmd+N", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"shift", u"Cmd+Shift+O", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)},
        {"option", u"Cmd+Option+C", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
        {"control: alt and shift, the super key is the desktop's", u"Cmd+Control+F", QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_F)},
        {"three modifiers", u"Cmd+Shift+Option+3", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_3)},
        {"plus as the key", u"Cmd++", QKeySequence(Qt::CTRL | Qt::Key_Plus)},
        {"minus", u"Cmd+-", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"equals with shift", u"Cmd+Shift+=", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal)},
        {"comma", u"Cmd+,", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
        {"colon", u"Cmd+:", QKeySequence(Qt::CTRL | Qt::Key_Colon)},
        {"digit", u"Cmd+0", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"empty", u"", QKeySequence()},
        {"no modifier", u"N", QKeySequence()},
        {"no key", u"Cmd+", QKeySequence()},
        {"two keys", u"Cmd+FF", QKeySequence()},
        {"function key alone", u"F11", QKeySequence(Qt::Key_F11)},
        {"function key with a modifier", u"Cmd+F1", QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {"no such function key", u"F36", QKeySequence()},
        {"function key with a leading zero", u"F01", QKeySequence()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MenuBar::shortcutFromText(c.text), c.expected);
    }
}

TEST(MenuMnemonic, FirstFreeWordStartThenFirstFreeLetter)
{
    struct Case {
        const char *name;
        QString text;
        QString taken;
        QString expected;
        QString takenAfter;
    };
    const Case cases[] = {
        {"first letter", u"Arkisto"_s, {}, u"&Arkisto"_s, u"a"_s},
        {"taken first letter: the next word start", u"Näytä työkalupalkki"_s, u"n"_s, u"Näytä &työkalupalkki"_s, u"nt"_s},
        {"no free word start: the first free letter", u"Siirry"_s, u"s"_s, u"S&iirry"_s, u"si"_s},
        {"letters are compared in lower case", u"Muoto"_s, u"m"_s, u"M&uoto"_s, u"mu"_s},
        {"a Finnish letter", u"Ääni"_s, {}, u"&Ääni"_s, u"ä"_s},
        {"punctuation is passed over", u"(Tyhjä)"_s, {}, u"(&Tyhjä)"_s, u"t"_s},
        {"a literal ampersand is no mnemonic", u"A && B"_s, u"a"_s, u"A && &B"_s, u"ab"_s},
        {"an own mnemonic stays", u"Ta&llenna"_s, {}, u"Ta&llenna"_s, u"l"_s},
        {"no free letter", u"Aa"_s, u"a"_s, u"Aa"_s, u"a"_s},
        {"empty", QString(), {}, QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QSet<QChar> taken(c.taken.cbegin(), c.taken.cend());
        EXPECT_EQ(platform::withMnemonic(c.text, taken), c.expected);
        EXPECT_EQ(taken, QSet<QChar>(c.takenAfter.cbegin(), c.takenAfter.cend()));
    }
}

TEST_F(Menus, TitlesHaveTheirOwnMnemonicsAndAnAltShortcutKeepsItsLetter)
{
    QStringList titles;
    for (const QMenu *menu : bar->menus()) {
        titles << menu->title();
    }
    EXPECT_EQ(titles, (QStringList {u"&Arkisto"_s, u"&Muokkaa"_s, u"&Näytä"_s}));

    bar->addItem(u"ViewMenu"_s, u"Zoom"_s, u"Zoomaa"_s, u"Option+N");
    EXPECT_EQ(bar->menu(u"ViewMenu"_s)->title(), u"N&äytä"_s);
}

// An open menu shows its items with mnemonics; closed, the items have the texts the program gave.
TEST_F(Menus, OpenMenuGivesItsItemsMnemonicsAndClosedKeepsTheirTexts)
{
    auto w = window(u"Ikkuna"_s);
    activate(w.get());
    bool chosen = false;
    bar->handlers(w.get()).add(u"NewMonth"_s, [&] {
        chosen = true;
        return true;
    });
    QMenu *file = bar->menu(u"FileMenu"_s);
    file->popup(w->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(file));
    QStringList shown;
    for (const QAction *a : file->actions()) {
        if (!a->isSeparator()) {
            shown << a->text();
        }
    }
    // The item that can be chosen takes its letter before the one that cannot.
    EXPECT_FALSE(bar->item(u"New"_s)->isEnabled());
    EXPECT_EQ(shown, (QStringList {u"Uu&si"_s, u"&Uusi kuukausi"_s, u"&Alivalikko"_s, u"&Käsin"_s}));

    QTest::keyClick(file, Qt::Key_U);
    EXPECT_TRUE(chosen) << "the mnemonic chooses its item";
    EXPECT_FALSE(file->isVisible());
    EXPECT_EQ(bar->item(u"NewMonth"_s)->text(), u"Uusi kuukausi"_s);
    EXPECT_EQ(bar->item(u"Sub"_s)->text(), u"Alivalikko"_s);
}

// An item's own letter is its letter wherever the item is shown, also where an item before it
// would take that letter first; a letter that yields waits until the others have theirs.
TEST_F(Menus, AnItemKeepsItsOwnLetterAndOneThatYieldsWaitsForTheOthers)
{
    auto w = window(u"Ikkuna"_s);
    activate(w.get());
    for (const QString &name : {u"New"_s, u"NewMonth"_s}) {
        bar->handlers(w.get()).add(name, [] {
            return true;
        });
    }
    QMenu *file = bar->menu(u"FileMenu"_s);
    const auto shownNew = [&] {
        file->popup(w->mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(file));
        const QStringList shown {bar->item(u"New"_s)->text(), bar->item(u"NewMonth"_s)->text()};
        file->hide();
        QCoreApplication::processEvents();
        return shown;
    };
    EXPECT_EQ(shownNew(), (QStringList {u"&Uusi"_s, u"Uusi &kuukausi"_s}));
    bar->setMnemonic(u"NewMonth"_s, u'U');
    EXPECT_EQ(shownNew(), (QStringList {u"Uu&si"_s, u"&Uusi kuukausi"_s}));
    bar->setMnemonic(u"New"_s, u'u');
    bar->setMnemonic(u"NewMonth"_s, u'u', true);
    EXPECT_EQ(shownNew(), (QStringList {u"&Uusi"_s, u"Uusi &kuukausi"_s}));
    EXPECT_EQ(bar->item(u"NewMonth"_s)->text(), u"Uusi kuukausi"_s);
}

// Every other menu of the program shows its items with letters too: a command named in it takes
// the letter set for its name, an item of Qt's keeps its own and the rest take the first free ones,
// none twice. Closed, the items have their texts again; a list of values to pick gets none.
TEST_F(Menus, AContextMenuGivesItsCommandsTheirLettersWhileItShows)
{
    auto w = window(u"Ikkuna"_s);
    activate(w.get());
    bar->setMnemonic(u"OpenPicture"_s, u'k');
    bar->setMnemonic(u"CopyPicture"_s, u'o');
    const auto shown = [&](QMenu &menu) {
        menu.popup(w->mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
        QStringList texts;
        for (const QAction *a : menu.actions()) {
            texts << a->text();
        }
        menu.hide();
        QCoreApplication::processEvents();
        return texts;
    };
    QMenu menu(w.get());
    platform::addCommand(menu, u"CopyPicture"_s, u"Kopioi kuva"_s);
    platform::addCommand(menu, u"OpenPicture"_s, u"Avaa kuva"_s);
    menu.addAction(u"&Liitä"_s);
    menu.addAction(u"Poista kuva"_s);
    menu.addAction(u"Poista kaikki"_s)->setEnabled(false);
    EXPECT_EQ(shown(menu), (QStringList {u"K&opioi kuva"_s, u"Avaa &kuva"_s, u"&Liitä"_s, u"&Poista kuva"_s, u"Po&ista kaikki"_s}));
    QStringList closed;
    for (const QAction *a : menu.actions()) {
        closed << a->text();
    }
    EXPECT_EQ(closed, (QStringList {u"Kopioi kuva"_s, u"Avaa kuva"_s, u"&Liitä"_s, u"Poista kuva"_s, u"Poista kaikki"_s}));

    // A command's text shows as given, an "&" of a name in it too, and still takes its letter.
    QMenu named(w.get());
    const QAction *file = platform::addCommand(named, u"OpenPicture"_s, u"Avaa kuva Tom & Jerry.png"_s);
    EXPECT_EQ(shown(named), QStringList {u"Avaa &kuva Tom && Jerry.png"_s});
    EXPECT_EQ(file->data().toString(), u"Avaa kuva Tom & Jerry.png"_s);

    QMenu minutes(w.get());
    platform::markAsPickList(&minutes);
    minutes.addAction(u"00"_s);
    minutes.addAction(u"15"_s);
    EXPECT_EQ(shown(minutes), (QStringList {u"00"_s, u"15"_s}));

    // A menu that the desktop draws (the tray's) keeps the letters it is given.
    QMenu tray;
    platform::addCommand(tray, u"OpenPicture"_s, u"Avaa kuva"_s);
    tray.addAction(u"Lopeta"_s);
    bar->markMnemonics(&tray);
    EXPECT_EQ(tray.actions().at(0)->text(), u"Avaa &kuva"_s);
    EXPECT_EQ(tray.actions().at(1)->text(), u"&Lopeta"_s);
}

TEST_F(Menus, AltAndATitlesMnemonicOpensItsMenu)
{
    auto w = window(u"Ikkuna"_s);
    activate(w.get());
    QTest::keyClick(w.get(), Qt::Key_M, Qt::AltModifier);
    QMenu *edit = bar->menu(u"EditMenu"_s);
    EXPECT_TRUE(QTest::qWaitFor([edit] {
        return edit->isVisible();
    }));
    EXPECT_FALSE(bar->menu(u"FileMenu"_s)->isVisible());
    edit->hide();
}

TEST_F(Menus, ItemsAreFoundByNameAndKeepTheirBuildingOrder)
{
    ASSERT_NE(bar->item(u"Inner"_s), nullptr);
    EXPECT_EQ(bar->item(u"Nope"_s), nullptr);
    EXPECT_EQ(bar->addItem(u"NoSuchMenu"_s, u"X"_s, u"X"_s), nullptr);
    EXPECT_EQ(bar->addItem(u"EditMenu"_s, u"New"_s, u"Toinen"_s), nullptr) << "a name is used once";

    QStringList order;
    const auto items = bar->itemsInMenuOrder();
    for (const QAction *a : items) {
        order.append(bar->nameOf(a));
    }
    const QStringList expected = {u"New"_s, u"NewMonth"_s, u"Separator1"_s, u"Sub"_s, u"Inner"_s, u"Manual"_s, u"Find"_s, u"SelectAll"_s, u"FullScreen"_s};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(bar->item(u"Separator1"_s)->isSeparator());
    EXPECT_EQ(bar->shortcutText(bar->item(u"Find"_s)), u"Cmd+Control+F"_s);
    EXPECT_TRUE(bar->shortcutText(bar->item(u"Manual"_s)).isEmpty());
}

TEST_F(Menus, ArrayMembersShareANameAndHandlerAndAreToldApartByIndex)
{
    bar->addSubmenu(u"FileMenu"_s, u"Sizes"_s, u"Koot"_s);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(bar->addArrayItem(u"Sizes"_s, u"Size"_s, i, QString::number(i + 5)), nullptr);
    }
    EXPECT_EQ(bar->addArrayItem(u"Sizes"_s, u"Size"_s, 1, u"6"_s), nullptr) << "an index is used once";
    EXPECT_EQ(bar->item(u"Size"_s, 2)->text(), u"7"_s);
    EXPECT_EQ(bar->item(u"Size"_s, 3), nullptr);
    EXPECT_EQ(bar->itemArray(u"Size"_s).size(), 3);

    auto w = window(u"Ikkuna"_s);
    int chosen = -1;
    bar->handlers(w.get()).addIndexed(u"Size"_s, [&](int index) {
        chosen = index;
        return true;
    });
    EXPECT_TRUE(bar->dispatch(u"Size"_s, 2, w.get()));
    EXPECT_EQ(chosen, 2);
}

TEST_F(Menus, CommandGoesToTheActiveWindowThenTheApplicationThenTheOwnAction)
{
    auto planner = window(u"Päivyri"_s);
    auto other = window(u"Muu"_s);
    QStringList log;
    bool windowAnswer = true;
    bool applicationAnswer = true;
    bar->handlers(planner.get()).add(u"New"_s, [&] {
        log.append(u"window"_s);
        return windowAnswer;
    });
    bar->applicationHandlers().add(u"New"_s, [&] {
        log.append(u"application"_s);
        return applicationAnswer;
    });
    bar->setOwnAction(
        u"New"_s,
        [](QWidget *) {
            return true;
        },
        [&](QWidget *) {
            log.append(u"own"_s);
        });

    struct Case {
        const char *name;
        QWidget *active;
        bool windowAnswer;
        bool applicationAnswer;
        QStringList expected;
        bool handled;
    };
    const Case cases[] = {
        {"window handles it", planner.get(), true, true, {u"window"_s}, true},
        {"window declines", planner.get(), false, true, {u"window"_s, u"application"_s}, true},
        {"both decline", planner.get(), false, false, {u"window"_s, u"application"_s, u"own"_s}, true},
        {"window without a handler", other.get(), true, true, {u"application"_s}, true},
        {"no window", nullptr, true, false, {u"application"_s, u"own"_s}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        windowAnswer = c.windowAnswer;
        applicationAnswer = c.applicationAnswer;
        EXPECT_EQ(bar->dispatch(u"New"_s, 0, c.active), c.handled);
        EXPECT_EQ(log, c.expected);
    }

    log.clear();
    EXPECT_FALSE(bar->dispatch(u"Inner"_s, 0, planner.get())) << "nobody takes it";
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Menus, EnablingPassEnablesWhatSomebodyHandles)
{
    auto planner = window(u"Päivyri"_s);
    auto other = window(u"Muu"_s);
    bar->applicationHandlers().add(u"Find"_s, [] {
        return true;
    });
    bar->handlers(planner.get()).add(u"NewMonth"_s, [] {
        return true;
    });
    bar->handlers(planner.get()).add(u"Inner"_s, [] {
        return true;
    });
    bool canRun = false;
    bar->setOwnAction(
        u"SelectAll"_s,
        [&](QWidget *) {
            return canRun;
        },
        [](QWidget *) {});
    bar->item(u"Manual"_s)->setEnabled(false);

    struct Case {
        const char *name;
        QWidget *active;
        bool canRun;
        QStringList enabled;
        QStringList disabled;
    };
    const Case cases[] = {
        {"planner", planner.get(), false, {u"Find"_s, u"NewMonth"_s, u"Inner"_s, u"Sub"_s}, {u"New"_s, u"SelectAll"_s, u"FullScreen"_s, u"Manual"_s}},
        {"other window", other.get(), true, {u"Find"_s, u"SelectAll"_s}, {u"New"_s, u"NewMonth"_s, u"Inner"_s, u"Sub"_s, u"Manual"_s}},
        {"no window", nullptr, false, {u"Find"_s}, {u"NewMonth"_s, u"Sub"_s, u"SelectAll"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        canRun = c.canRun;
        bar->enableMenuItems(c.active);
        for (const QString &name : c.enabled) {
            EXPECT_TRUE(bar->item(name)->isEnabled()) << name.toStdString();
        }
        for (const QString &name : c.disabled) {
            EXPECT_FALSE(bar->item(name)->isEnabled()) << name.toStdString();
        }
    }

    // Automatic enabling off: the pass leaves the item as the program set it.
    bar->item(u"Manual"_s)->setEnabled(true);
    bar->enableMenuItems(other.get());
    EXPECT_TRUE(bar->item(u"Manual"_s)->isEnabled());
}

TEST_F(Menus, EnablingStepsRunAfterThePassApplicationFirst)
{
    auto planner = window(u"Päivyri"_s);
    QStringList log;
    bar->applicationHandlers().setEnableMenuItems([&] {
        log.append(u"application"_s);
        bar->setText(u"New"_s, u"Uusi Päivyri-ikkuna"_s);
        bar->setEnabled({u"New"_s, u"Inner"_s}, true);
    });
    bar->handlers(planner.get()).setEnableMenuItems([&] {
        log.append(u"window"_s);
        EXPECT_TRUE(bar->item(u"Inner"_s)->isEnabled()) << "the application's step has run";
        bar->setText(u"New"_s, u"Ikkunan oma"_s);
        bar->setVisible({u"NewMonth"_s, u"NoSuchItem"_s}, false);
    });

    bar->enableMenuItems(planner.get());
    EXPECT_EQ(log, (QStringList {u"application"_s, u"window"_s}));
    EXPECT_EQ(bar->item(u"New"_s)->text(), u"Ikkunan oma"_s);
    EXPECT_TRUE(bar->item(u"New"_s)->isEnabled());
    EXPECT_FALSE(bar->item(u"NewMonth"_s)->isVisible());

    log.clear();
    bar->enableMenuItems(nullptr);
    EXPECT_EQ(log, QStringList {u"application"_s});
    EXPECT_EQ(bar->item(u"New"_s)->text(), u"Uusi Päivyri-ikkuna"_s);
}

TEST_F(Menus, OpeningAMenuRunsTheEnablingPass)
{
    auto planner = window(u"Päivyri"_s);
    activate(planner.get());
    int passes = 0;
    bar->handlers(planner.get()).add(u"Find"_s, [] {
        return true;
    });
    bar->handlers(planner.get()).setEnableMenuItems([&] {
        ++passes;
    });
    QAction *find = bar->item(u"Find"_s);
    find->setEnabled(false);

    QMenu *edit = bar->menu(u"EditMenu"_s);
    edit->popup(planner->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(find->isEnabled());
    EXPECT_FALSE(bar->item(u"New"_s)->isEnabled());
    edit->hide();
}

TEST_F(Menus, KeyChoosesTheFirstVisibleAndEnabledItemInMenuOrder)
{
    const QKeySequence ctrlN = MenuBar::shortcutFromText(u"Cmd+N");
    const QKeySequence findKey = MenuBar::shortcutFromText(u"Cmd+Control+F");
    struct Case {
        const char *name;
        QStringList hidden;
        QStringList disabled;
        QKeySequence key;
        QString expected;
    };
    const Case cases[] = {
        {"both shown: the first", {}, {}, ctrlN, u"New"_s},
        {"first hidden", {u"New"_s}, {}, ctrlN, u"NewMonth"_s},
        {"first disabled", {}, {u"New"_s}, ctrlN, u"NewMonth"_s},
        {"both hidden", {u"New"_s, u"NewMonth"_s}, {}, ctrlN, QString()},
        {"menus from left to right", {}, {}, findKey, u"Find"_s},
        {"earlier menu's item disabled", {}, {u"Find"_s}, findKey, u"FullScreen"_s},
        {"earlier menu hidden", {u"EditMenu"_s}, {}, findKey, u"FullScreen"_s},
        {"submenu item shown", {}, {}, MenuBar::shortcutFromText(u"Cmd+K"), u"Inner"_s},
        {"submenu hidden", {u"Sub"_s}, {}, MenuBar::shortcutFromText(u"Cmd+K"), QString()},
        {"submenu disabled", {}, {u"Sub"_s}, MenuBar::shortcutFromText(u"Cmd+K"), QString()},
        {"nobody's key", {}, {}, MenuBar::shortcutFromText(u"Cmd+J"), QString()},
    };
    const QStringList all = {u"New"_s, u"NewMonth"_s, u"Find"_s, u"FullScreen"_s, u"EditMenu"_s, u"Sub"_s, u"Inner"_s};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bar->setVisible(all, true);
        bar->setEnabled(all, true);
        bar->setVisible(c.hidden, false);
        bar->setEnabled(c.disabled, false);
        const QAction *chosen = bar->itemForShortcut(c.key);
        EXPECT_EQ(chosen ? bar->nameOf(chosen) : QString(), c.expected);
    }
}

TEST_F(Menus, PressedKeyReachesTheActiveWindowsHandler)
{
    auto planner = window(u"Päivyri"_s);
    auto wall = window(u"Kuukausikalenteri"_s);
    QStringList log;
    // Each window shows the item of the pair it uses and hides the other, as the windows do.
    bar->handlers(planner.get()).add(u"New"_s, [&] {
        log.append(u"planner New"_s);
        return true;
    });
    bar->handlers(planner.get()).setEnableMenuItems([&] {
        bar->setVisible({u"New"_s}, true);
        bar->setVisible({u"NewMonth"_s}, false);
    });
    bar->handlers(wall.get()).add(u"NewMonth"_s, [&] {
        log.append(u"wall NewMonth"_s);
        return true;
    });
    bar->handlers(wall.get()).setEnableMenuItems([&] {
        bar->setVisible({u"New"_s}, false);
        bar->setVisible({u"NewMonth"_s}, true);
    });

    activate(planner.get());
    QTest::keyClick(planner.get(), Qt::Key_N, Qt::ControlModifier);
    activate(wall.get());
    QTest::keyClick(wall.get(), Qt::Key_N, Qt::ControlModifier);
    activate(planner.get());
    QTest::keyClick(planner->centralWidget(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(log, (QStringList {u"planner New"_s, u"wall NewMonth"_s, u"planner New"_s}));
}

TEST_F(Menus, EnablingRunsBeforeTheKeyIsMatched)
{
    auto w = window(u"Ikkuna"_s);
    QStringList log;
    // Left by another window: the first item of the pair shows, the second is hidden.
    bar->item(u"NewMonth"_s)->setVisible(false);
    bar->handlers(w.get()).add(u"New"_s, [&] {
        log.append(u"New"_s);
        return true;
    });
    bar->handlers(w.get()).add(u"NewMonth"_s, [&] {
        log.append(u"NewMonth"_s);
        return true;
    });
    bar->handlers(w.get()).setEnableMenuItems([&] {
        bar->setVisible({u"New"_s}, false);
        bar->setVisible({u"NewMonth"_s}, true);
    });
    activate(w.get());
    QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(log, QStringList {u"NewMonth"_s});
}

TEST_F(Menus, KeyOfADisabledItemDoesNothing)
{
    auto w = window(u"Ikkuna"_s);
    int ran = 0;
    int handled = 0;
    bar->setOwnAction(
        u"Inner"_s,
        [](QWidget *) {
            return false;
        },
        [&](QWidget *) {
            ++ran;
        });
    bar->handlers(w.get()).add(u"New"_s, [&] {
        ++handled;
        return true;
    });
    bar->handlers(w.get()).setEnableMenuItems([&] {
        bar->setEnabled({u"New"_s}, false);
    });
    activate(w.get());
    QTest::keyClick(w.get(), Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(w.get(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(ran, 0) << "its own action cannot run here";
    EXPECT_EQ(handled, 0) << "the window's step disabled it";
}

TEST_F(Menus, MenuKeyComesBeforeTheTextFieldsOwnBinding)
{
    auto w = window(u"Ikkuna"_s);
    auto *field = static_cast<QLineEdit *>(w->centralWidget());
    field->setText(u"abc"_s);
    int chosen = 0;
    bool shown = true;
    bar->handlers(w.get()).add(u"SelectAll"_s, [&] {
        ++chosen;
        return true;
    });
    bar->handlers(w.get()).setEnableMenuItems([&] {
        bar->setVisible({u"SelectAll"_s}, shown);
    });
    activate(w.get());
    field->setFocus();
    field->deselect();

    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(field->hasSelectedText());

    shown = false;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(field->selectedText(), u"abc"_s) << "with the item hidden the field keeps its key";
}

TEST_F(Menus, CheckMarksChangeOnlyWhenTheProgramSetsThem)
{
    auto w = window(u"Ikkuna"_s);
    activate(w.get());
    int chosen = 0;
    bar->handlers(w.get()).add(u"New"_s, [&] {
        ++chosen;
        return true;
    });
    bar->setChecked(u"New"_s, true);
    bar->item(u"New"_s)->trigger();
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(bar->isChecked(u"New"_s));
    bar->setChecked(u"New"_s, false);
    bar->item(u"New"_s)->trigger();
    EXPECT_EQ(chosen, 2);
    EXPECT_FALSE(bar->isChecked(u"New"_s));
    EXPECT_FALSE(bar->item(u"New"_s)->isCheckable()) << "no empty check box beside an unchecked item";
}

TEST_F(Menus, EveryWindowShowsTheSameMenus)
{
    auto first = window(u"Yksi"_s);
    auto second = window(u"Kaksi"_s);
    const auto firstMenus = first->menuBar()->actions();
    const auto secondMenus = second->menuBar()->actions();
    ASSERT_EQ(firstMenus.size(), 3);
    EXPECT_EQ(firstMenus, secondMenus);
    bar->item(u"ViewMenu"_s)->setVisible(false);
    EXPECT_FALSE(second->menuBar()->actions().at(2)->isVisible());
}

TEST_F(Menus, WindowsMenuListsTheOpenWindows)
{
    bar->setWindowsMenu(u"ViewMenu"_s);
    auto first = window(u"Päivyri"_s);
    auto second = window(u"Muistio & muut"_s);
    auto hidden = window(u"Piilossa"_s);
    first->show();
    activate(second.get());

    QMenu *menu = bar->menu(u"ViewMenu"_s);
    menu->popup(second->mapToGlobal(QPoint(0, 0)));
    const auto actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    // Open, the list shows its windows' names as written, values to pick without letters; the
    // menu's command keeps its letter.
    EXPECT_EQ(actions.at(0)->text(), u"&Koko näyttö"_s);
    EXPECT_EQ(actions.at(1)->text(), u"Päivyri"_s);
    EXPECT_EQ(actions.at(2)->text(), u"Muistio && muut"_s);
    EXPECT_FALSE(actions.at(1)->isChecked());
    EXPECT_TRUE(actions.at(2)->isChecked());
    menu->hide();

    second.reset();
    menu->popup(first->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(menu->actions().size(), 2) << "the list is made anew each time";
    menu->hide();
}

TEST_F(Menus, ApplicationMenuItemsShowAtTheEndOfTheLastMenu)
{
    bar->addItem(u"EditMenu"_s, u"About"_s, u"Tietoja"_s, {}, true, MenuBar::Kind::ApplicationMenu);
    bar->addMenu(u"HelpMenu"_s, u"Ohje"_s);
    bar->addItem(u"HelpMenu"_s, u"Guide"_s, u"Ohjeet"_s);

    EXPECT_FALSE(bar->menu(u"EditMenu"_s)->actions().contains(bar->item(u"About"_s)));
    const auto help = bar->menu(u"HelpMenu"_s)->actions();
    ASSERT_EQ(help.size(), 3);
    EXPECT_EQ(help.at(0), bar->item(u"Guide"_s));
    EXPECT_TRUE(help.at(1)->isSeparator());
    EXPECT_EQ(help.at(2), bar->item(u"About"_s));
    EXPECT_TRUE(bar->children(u"EditMenu"_s).contains(bar->item(u"About"_s))) << "it still belongs to the menu that built it";

    bar->enableMenuItems(nullptr);
    EXPECT_FALSE(bar->item(u"About"_s)->isEnabled());
    bar->applicationHandlers().add(u"About"_s, [] {
        return true;
    });
    bar->enableMenuItems(nullptr);
    EXPECT_TRUE(bar->item(u"About"_s)->isEnabled());
}

TEST_F(Menus, HandlersEndWithTheirWindow)
{
    int calls = 0;
    {
        auto w = window(u"Ikkuna"_s);
        bar->handlers(w.get()).add(u"New"_s, [&] {
            ++calls;
            return true;
        });
    }
    // Many windows later one is likely to sit where the first one was.
    for (int i = 0; i < 20; ++i) {
        auto w = window(u"Toinen"_s);
        bar->dispatch(u"New"_s, 0, w.get());
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(Menus, KeysWaitWhileAModalDialogIsOpen)
{
    auto w = window(u"Päivyri"_s);
    activate(w.get());
    int chosen = 0;
    bar->applicationHandlers().add(u"New"_s, [&] {
        ++chosen;
        return true;
    });
    bar->applicationHandlers().add(u"SelectAll"_s, [&] {
        ++chosen;
        return true;
    });
    QDialog dialog(w.get());
    auto *field = new QLineEdit(u"abc"_s, &dialog);
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    field->deselect();

    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(field->selectedText(), u"abc"_s) << "the dialog's field keeps its keys";
}

TEST_F(Menus, KeysWorkWhenNoWindowShowsTheBar)
{
    // A window without a menu bar of its own, such as the About window, with no other window open.
    QWidget about;
    auto *field = new QLineEdit(&about);
    int chosen = 0;
    bar->applicationHandlers().add(u"New"_s, [&] {
        ++chosen;
        return true;
    });
    activate(&about);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(field->text().isEmpty());
}

// Held down, a key runs the command of an item that does not repeat once, that of one that does at
// every repeat, and each new press runs it again. The item that the key chooses decides, also for a
// press that Qt reads as the key in another reading only, and a repeat that runs nothing is kept
// from the focused field too.
TEST_F(Menus, AHeldKeyRepeatsOnlyTheItemsThatRepeat)
{
    bar->addItem(u"ViewMenu"_s, u"Clock"_s, u"Kello"_s, u"Cmd+6");
    const auto key = [](QStringView text) {
        return MenuBar::shortcutFromText(text)[0];
    };
    struct Case {
        const char *name;
        bool barShown;
        QStringList once;
        QStringList hidden;
        QKeyCombination key;
        QList<int> repeatsOfEachPress;
        QStringList expected;
    };
    const QStringList fourSelects(4, u"SelectAll"_s);
    const Case cases[] = {
        {"held: once", true, {u"New"_s}, {}, key(u"Cmd+N"), {5}, {u"New"_s}},
        {"pressed twice: twice", true, {u"New"_s}, {}, key(u"Cmd+N"), {0, 0}, {u"New"_s, u"New"_s}},
        {"held twice: twice", true, {u"New"_s}, {}, key(u"Cmd+N"), {3, 3}, {u"New"_s, u"New"_s}},
        {"an item that repeats: every repeat", true, {u"New"_s}, {}, key(u"Cmd+A"), {3}, fourSelects},
        {"the chosen item repeats, the other does not", true, {u"FullScreen"_s}, {}, key(u"Cmd+Control+F"), {3}, QStringList(4, u"Find"_s)},
        {"the other chosen", true, {u"FullScreen"_s}, {u"Find"_s}, key(u"Cmd+Control+F"), {3}, {u"FullScreen"_s}},
        {"a digit of the number pad", true, {u"Clock"_s}, {}, QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_6), {3}, {u"Clock"_s}},
        {"a repeat that runs nothing stays out of the field", true, {u"SelectAll"_s}, {}, key(u"Cmd+A"), {3}, {u"SelectAll"_s}},
        {"no window shows the bar: once", false, {u"New"_s}, {}, key(u"Cmd+N"), {5}, {u"New"_s}},
        {"no window shows the bar: out of the field", false, {u"SelectAll"_s}, {}, key(u"Cmd+A"), {3}, {u"SelectAll"_s}},
        {"no window shows the bar: every repeat", false, {}, {}, key(u"Cmd+A"), {3}, fourSelects},
    };
    const QStringList items = {u"New"_s, u"NewMonth"_s, u"Find"_s, u"FullScreen"_s, u"SelectAll"_s, u"Clock"_s};
    QStringList log;
    for (const QString &name : items) {
        bar->applicationHandlers().add(name, [&log, name] {
            log.append(name);
            return true;
        });
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bar->setAutoRepeat(items, true);
        bar->setAutoRepeat(c.once, false);
        bar->setVisible(items, true);
        bar->setVisible(c.hidden, false);
        log.clear();
        // A window without a bar of its own, such as the About window, is the only one open.
        std::unique_ptr<QWidget> w = c.barShown ? window(u"Ikkuna"_s) : std::make_unique<QWidget>();
        auto *field = c.barShown ? static_cast<QLineEdit *>(static_cast<QMainWindow *>(w.get())->centralWidget()) : new QLineEdit(w.get());
        field->setText(u"abc"_s);
        activate(w.get());
        field->setFocus();
        field->deselect();
        for (const int repeats : c.repeatsOfEachPress) {
            testing_support::holdKey(field, c.key, repeats);
        }
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(field->text(), u"abc"_s);
        EXPECT_FALSE(field->hasSelectedText());
    }
}

// A window too narrow for the bar shows the menus that do not fit in rows below the first, none
// behind an extension button. A menu shown or hidden, enabled or disabled, for another window
// reaches every bar; the narrow bar then sorts its menus into rows anew, which it must do only
// after the change has reached every bar (the change walks the bars' list, which the rows'
// rewrite).
TEST(MenuBarWidth, NarrowWindowsBarsFollowTheMenusShownForAnother)
{
    MenuBar bar;
    QStringList titles;
    for (int i = 0; i < 8; ++i) {
        const QString name = u"Menu"_s + QString::number(i);
        titles << u"Valikko numero "_s + QString::number(i);
        bar.addMenu(name, titles.last());
        bar.addItem(name, name + u"Item"_s, u"Kohta"_s);
    }
    bar.setVisible({u"Menu7"_s}, false);
    QMainWindow wide;
    bar.createMenuBar(&wide);
    wide.resize(1500, 200);
    wide.show();
    // Enough narrow bars that the last menu's list of bars grows past its room while the change
    // walks it.
    std::vector<std::unique_ptr<QMainWindow>> narrow;
    QList<QMenuBar *> narrowBars;
    for (int i = 0; i < 40; ++i) {
        narrow.push_back(std::make_unique<QMainWindow>());
        narrowBars << bar.createMenuBar(narrow.back().get());
        narrow.back()->resize(120, 200);
        narrow.back()->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(narrow.back().get()));
    EXPECT_EQ(menusInSight(narrowBars.first()), titles.mid(0, 7));
    // The bar is as high as its rows, which the window's content stands below.
    const auto rows = narrowBars.first()->findChildren<QMenuBar *>();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last()->geometry().bottom(), narrowBars.first()->height() - 1);
    bar.setVisible({u"Menu7"_s}, true);
    bar.setEnabled({u"Menu7"_s}, false);
    bar.setEnabled({u"Menu7"_s}, true);
    for (QMenuBar *menuBar : std::as_const(narrowBars)) {
        EXPECT_EQ(menusInSight(menuBar), titles);
    }
    bar.setVisible({u"Menu3"_s, u"Menu7"_s}, false);
    EXPECT_EQ(menusInSight(narrowBars.last()), titles.mid(0, 3) + titles.mid(4, 3));
    // The wide window shows them all in one row.
    QCoreApplication::processEvents();
    EXPECT_TRUE(wide.menuBar()->findChildren<QMenuBar *>().isEmpty());
}

// A menu that the window in front hides for itself leaves a narrow window in the background
// with its rows, so that its content stays where it stands; in front again, the window's bar
// is as high as its own menus need.
TEST(MenuBarWidth, AWindowInTheBackgroundKeepsItsRowsWhenTheOneInFrontHidesAMenu)
{
    MenuBar bar;
    for (int i = 0; i < 4; ++i) {
        const QString name = u"Menu"_s + QString::number(i);
        bar.addMenu(name, u"Valikko numero "_s + QString::number(i));
        bar.addItem(name, name + u"Item"_s, u"Kohta"_s);
    }
    QMainWindow narrow;
    QMenuBar *narrowBar = bar.createMenuBar(&narrow);
    auto *content = new QWidget(&narrow);
    narrow.setCentralWidget(content);
    QMainWindow other;
    bar.createMenuBar(&other);
    other.resize(800, 200);
    // As wide as three of the menus: the fourth wraps, and hiding one leaves room for it.
    QFontMetrics metrics(narrowBar->font());
    narrow.resize(3 * metrics.horizontalAdvance(u"Valikko numero 0"_s) + 60, 200);
    narrow.show();
    other.show();
    narrow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&narrow));
    QCoreApplication::processEvents();
    const int rows = int(narrowBar->findChildren<QMenuBar *>().size()) + 1;
    ASSERT_EQ(rows, 2);
    const int top = content->geometry().top();

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    bar.setVisible({u"Menu1"_s}, false);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->geometry().top(), top);

    // In front, with the menu still hidden, the bar needs one row only.
    narrow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&narrow));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_LT(content->geometry().top(), top);
    // Shown again, the menu wraps as before.
    bar.setVisible({u"Menu1"_s}, true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(content->geometry().top(), top);
}

// Left and Right go through the menus of all the rows in order and wrap at the ends, in an open
// menu and on the bar, as they do in a bar of one row.
TEST(MenuBarWidth, TheArrowKeysGoThroughTheMenusOfAllRows)
{
    MenuBar bar;
    QStringList titles;
    for (int i = 0; i < 4; ++i) {
        const QString name = u"Menu"_s + QString::number(i);
        titles << u"Valikko numero "_s + QString::number(i);
        bar.addMenu(name, titles.last());
        bar.addItem(name, name + u"First"_s, u"Ensimmäinen"_s);
        bar.addItem(name, name + u"Second"_s, u"Toinen"_s);
    }
    QMainWindow narrow;
    QMenuBar *firstRow = bar.createMenuBar(&narrow);
    narrow.setCentralWidget(new QLineEdit(&narrow));
    QFontMetrics metrics(firstRow->font());
    narrow.resize(2 * metrics.horizontalAdvance(titles.first()) + 50, 200);
    narrow.show();
    narrow.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&narrow));
    ASSERT_EQ(menusInSight(firstRow), titles);
    QList<QMenuBar *> rows {firstRow};
    rows << firstRow->findChildren<QMenuBar *>();
    ASSERT_EQ(rows.size(), 2);
    ASSERT_EQ(rows.at(0)->actions().size(), 2);
    const auto menu = [&](int i) {
        const QMenuBar *row = rows.at(i / 2);
        return row->actions().at(i % 2);
    };

    struct Case {
        const char *name;
        int from;
        Qt::Key key;
        int to;
        bool open;
    };
    const Case cases[] = {
        {"open: within a row", 0, Qt::Key_Right, 1, true},
        {"open: right from a row's last menu", 1, Qt::Key_Right, 2, true},
        {"open: left from a row's first menu", 2, Qt::Key_Left, 1, true},
        {"open: right from the last menu to the first", 3, Qt::Key_Right, 0, true},
        {"open: left from the first menu to the last", 0, Qt::Key_Left, 3, true},
        {"on the bar: right from a row's last menu", 1, Qt::Key_Right, 2, false},
        {"on the bar: left from a row's first menu", 2, Qt::Key_Left, 1, false},
        {"on the bar: left from the first menu to the last", 0, Qt::Key_Left, 3, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QAction *from = menu(c.from);
        QMenuBar *fromRow = rows.at(c.from / 2);
        fromRow->setActiveAction(from);
        ASSERT_TRUE(from->menu()->isVisible());
        if (!c.open) {
            // Escape closes the menu and leaves its title chosen on the bar.
            QTest::keyClick(from->menu(), Qt::Key_Escape);
            ASSERT_FALSE(from->menu()->isVisible());
            ASSERT_EQ(fromRow->activeAction(), from);
        }
        QTest::keyClick(c.open ? static_cast<QWidget *>(from->menu()) : fromRow, c.key);

        QAction *to = menu(c.to);
        QMenuBar *toRow = rows.at(c.to / 2);
        for (QMenuBar *row : std::as_const(rows)) {
            EXPECT_EQ(row->activeAction(), row == toRow ? to : nullptr);
        }
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(menu(i)->menu()->isVisible(), c.open && i == c.to) << i;
        }
        if (!c.open) {
            EXPECT_TRUE(toRow->hasFocus());
        }
        to->menu()->hide();
        QTest::keyClick(toRow, Qt::Key_Escape);
    }
}

// Items left to a builder: the menus show their titles at once; whatever needs the items (a key,
// a look-up, a menu opening) builds them first, once, in their order, and what waited for them
// runs after.
TEST(MenuBuilder, ItemsAreBuiltWhenFirstNeededAndOnce)
{
    struct Case {
        const char *name;
        std::function<void(MenuBar &, QMainWindow &)> first;
    };
    const Case cases[] = {
        {"a key",
            [](MenuBar &, QMainWindow &w) {
                QTest::keyClick(w.centralWidget(), Qt::Key_N, Qt::ControlModifier);
            }},
        {"a look-up",
            [](MenuBar &bar, QMainWindow &) {
                EXPECT_NE(bar.item(u"New"_s), nullptr);
            }},
        {"a menu opening",
            [](MenuBar &bar, QMainWindow &) {
                Q_EMIT bar.menu(u"FileMenu"_s)->aboutToShow();
            }},
        {"the build itself",
            [](MenuBar &bar, QMainWindow &) {
                bar.buildItems();
            }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        MenuBar bar;
        bar.addMenu(u"FileMenu"_s, u"Arkisto"_s);
        bar.addMenu(u"EditMenu"_s, u"Muokkaa"_s);
        int builds = 0;
        bar.setItemBuilder([&bar, &builds] {
            ++builds;
            bar.addItem(u"FileMenu"_s, u"New"_s, u"Uusi"_s, u"Cmd+N");
            bar.addSeparator(u"FileMenu"_s, u"Separator1"_s);
            bar.addItem(u"FileMenu"_s, u"Open"_s, u"Avaa"_s);
            bar.addItem(u"EditMenu"_s, u"Find"_s, u"Etsi"_s);
        });
        QStringList afterwards;
        bar.afterItems([&bar, &afterwards] {
            afterwards << bar.nameOf(bar.item(u"Open"_s));
            bar.setVisible({u"Open"_s}, false);
        });
        QMainWindow w;
        w.setCentralWidget(new QLineEdit(&w));
        QMenuBar *menuBar = bar.createMenuBar(&w);
        QStringList log;
        bar.handlers(&w).add(u"New"_s, [&log] {
            log << u"New"_s;
            return true;
        });
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The titles are there, the items not yet; the top-level menus can be shown and hidden.
        ASSERT_EQ(menuBar->actions().size(), 2);
        EXPECT_EQ(menuBar->actions()[1]->text(), u"&Muokkaa"_s);
        bar.setVisible({u"EditMenu"_s}, true);
        EXPECT_EQ(builds, 0);
        EXPECT_TRUE(bar.menu(u"FileMenu"_s)->actions().isEmpty());

        c.first(bar, w);
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(afterwards, QStringList {u"Open"_s});
        EXPECT_FALSE(bar.item(u"Open"_s)->isVisible());
        QTest::keyClick(w.centralWidget(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(log, QStringList(std::string_view(c.name) == "a key" ? 2 : 1, u"New"_s));
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(bar.menu(u"FileMenu"_s)->actions().size(), 3);
        // What is added later comes after the built items.
        bar.addItem(u"EditMenu"_s, u"Later"_s, u"Myöhemmin"_s);
        EXPECT_EQ(bar.children(u"EditMenu"_s).size(), 2);
        EXPECT_EQ(bar.nameOf(bar.children(u"EditMenu"_s).back()), u"Later"_s);
    }
}
