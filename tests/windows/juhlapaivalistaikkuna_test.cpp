/*
 * Drives the real holiday list window through its widgets: the year field, the kind menu and the
 * tree of rows, which are found by object name. The fixture fills the global day lists and fixes
 * the clock at 31 March 2025 before each test, and afterwards deletes the windows left open. What
 * a window remembers, its kind, place and size, goes through the fixture's App, so a test can
 * delete one window and open another to see it come back. Several tests need pending events
 * processed before they read focus, widths or pixels.
 */
#include "windows/juhlapaivalistaikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "common/listcolumns.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/clock.h"
#include "platform/columnwidths.h"
#include "state/app.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

class JuhlapaivalistaIkkuna : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        // The election list outlives a test, so it is built only when still empty.
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        platform::clock::setNow([] {
            return QDateTime(QDate(2025, 3, 31), QTime(10, 0));
        });
    }
    void TearDown() override
    {
        // An empty function takes the fixed time away again, so that it does not reach tests
        // outside this fixture.
        platform::clock::setNow({});
        // The windows are created without an owner, so those still open are deleted here. It must
        // happen in TearDown: the App member they were given is destroyed only after it.
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    // A window opened and activated, as the user meets it.
    juhlapaivalistaikkuna *avaa()
    {
        auto *w = new juhlapaivalistaikkuna(app);
        w->show();
        // The activation is sent by hand, and sendEvent delivers it before returning, so the tests
        // need no window manager to bring the window to the front.
        QEvent paalle(QEvent::WindowActivate);
        QApplication::sendEvent(w, &paalle);
        return w;
    }

    static QLineEdit *vuosi(juhlapaivalistaikkuna *w)
    {
        return w->findChild<QLineEdit *>(u"EditField1"_s);
    }
    static QComboBox *laji(juhlapaivalistaikkuna *w)
    {
        return w->findChild<QComboBox *>(u"PopupMenu1"_s);
    }
    static QTreeWidget *lista(juhlapaivalistaikkuna *w)
    {
        return w->findChild<QTreeWidget *>(u"ListBox1"_s);
    }
    // The date column of every row.
    static QStringList paivat(juhlapaivalistaikkuna *w)
    {
        QStringList l;
        for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
            // Column 3 holds the date, column 4 the name, column 5 the flag mark. Text can be read
            // from hidden columns too.
            l << lista(w)->topLevelItem(i)->text(3);
        }
        return l;
    }
    static QTreeWidgetItem *rivi(juhlapaivalistaikkuna *w, const QString &nimi)
    {
        // The whole name has to match, so "Juhannus" does not find "Juhannusaatto". Of several
        // rows with the name the first is taken, and without one the result is null.
        const auto osumat = lista(w)->findItems(nimi, Qt::MatchExactly, 4);
        return osumat.isEmpty() ? nullptr : osumat.first();
    }

    // The test framework makes a new fixture for each test, so stored settings pass between the
    // windows of one test but not from test to test.
    App app;
};

// Whether the image holds a pixel of exactly this colour inside the rectangle.
bool vari(const QImage &kuva, const QRect &alue, const QColor &etsitty)
{
    for (int y = alue.top(); y <= alue.bottom(); ++y) {
        for (int x = alue.left(); x <= alue.right(); ++x) {
            // Only an exact match counts. The blended pixels at the edges of letters do not, so a
            // text colour is found from the fully covered pixels inside the strokes.
            if (kuva.pixelColor(x, y).rgb() == etsitty.rgb()) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

TEST_F(JuhlapaivalistaIkkuna, OpensOnTheCurrentYearWithTodaysRowSelected)
{
    juhlapaivalistaikkuna *w = avaa();
    EXPECT_EQ(vuosi(w)->text(), u"2025"_s);
    EXPECT_EQ(w->windowTitle(), u"Juhlapäivät"_s);
    // No row falls on 31 March, so the selection is the next one, 1 April.
    ASSERT_NE(lista(w)->currentItem(), nullptr);
    EXPECT_EQ(lista(w)->currentItem()->text(4), u"Aprillipäivä"_s);
    EXPECT_TRUE(std::ranges::all_of(paivat(w), [](const QString &p) {
        return p.endsWith(u".2025"_s);
    }));
    EXPECT_EQ(laji(w)->count(), 3);
}

TEST_F(JuhlapaivalistaIkkuna, TheFourthDigitRebuildsTheList)
{
    juhlapaivalistaikkuna *w = avaa();
    const QStringList alussa = paivat(w);
    vuosi(w)->clear();
    // One to three digits are a year still being typed, and the rows of 2025 must stay untouched
    // meanwhile.
    for (const QString &osa : {u"2"_s, u"20"_s, u"202"_s}) {
        vuosi(w)->setText(osa);
        EXPECT_EQ(paivat(w), alussa) << osa.toStdString();
    }
    vuosi(w)->setText(u"2024"_s);
    const QStringList v2024 = paivat(w);
    EXPECT_TRUE(std::ranges::all_of(v2024, [](const QString &p) {
        return p.endsWith(u".2024"_s);
    }));
    // The rows of one build only: each name once, the Midsummer pair aside.
    EXPECT_EQ(lista(w)->findItems(u"Itsenäisyyspäivä"_s, Qt::MatchExactly, 4).size(), 1);
    // 2024 is not the current year under the fixed clock, so no row is selected after the rebuild.
    EXPECT_TRUE(lista(w)->selectedItems().isEmpty());

    vuosi(w)->setText(u"1700"_s);
    // A year that is too early is raised to 1754 in the field itself, and the rows follow the
    // corrected year, not the typed one.
    EXPECT_EQ(vuosi(w)->text(), u"1754"_s);
    EXPECT_TRUE(std::ranges::all_of(paivat(w), [](const QString &p) {
        return p.endsWith(u".1754"_s);
    }));
    EXPECT_FALSE(paivat(w).isEmpty());
    // isVisibleTo asks whether the label would show along with its window, which does not depend
    // on the window being on screen.
    EXPECT_TRUE(w->findChild<QLabel *>(u"Varoitusteksti"_s)->isVisibleTo(w));
}

// The window opens with its year field focused and the year selected, so that another year typed
// replaces it; a click into the field selects it again. Typed over a selection or into the full
// field at the cursor, the fourth digit lists the year.
TEST_F(JuhlapaivalistaIkkuna, OpensWithTheYearSelectedForTheYearTyped)
{
    // avaa() is not used here: its sent event gives no keyboard focus, and this test needs the
    // window to be really active for the typed keys.
    auto *w = new juhlapaivalistaikkuna(app);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    ASSERT_TRUE(vuosi(w)->hasFocus());
    EXPECT_EQ(vuosi(w)->selectedText(), u"2025"_s);
    // The first key replaces the selected 2025, leaving "2", and the fourth completes the year and
    // builds the list.
    QTest::keyClicks(vuosi(w), u"2027"_s);
    EXPECT_EQ(vuosi(w)->text(), u"2027"_s);
    EXPECT_TRUE(paivat(w).first().endsWith(u".2027"_s));

    // With the cursor before the last digit of a full field, the typed 6 takes the place of the 7:
    // 2027 becomes 2026.
    vuosi(w)->setCursorPosition(3);
    QTest::keyClick(vuosi(w), Qt::Key_6);
    EXPECT_EQ(vuosi(w)->text(), u"2026"_s);
    EXPECT_TRUE(paivat(w).first().endsWith(u".2026"_s));

    QTest::mouseClick(vuosi(w), Qt::LeftButton, {}, QPoint(vuosi(w)->width() / 2, vuosi(w)->height() / 2));
    QCoreApplication::processEvents();
    EXPECT_EQ(vuosi(w)->selectedText(), u"2026"_s);
}

TEST_F(JuhlapaivalistaIkkuna, TheKindIsStoredAndAStoredKindOutsideTheRowsOpensOnTheFirst)
{
    // The menu has rows 0 to 2, so the stored 7 falls back to the first. The cat day has neither
    // mark, and finding it proves that the list is the full one as well.
    app.juhlapaivaHakuavain = 7;
    juhlapaivalistaikkuna *w = avaa();
    EXPECT_EQ(laji(w)->currentIndex(), 0);
    EXPECT_NE(rivi(w, u"Kissanpäivä"_s), nullptr);

    laji(w)->setCurrentIndex(2);
    EXPECT_EQ(app.juhlapaivaHakuavain, 2);
    for (int i = 0; i < lista(w)->topLevelItemCount(); ++i) {
        EXPECT_EQ(lista(w)->topLevelItem(i)->text(5), u"Liputus"_s);
        EXPECT_FALSE(lista(w)->topLevelItem(i)->icon(0).isNull());
    }
    delete w;
    // The second window shares the App with the deleted one and so opens on the flag days, where
    // the cat day is missing.
    juhlapaivalistaikkuna *toinen = avaa();
    EXPECT_EQ(laji(toinen)->currentIndex(), 2);
    EXPECT_EQ(rivi(toinen, u"Kissanpäivä"_s), nullptr);
}

TEST_F(JuhlapaivalistaIkkuna, StoredPlaceAndSizeAreAppliedAndMovesStored)
{
    // A screen of known size is set so that the stored places are judged alike on every machine.
    // It is taken away again at the end of the test.
    platform::setScreenAreasSource([] {
        return QList<QRect> {QRect(0, 0, 1920, 1200)};
    });
    // The size of a window with nothing stored is measured first; it is what the cases expect
    // wherever a stored measure is refused.
    juhlapaivalistaikkuna *oletus = avaa();
    const QSize alkukoko = oletus->content()->size();
    delete oletus;
    struct Case {
        const char *name;
        std::array<qint64, 2> place;
        std::array<qint64, 2> size;
        QPoint pos; // (-1, -1): centred, not checked here
        QSize content; // 0: the size at creation
    };
    // Width and height are judged separately, from 529 and 243 upwards: 528 by 242 changes
    // neither, while 529 by 0 sets the width and leaves the height as created. A top of 51 is used
    // as stored, and 50 makes the window centred.
    const QList<Case> cases = {
        {"place and size applied", {300, 51}, {600, 243}, QPoint(300, 51), QSize(600, 243)},
        {"below the minimum not applied", {300, 60}, {528, 242}, QPoint(300, 60), QSize()},
        {"top of 50 centres", {300, 50}, {529, 0}, QPoint(-1, -1), QSize(529, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.juhlapaivaikkunanPaikka = c.place;
        app.juhlapaivaikkunanKoko = c.size;
        juhlapaivalistaikkuna *w = avaa();
        const QSize odotettu(c.content.width() > 0 ? c.content.width() : alkukoko.width(), c.content.height() > 0 ? c.content.height() : alkukoko.height());
        EXPECT_EQ(w->content()->size(), odotettu);
        if (c.pos.x() >= 0) {
            EXPECT_EQ(w->pos(), c.pos);
        } else {
            // The centred place is not worked out; it is enough that the stored left edge of 300
            // was not used.
            EXPECT_NE(w->x(), 300);
        }
        // A move stores the size together with the place, so both are read back after this one
        // call.
        w->move(120, 140);
        EXPECT_EQ(app.juhlapaivaikkunanPaikka, (std::array<qint64, 2> {120, 140}));
        EXPECT_EQ(app.juhlapaivaikkunanKoko, (std::array<qint64, 2> {w->content()->width(), w->content()->height()}));
        delete w;
    }
    platform::setScreenAreasSource({});
}

// Maximised, the list keeps as its place and size the window it comes back to.
TEST_F(JuhlapaivalistaIkkuna, AMaximisedListKeepsThePlaceAndSizeItComesBackTo)
{
    juhlapaivalistaikkuna *w = avaa();
    w->move(120, 140);
    QCoreApplication::processEvents();
    const QSize sisalto = w->content()->size();
    w->showMaximized();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    // Without a real change of size the checks below would pass even if the maximised size had
    // been stored.
    ASSERT_NE(w->content()->size(), sisalto);
    EXPECT_EQ(app.juhlapaivaikkunanPaikka, (std::array<qint64, 2> {120, 140}));
    EXPECT_EQ(app.juhlapaivaikkunanKoko, (std::array<qint64, 2> {sisalto.width(), sisalto.height()}));
    delete w;
}

TEST_F(JuhlapaivalistaIkkuna, ADoubleClickAsksForAWeekWindowOnTheRowsDate)
{
    juhlapaivalistaikkuna *w = avaa();
    // Another year than the fixed current one, so that the list starts without a selection; 2025
    // would open with a row selected.
    vuosi(w)->setText(u"2023"_s);
    QList<QList<int>> pyynnot;
    QObject::connect(w, &juhlapaivalistaikkuna::viikkoikkunaPyydetty, w, [&pyynnot](int p, int k, int v) {
        pyynnot.append({p, k, v});
    });
    QTreeWidgetItem *aatto = rivi(w, u"Juhannusaatto"_s);
    ASSERT_NE(aatto, nullptr);
    // The signal is sent directly, without a mouse, because a real double click would select the
    // row first.
    Q_EMIT lista(w)->itemDoubleClicked(aatto, 0); // nothing selected yet
    EXPECT_TRUE(pyynnot.isEmpty());
    // Making the item current also selects it, and from then on each double click sends a request,
    // the same date twice included.
    lista(w)->setCurrentItem(aatto);
    Q_EMIT lista(w)->itemDoubleClicked(aatto, 0);
    Q_EMIT lista(w)->itemDoubleClicked(aatto, 0);
    EXPECT_EQ(pyynnot, (QList<QList<int>> {{23, 6, 2023}, {23, 6, 2023}}));
}

TEST_F(JuhlapaivalistaIkkuna, HolyDaysAreRedInLightAndPinkInDarkAppearance)
{
    // The palette belongs to the whole application and is put back at the end.
    const QPalette vanha = QApplication::palette();
    struct Case {
        const char *name;
        QColor window;
        QColor holy;
        QColor other;
    };
    const QList<Case> cases = {
        {"light", QColor(Qt::white), QColor(0xA3, 0x00, 0x00), QColor(Qt::black)},
        {"dark", QColor(0x20, 0x20, 0x20), QColor(0xFF, 0x00, 0x7F), QColor(Qt::white)},
    };
    juhlapaivalistaikkuna *w = avaa();
    // At this height the rows of Shrove Tuesday and Good Friday both lie inside the grabbed
    // picture. The year 2024 below leaves no row selected, so no highlight colours them.
    w->resizeContent(QSize(529, 800));
    vuosi(w)->setText(u"2024"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPalette paletti = vanha;
        paletti.setColor(QPalette::Window, c.window);
        paletti.setColor(QPalette::Base, c.window);
        QApplication::setPalette(paletti);
        // Lets the widgets take in the new palette before the picture is taken.
        QApplication::processEvents();
        const QImage kuva = lista(w)->viewport()->grab().toImage();
        kuva.save(testing_support::outputDir() + u"/holiday-list-"_s + QLatin1StringView(c.name) + u".png"_s);
        QTreeWidgetItem *pyha = rivi(w, u"Pitkäperjantai"_s);
        QTreeWidgetItem *muu = rivi(w, u"Laskiaistiistai"_s);
        ASSERT_TRUE(pyha && muu);
        const QRect pyhaAlue = lista(w)->visualItemRect(pyha);
        const QRect muuAlue = lista(w)->visualItemRect(muu);
        EXPECT_TRUE(vari(kuva, pyhaAlue, c.window));
        EXPECT_TRUE(vari(kuva, pyhaAlue, c.holy));
        // The ordinary text colour must be missing as well, so a holy day with only some of its
        // cells coloured fails.
        EXPECT_FALSE(vari(kuva, pyhaAlue, c.other));
        EXPECT_TRUE(vari(kuva, muuAlue, c.other));
        EXPECT_FALSE(vari(kuva, muuAlue, c.holy));
    }
    QApplication::setPalette(vanha);
}

TEST_F(JuhlapaivalistaIkkuna, MenusWhileInFront)
{
    juhlapaivalistaikkuna *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(w);
    EXPECT_FALSE(valikot.item(u"TyokalutMenu"_s)->isVisible());
    EXPECT_FALSE(valikot.item(u"FormatMenu"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isEnabled());
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi"_s);
    // The window hides the menu items on this shared list, and the loop follows the list if it
    // grows.
    for (const QString &nimi : MenuBar12::apuikkunoidenPiilotettavat()) {
        const QAction *kohta = valikot.item(nimi);
        ASSERT_NE(kohta, nullptr) << nimi.toStdString();
        EXPECT_FALSE(kohta->isVisible()) << nimi.toStdString();
    }
}

// The day and the name share 1 : 3 what the mark and the weekday leave of the list's inner width
// at every size of the window, and the key, flag and holy-day cells stay hidden.
TEST_F(JuhlapaivalistaIkkuna, TheColumnsShareTheListsWidthAtEverySize)
{
    juhlapaivalistaikkuna *w = avaa();
    QTreeWidget *l = lista(w);
    struct Case {
        const char *name;
        QSize size;
    };
    // Both opening sizes are read while the array is built, before the first resize, so "back"
    // returns to the size the window had at the start.
    const Case cases[] = {
        {"as opened", w->content()->size()},
        {"wider and higher", QSize(950, 700)},
        {"the smallest", QSize(529, 243)},
        {"back", w->content()->size()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->resizeContent(c.size);
        QCoreApplication::processEvents();
        EXPECT_EQ(testing_support::columnFitFault(*l), QString());
        // Each entry is a column: a plain number is a width, 0 a hidden column, and the stars
        // share the rest. An inner width of 465 leaves 400 after 30 and 35, which gives 100 for
        // the date and 300 for the name.
        const QList<int> leveydet = platform::columnWidths(u"30,0,35,*,3*,0,0", 7, l->viewport()->width());
        for (int sarake = 0; sarake < 7; ++sarake) {
            SCOPED_TRACE(sarake);
            EXPECT_EQ(l->isColumnHidden(sarake), leveydet[sarake] == 0);
            if (leveydet[sarake] > 0) {
                EXPECT_EQ(l->columnWidth(sarake), leveydet[sarake]);
            }
        }
    }
}

// The list of a year is longer than the window, so the scroll bar comes after the first build:
// the shown columns then share the narrower inner width, and the longest names end in an
// ellipsis inside the list instead of running on under the bar. So too after a resize.
TEST_F(JuhlapaivalistaIkkuna, LongNamesEndInAnEllipsisInsideTheList)
{
    juhlapaivalistaikkuna *w = avaa();
    QTreeWidget *l = lista(w);
    // The shown columns' total less the inner width.
    const auto yli = [&] {
        // Column widths settle through posted events, so these are processed before every
        // measurement.
        QCoreApplication::processEvents();
        int yhteensa = 0;
        for (int c = 0; c < l->columnCount(); ++c) {
            yhteensa += l->isColumnHidden(c) ? 0 : l->columnWidth(c);
        }
        return yhteensa - l->viewport()->width();
    };
    EXPECT_EQ(yli(), 0);
    // Shows that the bar is really there; without it the inner width would not be the narrowed one
    // this test is about.
    ASSERT_TRUE(l->verticalScrollBar()->isVisible());
    w->resizeContent(QSize(700, 400));
    EXPECT_EQ(yli(), 0);

    // The name column ends where the list's inner width does.
    const QTreeWidgetItem *pitka = rivi(w, u"Aleksis Kiven päivä, suomalaisen kirjallisuuden päivä"_s);
    ASSERT_NE(pitka, nullptr);
    w->resizeContent(QSize(529, 400));
    QCoreApplication::processEvents();
    const QRect nimi = l->visualItemRect(pitka).intersected(QRect(l->columnViewportPosition(4), 0, l->columnWidth(4), l->viewport()->height()));
    EXPECT_LE(nimi.right(), l->viewport()->rect().right());
    // The full text is wider than its column, so the long name really is one that has to be cut.
    EXPECT_GT(QFontMetrics(l->font()).horizontalAdvance(pitka->text(4)), l->columnWidth(4)) << "the name is elided";
    // Scrolled into view only for the saved picture.
    l->scrollToItem(pitka, QAbstractItemView::PositionAtCenter);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->grab().save(testing_support::outputDir() + u"/juhlapaivalista-pitkat-nimet.png"_s));
}
