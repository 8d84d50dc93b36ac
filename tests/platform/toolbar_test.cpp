/*
 * Checks the platform Toolbar on real main windows: its items, modes and saved settings, its
 * spaces, selection and overflow menu, and its customising sheet. Most tests get their bar from
 * palkki() or ahdas(), which fill it and attach it to a window. The bars share one identifier,
 * under which arrangement, modes and visibility are stored, so a test can close one window and see
 * in the next what was kept. Tests that measure widgets show the window and wait until it is
 * exposed, since the geometry is not settled before that.
 */
#include "platform/toolbar.h"

#include "common/appearance.h"
#include "common/printers.h"
#include "common/refusal.h"
#include "platform/folders.h"
#include "platform/painting.h"
#include "platform/style.h"
#include "platform/textfile.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;
using platform::Toolbar;

namespace
{

// Settings are stored under this name, so a second bar in a test starts from what the first one
// saved.
const QString tunnus = u"com.norrvik.orvelia.testipalkki"_s;

// Makes a bar of three buttons and attaches it last, once its items are known. The window is its
// parent and owns it. Pressed ids go to painetut when given; the list is held by pointer, so it
// must outlive the presses.
Toolbar *palkki(QMainWindow &ikkuna, QStringList *painetut = nullptr)
{
    auto *p = new Toolbar(tunnus, &ikkuna);
    const QStringList oletus = {u"yksi"_s, u"kaksi"_s, u"kolme"_s};
    p->setDefaultItems(oletus);
    p->setAllowedItems(oletus + QStringList {Toolbar::spaceItem.toString()});
    for (const QString &id : oletus) {
        // The three texts differ on purpose, so a test can tell which is used where: for "kaksi"
        // the label is "KAKSI" and the tooltip "kaksi (vihje)".
        p->addItem(id, QIcon(), id.toUpper(), id + u" (paletti)"_s, id + u" (vihje)"_s);
    }
    if (painetut) {
        p->setActionHandler([painetut](const QString &id) {
            painetut->append(id);
        });
    }
    p->attachTo(&ikkuna);
    return p;
}

// A bar of six buttons with long names in a window too narrow for them all, shown.
Toolbar *ahdas(QMainWindow &ikkuna, QStringList &oletus)
{
    auto *p = new Toolbar(tunnus, &ikkuna);
    for (int i = 0; i < 6; ++i) {
        // The ids are appended to the caller's list, which the tests later compare with the
        // buttons shown and hidden.
        oletus << u"painike"_s + QString::number(i);
    }
    p->setDefaultItems(oletus);
    for (const QString &id : std::as_const(oletus)) {
        p->addItem(id, QIcon(), u"Pitkä nimi "_s + id, id, id);
    }
    p->attachTo(&ikkuna);
    ikkuna.resize(260, 300);
    ikkuna.show();
    return p;
}

} // namespace

TEST(Toolbar, ANewToolbarShowsItsDefaultSetInDefaultModes)
{
    QMainWindow ikkuna;
    QStringList painetut;
    Toolbar *p = palkki(ikkuna, &painetut);
    EXPECT_EQ(p->arrangement(), (QStringList {u"yksi"_s, u"kaksi"_s, u"kolme"_s}));
    EXPECT_EQ(p->sizeMode(), 0);
    EXPECT_EQ(p->displayMode(), 0);
    EXPECT_TRUE(p->isShown());
    EXPECT_EQ(p->iconSize(), QSize(Toolbar::regularIconSize, Toolbar::regularIconSize));
    EXPECT_EQ(p->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    ASSERT_TRUE(p->itemAction(u"kaksi"_s));
    EXPECT_EQ(p->itemAction(u"kaksi"_s)->text(), u"KAKSI"_s);
    EXPECT_EQ(p->itemAction(u"kaksi"_s)->toolTip(), u"kaksi (vihje)"_s);
    // trigger() stands in for a click; the handler gets the item's id, not its label.
    p->itemAction(u"kaksi"_s)->trigger();
    EXPECT_EQ(painetut, QStringList {u"kaksi"_s});
    EXPECT_EQ(Toolbar::of(&ikkuna), p);
}

TEST(Toolbar, ModesMapToIconSizeAndButtonStyle)
{
    QMainWindow ikkuna;
    Toolbar *p = palkki(ikkuna);
    struct Case {
        int koko;
        int muoto;
        int ikoni;
        Qt::ToolButtonStyle tyyli;
    };
    // Mode 1 looks like the default 0 in both columns, and {7, 9} lies outside the known modes.
    const Case cases[] = {
        {1, 1, Toolbar::regularIconSize, Qt::ToolButtonTextUnderIcon},
        {2, 2, Toolbar::smallIconSize, Qt::ToolButtonIconOnly},
        {1, 3, Toolbar::regularIconSize, Qt::ToolButtonTextOnly},
        {7, 9, Toolbar::regularIconSize, Qt::ToolButtonTextUnderIcon}, // unknown modes count as the default
    };
    for (const Case &c : cases) {
        // Joins both modes into one number for the failure message: {1, 3} shows as 13.
        SCOPED_TRACE(c.koko * 10 + c.muoto);
        p->setModes(c.koko, c.muoto);
        EXPECT_EQ(p->iconSize().width(), c.ikoni);
        EXPECT_EQ(p->toolButtonStyle(), c.tyyli);
    }
    // Reads the state left by the last case: 7 and 9 are reported back as 0, not as they were
    // passed.
    EXPECT_EQ(p->sizeMode(), 0);
    EXPECT_EQ(p->displayMode(), 0);
}

TEST(Toolbar, ArrangementModesAndVisibilityAreKeptUnderTheIdentifier)
{
    {
        // The inner scope destroys the first window and its bar, so the second bar can know the
        // values only from the settings.
        QMainWindow ikkuna;
        Toolbar *p = palkki(ikkuna);
        // Five entries become three: the unknown id and the second "yksi" are dropped, and the
        // order of the rest stays.
        p->setArrangement({u"kolme"_s, Toolbar::spaceItem.toString(), u"yksi"_s, u"tuntematon"_s, u"yksi"_s});
        p->setModes(2, 3);
        p->setShown(false);
        EXPECT_EQ(p->arrangement(), (QStringList {u"kolme"_s, Toolbar::spaceItem.toString(), u"yksi"_s}));
    }
    QMainWindow toinen;
    Toolbar *p = palkki(toinen);
    // palkki() sets the default items again, yet the saved arrangement wins over them.
    EXPECT_EQ(p->arrangement(), (QStringList {u"kolme"_s, Toolbar::spaceItem.toString(), u"yksi"_s}));
    EXPECT_EQ(p->sizeMode(), 2);
    EXPECT_EQ(p->displayMode(), 3);
    EXPECT_FALSE(p->isShown());
    // A button left out of the arrangement has no action.
    EXPECT_FALSE(p->itemAction(u"kaksi"_s));
}

// A bar opened as it was saved, its modes and visibility set again as a window sets them at its
// opening, leaves the settings file as it was (no write, no sync); a change is still kept.
TEST(Toolbar, ABarSetAsItWasSavedLeavesTheSettingsFileUntouched)
{
    const QString tiedosto = platform::folders::preferencesFile(u"Toolbars.ini"_s);
    {
        QMainWindow ikkuna;
        // Modes other than the default make the bar write, so the file exists for the stamp below.
        palkki(ikkuna)->setModes(2, 2);
    }
    const platform::textfile::Stamp ennen = platform::textfile::stamp(tiedosto);
    ASSERT_TRUE(ennen.exists());
    {
        QMainWindow ikkuna;
        Toolbar *p = palkki(ikkuna);
        // Each setter gets back the value its own getter gives, which must not count as a change.
        p->setShown(p->isShown());
        p->setModes(p->sizeMode(), p->displayMode());
        p->setArrangement(p->arrangement());
    }
    EXPECT_EQ(platform::textfile::stamp(tiedosto), ennen);
    EXPECT_FALSE(QFileInfo::exists(tiedosto + u".lock"_s));
    {
        QMainWindow ikkuna;
        // The counterpart: a real change has to alter the stamp, which shows that the equality
        // above could have failed.
        palkki(ikkuna)->setModes(1, 3);
    }
    EXPECT_NE(platform::textfile::stamp(tiedosto), ennen);
    QMainWindow ikkuna;
    EXPECT_EQ(palkki(ikkuna)->displayMode(), 3);
}

// A named pipe or a socket at the settings file's name, or at its lock file's, both of which
// QSettings opens itself: the bar opens with its defaults without waiting, which is told once, by
// what stands where, however many bars meet it, and keeps its settings again once only a file can
// stand there.
TEST(Toolbar, SomethingElseAtTheSettingsFileIsToldOnceByItsKindAndLeavesTheDefaultsWithoutWaiting)
{
    const QString tiedosto = platform::folders::preferencesFile(u"Toolbars.ini"_s);
    // The folder has to exist before a pipe or socket can be made in it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(tiedosto).path()));
    const QString lukko = tiedosto + u".lock"_s;
    // Builds the explanation expected when the lock's name is taken: it names the settings file,
    // the lock's path and the kind of thing that stands there.
    const auto lukonPaikalla = [&tiedosto, &lukko](QStringView laji) -> QString {
        return u"Tiedosto: "_s + QDir::toNativeSeparators(tiedosto) + u"\nSyy: Tiedoston vieressä, sen muutoksille varatulla nimellä "_s
            + QDir::toNativeSeparators(lukko) + u", on "_s + laji + u" eikä tavallinen tiedosto. Ohjelma ei lue tiedostoa eikä kirjoita siihen."_s;
    };
    // Two places by two kinds. A thing at the lock's name is explained differently from one at the
    // file itself.
    const struct {
        const char *nimi;
        QString polku;
        NotAFile::Kind laji;
        QString selitys;
    } tapaukset[] = {
        {"a FIFO as the file", tiedosto, NotAFile::Kind::Fifo, testing_support::toldInPlaceOf(tiedosto, u"nimetty putki (FIFO)")},
        {"a socket as the file", tiedosto, NotAFile::Kind::Socket, testing_support::toldInPlaceOf(tiedosto, u"pistoke")},
        {"a FIFO as its lock", lukko, NotAFile::Kind::Fifo, lukonPaikalla(u"nimetty putki (FIFO)")},
        {"a socket as its lock", lukko, NotAFile::Kind::Socket, lukonPaikalla(u"pistoke")},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // Made anew for each case, so the count of one message below is per case.
        const testing_support::Messages viestit;
        // A lock file that is a FIFO has QSettings retry its lock for good.
        const Deadline loppuu("the toolbar's settings at a named pipe");
        NotAFile muu(t.polku, t.laji);
        ASSERT_TRUE(muu.made());
        // The second bar shows that the message is not repeated, and setModes() here must leave
        // nothing behind for the check after the removal.
        for (int kerta = 0; kerta < 2; ++kerta) {
            QMainWindow ikkuna;
            Toolbar *p = palkki(ikkuna);
            EXPECT_EQ(p->arrangement(), (QStringList {u"yksi"_s, u"kaksi"_s, u"kolme"_s}));
            p->setModes(2, 3);
        }
        EXPECT_FALSE(muu.waited()) << "the bar waited on the FIFO";
        // ASSERT, since first() below needs a message to be there.
        ASSERT_EQ(viestit.texts.size(), 1);
        EXPECT_EQ(viestit.texts.first(),
            u"Työkalupalkkien asetuksia ei voitu lukea tiedostosta "_s + QDir::toNativeSeparators(tiedosto)
                + u". Työkalupalkit ovat oletusasetuksissaan, eikä niiden muutoksia tallenneta."_s);
        EXPECT_EQ(viestit.explanations.first(), t.selitys);
        muu.remove();
        {
            QMainWindow ikkuna;
            Toolbar *p = palkki(ikkuna);
            // Still the default 0: the modes set while the pipe or socket stood there were not
            // kept. The ones set next are.
            EXPECT_EQ(p->sizeMode(), 0);
            p->setModes(2, 3);
        }
        QMainWindow ikkuna;
        EXPECT_EQ(palkki(ikkuna)->sizeMode(), 2);
        EXPECT_EQ(viestit.texts.size(), 1);
        // Clears the saved modes and frees the name, so the next case starts from the defaults and
        // can put its own thing there.
        QFile::remove(tiedosto);
    }
}

TEST(Toolbar, ARebuildReplacesTheToolbarAndKeepsDimmedButtonsDimmed)
{
    QMainWindow ikkuna;
    // A QPointer turns null when its object is destroyed, so it tells whether the replaced bar is
    // really gone.
    QPointer<Toolbar> vanha = palkki(ikkuna);
    Toolbar *uusi = palkki(ikkuna);
    uusi->setItemEnabled(u"kolme"_s, false);
    ASSERT_TRUE(uusi->itemAction(u"kolme"_s));
    EXPECT_FALSE(uusi->itemAction(u"kolme"_s)->isEnabled());
    // A new arrangement has to carry the dimmed state over to the button shown after it.
    uusi->setArrangement({u"kolme"_s, u"kaksi"_s});
    EXPECT_FALSE(uusi->itemAction(u"kolme"_s)->isEnabled());
    EXPECT_TRUE(uusi->itemAction(u"kaksi"_s)->isEnabled());
    // Deferred deletions wait for an event loop, which the test does not run, so they are
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vanha.isNull());
    EXPECT_EQ(Toolbar::of(&ikkuna), uusi);
}

// Flexible spaces share the bar's free width, so that what stands after the last one sits at the
// bar's right end; a fixed space stays a narrow gap.
TEST(Toolbar, FlexibleSpacesShareTheFreeWidthAndFixedSpacesStayNarrow)
{
    QMainWindow ikkuna;
    // The central widget fills the rest of the window under the bar.
    ikkuna.setCentralWidget(new QWidget(&ikkuna));
    Toolbar *p = palkki(ikkuna);
    const QString joustava = Toolbar::flexibleSpaceItem.toString();
    const QString kiintea = Toolbar::spaceItem.toString();
    // palkki() allows the fixed space alone, and a flexible one would be shown as that; both kinds
    // have to be allowed before the arrangement is set.
    p->setAllowedItems({u"yksi"_s, u"kaksi"_s, u"kolme"_s, kiintea, joustava});
    p->setArrangement({u"yksi"_s, joustava, u"kaksi"_s, kiintea, joustava, u"kolme"_s});
    // Spaces may repeat, unlike buttons: both flexible ones stay.
    EXPECT_EQ(p->arrangement(), (QStringList {u"yksi"_s, joustava, u"kaksi"_s, kiintea, joustava, u"kolme"_s}));
    ikkuna.resize(900, 200);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    // The widget of a space carries the space's id as its object name.
    const QList<QWidget *> joustavat = p->findChildren<QWidget *>(joustava);
    const QList<QWidget *> kiinteat = p->findChildren<QWidget *>(kiintea);
    ASSERT_EQ(joustavat.size(), 2);
    ASSERT_EQ(kiinteat.size(), 1);
    EXPECT_GT(joustavat[0]->width(), 200);
    // An odd free width cannot be halved evenly, hence the one pixel.
    EXPECT_NEAR(joustavat[0]->width(), joustavat[1]->width(), 1);
    EXPECT_EQ(kiinteat[0]->width(), Toolbar::spaceWidth);
    const QWidget *viimeinen = p->widgetForAction(p->itemAction(u"kolme"_s));
    // The 12 pixels leave room for margins at the bar's end.
    EXPECT_GE(viimeinen->geometry().right(), p->contentsRect().right() - 12);
}

// A saved arrangement holds the space kind the bar offered then; a bar that offers only the other
// kind now shows that one in its place.
TEST(Toolbar, ASpaceTheBarNoLongerOffersStandsAsTheOneItOffers)
{
    QMainWindow ikkuna;
    Toolbar *p = palkki(ikkuna);
    const QString joustava = Toolbar::flexibleSpaceItem.toString();
    const QString kiintea = Toolbar::spaceItem.toString();
    struct Tapaus {
        const char *nimi;
        QStringList sallitut;
        QString tallennettu;
        QString naytetty;
    };
    const QStringList napit {u"yksi"_s, u"kaksi"_s};
    // The first two cases swap the saved kind for the one offered; the third shows that nothing is
    // swapped when the saved kind is offered.
    const Tapaus tapaukset[] = {
        {"fixed offered", napit + QStringList {kiintea}, joustava, kiintea},
        {"flexible offered", napit + QStringList {joustava}, kiintea, joustava},
        {"both offered", napit + QStringList {kiintea, joustava}, kiintea, kiintea},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // The allowed items come first, so that the arrangement is matched against this case's set
        // and not the one before.
        p->setAllowedItems(t.sallitut);
        p->setArrangement({u"yksi"_s, t.tallennettu, u"kaksi"_s});
        EXPECT_EQ(p->arrangement(), (QStringList {u"yksi"_s, t.naytetty, u"kaksi"_s}));
    }
}

// Of the selectable buttons one at a time is selected: a click selects the one clicked, also
// when it is selected already, and the choice stays through a rearrangement; the others are
// plain buttons.
TEST(Toolbar, OneSelectableButtonAtATimeIsSelected)
{
    QMainWindow ikkuna;
    QStringList painetut;
    Toolbar *p = palkki(ikkuna, &painetut);
    p->setSelectableItems({u"yksi"_s, u"kaksi"_s});
    p->setSelectedItem(u"yksi"_s);
    // Lists the checked buttons, looking each action up by id anew, so it holds after a
    // rearrangement too. The three buttons must all be in the bar.
    const auto valitut = [p] {
        QStringList tulos;
        for (const QString &id : {u"yksi"_s, u"kaksi"_s, u"kolme"_s}) {
            if (p->itemAction(id)->isChecked()) {
                tulos << id;
            }
        }
        return tulos;
    };
    EXPECT_EQ(valitut(), QStringList {u"yksi"_s});
    EXPECT_FALSE(p->itemAction(u"kolme"_s)->isCheckable());
    struct Case {
        const char *name;
        QString painettu;
        QString valittu;
    };
    // The cases build on one another: the second presses the button that the first selected, and
    // the third expects that choice to stay.
    const Case cases[] = {
        {"another selectable button", u"kaksi"_s, u"kaksi"_s},
        {"the selected one again", u"kaksi"_s, u"kaksi"_s},
        {"a plain button", u"kolme"_s, u"kaksi"_s},
        {"back to the first", u"yksi"_s, u"yksi"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Triggering a checkable action toggles it, so a second press would uncheck a lone one;
        // here it has to stay checked.
        p->itemAction(c.painettu)->trigger();
        // The handler hears of a press on the button already selected as well.
        EXPECT_EQ(painetut.last(), c.painettu);
        EXPECT_EQ(p->selectedItem(), c.valittu);
        EXPECT_EQ(valitut(), QStringList {c.valittu});
    }
    p->setArrangement({u"kolme"_s, u"kaksi"_s, u"yksi"_s});
    EXPECT_EQ(valitut(), QStringList {u"yksi"_s});
    // An id that is not selectable clears the selection instead of keeping the old one.
    p->setSelectedItem(u"kolme"_s);
    EXPECT_EQ(p->selectedItem(), QString());
    EXPECT_EQ(valitut(), QStringList());
}

// A bar too narrow for its buttons shows "››", which opens a menu of the buttons that do not fit:
// the bar keeps its height and covers nothing of the window, and a menu entry does what its
// button does. Once every button fits, "››" goes.
TEST(Toolbar, ButtonsThatDoNotFitAreInTheMenuOfTheExtensionButton)
{
    QMainWindow ikkuna;
    auto *sisalto = new QWidget(&ikkuna);
    ikkuna.setCentralWidget(sisalto);
    QStringList oletus;
    Toolbar *p = ahdas(ikkuna, oletus);
    QStringList painetut;
    p->setActionHandler([&painetut](const QString &id) {
        painetut.append(id);
    });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    // This is the object name Qt itself gives a toolbar's extension button.
    auto *laajennus = p->findChild<QToolButton *>(u"qt_toolbar_ext_button"_s);
    ASSERT_NE(laajennus, nullptr);
    ASSERT_TRUE(laajennus->isVisible());
    QStringList piilossa;
    // Collects, in the bar's order, the buttons that did not fit.
    for (const QString &id : std::as_const(oletus)) {
        if (!p->widgetForAction(p->itemAction(id))->isVisible()) {
            piilossa << id;
        }
    }
    ASSERT_FALSE(piilossa.isEmpty());
    // Some hidden and some shown; otherwise the comparison with the menu would prove little.
    ASSERT_LT(piilossa.size(), oletus.size());
    // Both areas are taken before the click, to show that opening the menu moves neither the bar
    // nor the content.
    const QRect palkinAlue = p->geometry();
    const QRect sisallonAlue = sisalto->geometry();

    QTest::mouseClick(laajennus, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(p->geometry(), palkinAlue) << "the bar does not unfold over the window";
    EXPECT_EQ(sisalto->geometry(), sisallonAlue);
    auto *valikko = p->findChild<QMenu *>(u"overflowMenu"_s);
    ASSERT_NE(valikko, nullptr);
    EXPECT_TRUE(valikko->isVisible());
    QStringList valikossa;
    const auto kohdat = valikko->actions();
    for (const QAction *kohta : kohdat) {
        valikossa << kohta->objectName();
    }
    // The entries carry the ids as object names, and comparing the lists checks their order as
    // well.
    EXPECT_EQ(valikossa, piilossa);
    kohdat.last()->trigger();
    EXPECT_EQ(painetut, QStringList {piilossa.last()});
    // The menu is a popup and is closed before the window is resized.
    valikko->close();
    QCoreApplication::processEvents();

    ikkuna.resize(2000, 300);
    QCoreApplication::processEvents();
    EXPECT_FALSE(laajennus->isVisible());
    for (const QString &id : std::as_const(oletus)) {
        EXPECT_TRUE(p->widgetForAction(p->itemAction(id))->isVisible()) << id.toStdString();
    }
}

// The "››" arrow reads on the bar in either appearance, also as the appearance changes while the
// window is open.
TEST(Toolbar, TheExtensionArrowReadsInEitherAppearance)
{
    // The style belongs to the whole application, so its name is remembered and the style set back
    // at the end for the tests that follow.
    const QString ennen = QApplication::style()->name();
    platform::Style::install();
    {
        // The scope destroys the window before the style is replaced.
        QMainWindow ikkuna;
        ikkuna.setCentralWidget(new QWidget);
        QStringList oletus;
        Toolbar *p = ahdas(ikkuna, oletus);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
        auto *laajennus = p->findChild<QToolButton *>(u"qt_toolbar_ext_button"_s);
        ASSERT_NE(laajennus, nullptr);
        ASSERT_TRUE(laajennus->isVisible());
        // Renders the icon afresh on each call, so it sees the arrow as it is after the latest
        // palette change.
        const auto muste = [laajennus] {
            return testing_support::inkOf(laajennus->icon().pixmap(QSize(16, 16)).toImage());
        };
        const QPalette vaalea = ikkuna.palette();
        struct Case {
            const char *name;
            QPalette palette;
        };
        // Going back to light shows that the arrow follows changes both ways.
        const Case cases[] = {
            {"light", vaalea},
            {"dark", testing_support::darkPalette()},
            {"light again", vaalea},
        };
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // The bar inherits the window's palette, and the arrow is then measured against the
            // bar's own background.
            ikkuna.setPalette(c.palette);
            QCoreApplication::processEvents();
            EXPECT_TRUE(platform::painting::readsOn(muste(), p->palette().color(QPalette::Window))) << muste().name().toStdString();
        }
    }
    QApplication::setStyle(QStyleFactory::create(ennen));
}

// The customising sheet lists every button and space the bar offers whole, without a scroll bar:
// at Qt's own height the planner's eighth entry stood cut at the list's edge.
TEST(Toolbar, TheCustomizingSheetShowsEveryEntryWhole)
{
    QMainWindow ikkuna;
    auto *p = new Toolbar(tunnus, &ikkuna);
    QStringList oletus;
    for (int i = 0; i < 12; ++i) {
        oletus << u"painike"_s + QString::number(i);
    }
    // A real pixmap, so that each button's entry in the sheet has an icon to make room for.
    QPixmap kuva(32, 32);
    kuva.fill(Qt::darkBlue);
    p->setDefaultItems(oletus);
    p->setAllowedItems(oletus + QStringList {Toolbar::spaceItem.toString(), Toolbar::flexibleSpaceItem.toString()});
    for (const QString &id : std::as_const(oletus)) {
        p->addItem(id, QIcon(kuva), id, id, id);
    }
    p->attachTo(&ikkuna);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    // These starting values fail the checks at the end if the timer's function returns before it
    // has measured.
    int rivit = 0;
    bool kokonaan = false;
    // customize() does not return while the sheet is open, so the measuring is queued first and
    // runs inside the sheet's own event loop.
    QTimer::singleShot(0, [&] {
        auto *lomake = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(lomake, nullptr);
        const auto *lista = lomake->findChild<QListWidget *>();
        ASSERT_NE(lista, nullptr);
        rivit = lista->count();
        const QRect viimeinen = lista->visualItemRect(lista->item(lista->count() - 1));
        // The last row lies wholly inside the viewport, and a maximum of 0 means there is nothing
        // to scroll to.
        kokonaan = lista->viewport()->rect().contains(viimeinen) && lista->verticalScrollBar()->maximum() == 0;
        // Closes the sheet, which lets customize() return.
        lomake->reject();
    });
    p->customize();
    // Twelve buttons and the two kinds of space.
    EXPECT_EQ(rivit, 14);
    EXPECT_TRUE(kokonaan);
}
