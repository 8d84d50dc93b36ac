/*
 * Drives the daily event search window through its controls, found by object name, and checks what
 * its lists, labels, menus, signals, printouts and calendar writes show. The base fixture fixes
 * the clock, puts a small record text into the application's store and opens a window on it;
 * search tests then fill fields, press buttons and read the list models back. The derived fixture
 * puts an in-memory calendar and recorded dialogs behind the same window, so a transfer can be
 * followed from the button to the written items. The clock and the transfer choices must be set
 * before the step that reads them, and the outcome of a write is visible only after odota() has
 * run the event loop.
 */
#include "windows/etsipaivittaistapahtumaikkuna.h"

#include "common/emojipaper.h"
#include "common/menusinsight.h"
#include "common/pdftext.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/titlebuttons.h"
#include "platform/calendarstore.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/printing.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "windows/paivittaishaku.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

// A record is a date key, the day's message and its events, parted by ¶; events are parted by ‡
// and their fields by †. The days stand out of date order on purpose, so an expected list that
// begins with 31.12.2023 shows that hits come by date and not by position. The \\n is a backslash
// and an n in the text itself, and the lists show it as two spaces.
const QString varasto = u"20240109¶Kokous\\nklo 9¶09:00†Kokous A†1†0†15†PT1H†id1†muistio kokous‡10:30†Lounas†0†1†5†PT30M†id2†\n"
                        "20240110¶¶12:00†Äänestys†0†0†0††id3†\n"
                        "20231231¶Vuoden kokous¶\n"
                        "20240101¶Uusi vuosi¶\n"_s;

class EtsiPaivittaisIkkuna : public ::testing::Test
{
protected:
    // Runs while app is still alive, so windows built on it go before it does. Tests may therefore
    // leave their window open. The printing handler is removed as well, because the tests'
    // handlers refer to local variables that no longer exist here.
    void TearDown() override
    {
        platform::printing::setHandler({});
        // A copy of the list, so windows that close during the deletion cannot change what is
        // being walked through.
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    // Passing an empty text leaves the store as it is, which suits tests that need no records or
    // have placed them already. The window has no parent: the test or TearDown() deletes it.
    EtsiPaivittaisTapahtumaIkkuna *avaa(const QString &tietueet = varasto)
    {
        if (!tietueet.isEmpty()) {
            app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietueet);
        }
        auto *w = new EtsiPaivittaisTapahtumaIkkuna(app);
        w->show();
        // Activation is sent by hand, so the window has handled it when avaa() returns, whether or
        // not the platform's window system ever makes it the active one.
        QEvent paalle(QEvent::WindowActivate);
        QApplication::sendEvent(w, &paalle);
        return w;
    }
    template<class T>
    static T *ohjain(QWidget *w, const QString &nimi)
    {
        // ASSERT_NE cannot stand in a function that returns a value, so a wrong name is reported
        // here and null still goes back to the caller, who uses it at once. Names must match an
        // existing child of the asked type.
        auto *o = w->findChild<T *>(nimi);
        EXPECT_NE(o, nullptr) << nimi.toStdString();
        return o;
    }
    static QStringList sarake(QWidget *w, const QString &lista, int sarake)
    {
        QStringList l;
        // Reads the model and not the view, in the order of its rows, so a sort shows up here only
        // if it reorders the model itself.
        const QAbstractItemModel *malli = ohjain<QTreeView>(w, lista)->model();
        for (int i = 0; i < malli->rowCount(); ++i) {
            l << malli->index(i, sarake).data().toString();
        }
        return l;
    }
    static void etsi(QWidget *w, const QString &haku)
    {
        // Goes through the field and the button as a user would, so the enabled state counts:
        // click() does nothing on a disabled button.
        ohjain<QLineEdit>(w, u"EditField1"_s)->setText(haku);
        ohjain<QPushButton>(w, u"Painike0"_s)->click();
    }
    static void jataKentta(QLineEdit *kentta)
    {
        // Delivers the event straight to the field, which need not have the focus or stand in an
        // active window for its completion to run.
        QFocusEvent pois(QEvent::FocusOut);
        QApplication::sendEvent(kentta, &pois);
    }

    // Declared before app, so the clock is already fixed while app is constructed and stays so
    // until app is gone.
    TestClock kello {QDateTime(QDate(2026, 12, 28), QTime(10, 0))};
    App app;
};

} // namespace

TEST_F(EtsiPaivittaisIkkuna, OpensLowWithTodayAndAWeekLater)
{
    struct Case {
        const char *name;
        QDate tanaan;
        QStringList alku;
        QStringList loppu;
    };
    // The end is the start plus seven days: 28.12.2026 gives 4.1.2027, and 25.2.2028 gives
    // 3.3.2028 because that February has 29 days. In a common year the last one would be 4 March.
    const Case cases[] = {
        {"year changes", QDate(2026, 12, 28), {u"28"_s, u"12"_s, u"2026"_s}, {u"04"_s, u"01"_s, u"2027"_s}},
        {"inside a month", QDate(2027, 3, 3), {u"03"_s, u"03"_s, u"2027"_s}, {u"10"_s, u"03"_s, u"2027"_s}},
        {"leap February", QDate(2028, 2, 25), {u"25"_s, u"02"_s, u"2028"_s}, {u"03"_s, u"03"_s, u"2028"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before avaa(): the dates are already in the fields when the window has opened.
        kello.set(QDateTime(c.tanaan, QTime(10, 0)));
        auto *w = avaa(QString());
        const auto kentat = [&](int i) {
            return QStringList {ohjain<QLineEdit>(w, u"pv%1"_s.arg(i))->text(),
                ohjain<QLineEdit>(w, u"kk%1"_s.arg(i))->text(),
                ohjain<QLineEdit>(w, u"vvvv%1"_s.arg(i))->text()};
        };
        EXPECT_EQ(kentat(0), c.alku);
        EXPECT_EQ(kentat(1), c.loppu);
        // 140 is the height without a hit list; a search that shows the list makes it 280.
        EXPECT_EQ(w->content()->height(), 140);
        EXPECT_FALSE(ohjain<QPushButton>(w, u"Painike2"_s)->isVisible());
        delete w;
    }
}

TEST_F(EtsiPaivittaisIkkuna, DateFieldsCompleteWhenLeft)
{
    struct Case {
        const char *name;
        QString vuosi;
        QString odotettu;
    };
    // Each expected year is what was typed with the missing leading digits taken from the clock's
    // 2026: 7 becomes 202 + 7, 98 becomes 20 + 98, 025 becomes 2 + 025, and an empty field the
    // whole 2026. A change of the fixture's clock to another decade would change these results.
    const Case cases[] = {
        {"two digits", u"25"_s, u"2025"_s},
        {"never the previous century", u"98"_s, u"2098"_s},
        {"one digit", u"7"_s, u"2027"_s},
        {"three digits", u"025"_s, u"2025"_s},
        {"empty", QString(), u"2026"_s},
    };
    auto *w = avaa(QString());
    auto *vuosi = ohjain<QLineEdit>(w, u"vvvv0"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        vuosi->setText(c.vuosi);
        jataKentta(vuosi);
        EXPECT_EQ(vuosi->text(), c.odotettu);
    }
    auto *paiva = ohjain<QLineEdit>(w, u"pv1"_s);
    paiva->setText(u"5"_s);
    jataKentta(paiva);
    EXPECT_EQ(paiva->text(), u"05"_s);
}

// "Etsi" of the date page takes the focus from every control: the field being edited is
// completed, and what is typed next goes to no field.
TEST_F(EtsiPaivittaisIkkuna, DateSearchLeavesTheFocusToNoControl)
{
    auto *w = avaa();
    // Focus is given out only inside the active window; without this setFocus() would not make the
    // field the application's focus widget, and focusWidget() below could be null.
    QApplication::setActiveWindow(w);
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(1);
    auto *paiva = ohjain<QLineEdit>(w, u"pv0"_s);
    paiva->setFocus();
    paiva->setText(u"1"_s);
    for (const char *painallus : {"Return", "click"}) {
        SCOPED_TRACE(painallus);
        if (QByteArray(painallus) == "Return") {
            QTest::keyClick(paiva, Qt::Key_Return);
        } else {
            // Moves the focus to the button before the click, as a real press may do. The search
            // must then take it from the button too, not just from the date field.
            auto *etsi = ohjain<QPushButton>(w, u"Painike3"_s);
            etsi->setFocus();
            QTest::mouseClick(etsi, Qt::LeftButton);
        }
        EXPECT_EQ(paiva->text(), u"01"_s);
        // The focus ends on the window itself, which has no use for digits. The keys that follow
        // go to whatever holds the focus, so a field that had kept it would show the typed 12.
        EXPECT_EQ(QApplication::focusWidget(), w);
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        EXPECT_EQ(paiva->text(), u"01"_s);
        EXPECT_EQ(ohjain<QLineEdit>(w, u"kk0"_s)->text().size(), 2);
        // Puts the uncompleted 1 back for the second round. Left at 01, the field would pass the
        // next check even if nothing completed it.
        paiva->setFocus();
        paiva->setText(u"1"_s);
    }
}

// A click on the date page beside the fields, as on the dots between them, takes the focus from
// the field being edited and completes it.
TEST_F(EtsiPaivittaisIkkuna, AClickOnTheDatePageCompletesTheField)
{
    auto *w = avaa();
    w->activateWindow();
    // The test uses real mouse focus, so it stops here if the window never becomes active; the
    // later checks would fail for that reason alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(1);
    // The empty name stands for the bare page, the other for a dot between the fields.
    for (const QString &kohde : {QString(), u"piste0"_s}) {
        SCOPED_TRACE(kohde.toStdString());
        auto *paiva = ohjain<QLineEdit>(w, u"pv0"_s);
        QTest::mouseClick(paiva, Qt::LeftButton);
        ASSERT_TRUE(paiva->hasFocus());
        // In the second round the field already holds 05. Selecting it lets the typed 5 replace
        // the text, so that there is again something to complete.
        paiva->selectAll();
        QTest::keyClicks(paiva, u"5"_s);
        QTest::mouseClick(kohde.isEmpty() ? w->content() : ohjain<QWidget>(w, kohde), Qt::LeftButton, {}, QPoint(2, 10));
        EXPECT_FALSE(paiva->hasFocus());
        EXPECT_EQ(paiva->text(), u"05"_s);
    }
}

// A new search takes the earlier rows away: no hit stays selected, "Hae päivä" is off again and
// the count is the new one.
TEST_F(EtsiPaivittaisIkkuna, ANewSearchLeavesNoHitSelected)
{
    auto *w = avaa();
    auto *lista = ohjain<QTreeView>(w, u"ListBox1"_s);
    auto *hae = ohjain<QPushButton>(w, u"Painike2"_s);
    etsi(w, u"kokous"_s);
    ASSERT_GE(lista->model()->rowCount(), 2);
    // Makes the row both current and selected. Row 1 has no counterpart after the next search,
    // which leaves one row, so a kept index would point past the end.
    lista->setCurrentIndex(lista->model()->index(1, 0));
    ASSERT_TRUE(hae->isEnabled());
    etsi(w, u"Lounas"_s);
    EXPECT_EQ(lista->model()->rowCount(), 1);
    EXPECT_FALSE(lista->selectionModel()->hasSelection());
    EXPECT_FALSE(lista->currentIndex().isValid());
    EXPECT_FALSE(hae->isEnabled());
    EXPECT_EQ(ohjain<QLabel>(w, u"maara0"_s)->text(), u"1"_s);
}

TEST_F(EtsiPaivittaisIkkuna, TextSearchFillsTheListAndGrows)
{
    struct Case {
        const char *name;
        QString haku;
        QStringList rivit;
        QString maara;
        QString eiLoytynyt;
    };
    // A piece is what stands between two † marks, so the note of one event and the start of the
    // next form one piece: muistio kokous‡10:30. Searching for 1 finds the flag, 15, PT1H and id1
    // of the first event, that joined piece, and the flag of the second: six. The 12:00 of 10
    // January also has a 1 but is no hit, since the first start time of a day is left out, as are
    // date keys.
    const Case cases[] = {
        {"message and pieces", u"kokous"_s, {u"Vuoden kokous"_s, u"Kokous  klo 9"_s, u"Kokous A"_s, u"muistio kokous‡10:30"_s}, u"4"_s, QString()},
        {"not found", u"xyz"_s, {}, QString(), u"Ei löytynyt"_s},
        {"only a date key", u"20240110"_s, {}, u"0"_s, QString()},
        {"only an identifier", u"ID3"_s, {u"id3"_s}, u"1"_s, QString()},
        {"the digit 1: flags, minutes and identifiers",
            u"1"_s,
            {u"1"_s, u"15"_s, u"PT1H"_s, u"id1"_s, u"muistio kokous‡10:30"_s, u"1"_s},
            u"6"_s,
            QString()},
        {"ä finds Ä", u"ä"_s, {u"Äänestys"_s}, u"1"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto *w = avaa();
        etsi(w, c.haku);
        EXPECT_EQ(sarake(w, u"ListBox1"_s, 1), c.rivit);
        EXPECT_EQ(ohjain<QLabel>(w, u"maara0"_s)->text(), c.maara);
        EXPECT_EQ(ohjain<QLabel>(w, u"eiLoytynyt"_s)->text(), c.eiLoytynyt);
        // A term that occurs only in a date key counts as found with no rows: the count is 0, the
        // list opens and nothing is said. A term that occurs nowhere leaves the count empty and
        // the window low.
        const bool loytyi = c.eiLoytynyt.isEmpty();
        EXPECT_EQ(w->content()->height(), loytyi ? 280 : 140);
        EXPECT_EQ(ohjain<QPushButton>(w, u"Painike2"_s)->isVisible(), loytyi);
        // Visible but off, because a finished search selects no hit.
        EXPECT_FALSE(ohjain<QPushButton>(w, u"Painike2"_s)->isEnabled());
        delete w;
        // The limit lies beyond the date keys used here, so the store is emptied before avaa()
        // places the same records again for the next case.
        app.tapahtumavarasto.poistaVanhemmat(29991231);
    }
}

TEST_F(EtsiPaivittaisIkkuna, TypingClearsNotFoundAndAnEmptyFieldSearchesNothing)
{
    auto *w = avaa();
    etsi(w, u"kokous"_s);
    // The empty search must leave the four earlier rows alone, not clear them.
    etsi(w, QString());
    EXPECT_EQ(sarake(w, u"ListBox1"_s, 1).size(), 4);
    etsi(w, u"xyz"_s);
    EXPECT_EQ(ohjain<QLabel>(w, u"eiLoytynyt"_s)->text(), u"Ei löytynyt"_s);
    // setText() emits textChanged but not textEdited, and no button is pressed, so the change of
    // text alone has to clear the notice.
    ohjain<QLineEdit>(w, u"EditField1"_s)->setText(u"xy"_s);
    EXPECT_EQ(ohjain<QLabel>(w, u"eiLoytynyt"_s)->text(), QString());
}

// Return in the search text presses "Etsi", the page's default button, once.
TEST_F(EtsiPaivittaisIkkuna, ReturnInTheTextSearchesOnce)
{
    auto *w = avaa();
    auto *kentta = ohjain<QLineEdit>(w, u"EditField1"_s);
    // Counts the presses themselves: a second search would give the same four rows and go
    // unnoticed in the list.
    QSignalSpy painallukset(ohjain<QPushButton>(w, u"Painike0"_s), &QPushButton::clicked);
    kentta->setFocus();
    kentta->setText(u"kokous"_s);
    QTest::keyClick(kentta, Qt::Key_Return);
    EXPECT_EQ(painallukset.size(), 1);
    EXPECT_EQ(sarake(w, u"ListBox1"_s, 1).size(), 4);
    delete w;
}

TEST_F(EtsiPaivittaisIkkuna, DateRangeSearch)
{
    auto *w = avaa();
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(1);
    const auto aseta = [&](int i, const QString &pv, const QString &kk, const QString &vvvv) {
        ohjain<QLineEdit>(w, u"pv%1"_s.arg(i))->setText(pv);
        ohjain<QLineEdit>(w, u"kk%1"_s.arg(i))->setText(kk);
        ohjain<QLineEdit>(w, u"vvvv%1"_s.arg(i))->setText(vvvv);
    };
    // Both ends belong to the range: 1 January gives its message, 9 January its message and two
    // events, while 31.12.2023 and 10.1.2024 fall just outside. Unlike the text search, a row here
    // is a whole message or an event as its time and title, never a flag, note or identifier.
    aseta(0, u"01"_s, u"01"_s, u"2024"_s);
    aseta(1, u"09"_s, u"01"_s, u"2024"_s);
    ohjain<QPushButton>(w, u"Painike3"_s)->click();
    EXPECT_EQ(sarake(w, u"ListBox2"_s, 1), (QStringList {u"Uusi vuosi"_s, u"Kokous  klo 9"_s, u"09:00 — Kokous A"_s, u"10:30 — Lounas"_s}));
    EXPECT_EQ(sarake(w, u"ListBox2"_s, 0).first(), u"1.1.2024"_s);
    EXPECT_EQ(ohjain<QLabel>(w, u"maara1"_s)->text(), u"4"_s);
    EXPECT_TRUE(ohjain<QPushButton>(w, u"Painike5"_s)->isVisible());
    EXPECT_EQ(w->content()->height(), 280);

    // An end before the start: an empty list and count, nothing said.
    aseta(1, u"01"_s, u"01"_s, u"2020"_s);
    ohjain<QPushButton>(w, u"Painike3"_s)->click();
    EXPECT_TRUE(sarake(w, u"ListBox2"_s, 1).isEmpty());
    EXPECT_EQ(ohjain<QLabel>(w, u"maara1"_s)->text(), QString());

    // The text page keeps its own state.
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(0);
    EXPECT_TRUE(ohjain<QLineEdit>(w, u"EditField1"_s)->isVisible());
    EXPECT_FALSE(ohjain<QTreeView>(w, u"ListBox2"_s)->isVisible());
}

TEST_F(EtsiPaivittaisIkkuna, DateHeadingSortsByTheKey)
{
    auto *w = avaa();
    // The letter s occurs on all four days, so the order of all of them can be seen.
    etsi(w, u"s"_s);
    auto *lista = ohjain<QTreeView>(w, u"ListBox1"_s);
    // The signal is emitted directly, which leaves the header's own mouse handling to the test
    // that clicks.
    Q_EMIT lista->header()->sectionClicked(0);
    QStringList paivat = sarake(w, u"ListBox1"_s, 0);
    // A day may have several hits; its first one is enough to show where the day stands. Sorted as
    // text, 10.1.2024 would come before 31.12.2023 and 9.1.2024 would be last, so the expected
    // order can come only from the key.
    paivat.removeDuplicates();
    EXPECT_EQ(paivat, (QStringList {u"31.12.2023"_s, u"1.1.2024"_s, u"9.1.2024"_s, u"10.1.2024"_s}));
    Q_EMIT lista->header()->sectionClicked(0);
    paivat = sarake(w, u"ListBox1"_s, 0);
    paivat.removeDuplicates();
    EXPECT_EQ(paivat, (QStringList {u"10.1.2024"_s, u"9.1.2024"_s, u"1.1.2024"_s, u"31.12.2023"_s}));
}

// The list shows what a tree widget with an item per hit showed: each search's rows in their
// order, and each heading click's order, texts that differ only in case or by a letter beyond
// ASCII and hits of one day sorted as that widget sorts its items, the selected hit staying
// selected.
TEST_F(EtsiPaivittaisIkkuna, TheListShowsTheRowsOfATreeWidgetWithAnItemPerHit)
{
    // Adds what is hard to sort alike: texts equal but for case, first letters é and ö, a second
    // record for 31.12.2023, and a message with the search word on both sides of its line break.
    const QString tietueet = varasto
        + u"20240105¶kokous b¶08:00†Kokous a†0†0†0††id4†KOKOUS A‡09:00†émile kokous†0†0†0††id5†\n"
          "20231231¶¶07:00†ökokous†0†0†0††id6†\n"
          "20240201¶Kokous\\nkokous¶\n"_s;
    const auto rivit = [](const QAbstractItemModel *malli) {
        QList<QStringList> l;
        for (int i = 0; i < malli->rowCount(); ++i) {
            l.append({malli->index(i, 0).data().toString(), malli->index(i, 1).data().toString(), malli->index(i, 2).data().toString()});
        }
        return l;
    };
    auto *w = avaa(tietueet);
    auto *lista = ohjain<QTreeView>(w, u"ListBox1"_s);
    for (const QString &haku : {u"kokous"_s, u"o"_s}) {
        SCOPED_TRACE(haku.toStdString());
        etsi(w, haku);
        // The reference list is filled from the same search function as the window uses in its
        // hits' order, so a difference can come only from the window's model or its sorting. It is
        // never shown.
        QTreeWidget vanha;
        vanha.setColumnCount(3);
        for (const paivittaishaku::Osuma &o : paivittaishaku::etsiTeksti(app.tapahtumavarasto.teksti(), haku).rivit) {
            vanha.addTopLevelItem(new QTreeWidgetItem(QStringList {o.paivays, o.sisalto, o.avain}));
        }
        // Guards against a comparison of two lists that are empty or too short to tell orders
        // apart.
        ASSERT_GE(vanha.topLevelItemCount(), 8);
        EXPECT_EQ(rivit(lista->model()), rivit(vanha.model()));
        lista->setCurrentIndex(lista->model()->index(2, 0));
        vanha.setCurrentItem(vanha.topLevelItem(2));
        int edellinen = -1;
        Qt::SortOrder suunta = Qt::AscendingOrder;
        // The headings are clicked in the orders up, down for the date, up, down for the text,
        // then up for each. A repeated heading turns the order and a changed one starts again from
        // ascending. The clicks build on one another, since rows with equal keys may keep the
        // places the sort before gave them.
        for (const int sarake : {0, 0, 1, 1, 0, 1}) {
            SCOPED_TRACE(sarake);
            suunta = sarake == edellinen && suunta == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            edellinen = sarake;
            Q_EMIT lista->header()->sectionClicked(sarake);
            // The date heading is compared with a sort by column 2, the key; column 0 holds the
            // date as shown, which sorts as text.
            vanha.sortItems(sarake == 0 ? 2 : sarake, suunta);
            EXPECT_EQ(rivit(lista->model()), rivit(vanha.model()));
            const QModelIndexList valitut = lista->selectionModel()->selectedRows();
            ASSERT_EQ(valitut.size(), 1);
            // The widget's current item moves with its row, so its new index tells where the hit
            // selected at row 2 must now be. A selection kept by row number would fail here.
            EXPECT_EQ(valitut.first().row(), vanha.indexOfTopLevelItem(vanha.currentItem()));
            EXPECT_EQ(lista->currentIndex().row(), valitut.first().row());
        }
    }
}

// The mouse on the headings of both hit lists: each click on a heading turns its order, ascending
// first; the date heading sorts by date, the text heading by the hit text.
TEST_F(EtsiPaivittaisIkkuna, EachClickOnAHeadingTurnsTheOrder)
{
    auto *w = avaa();
    etsi(w, u"s"_s);
    // The first search has filled the text page's list; the rest fills the other list with a range
    // from 1.1.2023 to 31.12.2024 that takes in all the records.
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(1);
    ohjain<QLineEdit>(w, u"pv0"_s)->setText(u"01"_s);
    ohjain<QLineEdit>(w, u"kk0"_s)->setText(u"01"_s);
    ohjain<QLineEdit>(w, u"vvvv0"_s)->setText(u"2023"_s);
    ohjain<QLineEdit>(w, u"pv1"_s)->setText(u"31"_s);
    ohjain<QLineEdit>(w, u"kk1"_s)->setText(u"12"_s);
    ohjain<QLineEdit>(w, u"vvvv1"_s)->setText(u"2024"_s);
    ohjain<QPushButton>(w, u"Painike3"_s)->click();
    // Clicks one after another, each away from the one before, so that no two make a double click.
    int napautuksia = 0;
    const auto napauta = [&](QTreeView *lista, int sarake) {
        QHeaderView *otsikko = lista->header();
        // The clicks alternate between three quarters and one quarter of the section: at a width
        // of 100 they land on 75, 25, 75. Both points also keep away from the section's edges,
        // where a press would start a resize.
        const int osa = ++napautuksia % 2 == 0 ? 1 : 3;
        const QPoint kohta(otsikko->sectionViewportPosition(sarake) + otsikko->sectionSize(sarake) * osa / 4, otsikko->height() / 2);
        QTest::mouseClick(otsikko->viewport(), Qt::LeftButton, {}, kohta);
    };
    const auto paivat = [&](const QString &nimi) {
        QStringList p = sarake(w, nimi, 0);
        p.removeDuplicates();
        return p;
    };
    const QStringList nousevat = {u"31.12.2023"_s, u"1.1.2024"_s, u"9.1.2024"_s, u"10.1.2024"_s};
    const QStringList laskevat = {u"10.1.2024"_s, u"9.1.2024"_s, u"1.1.2024"_s, u"31.12.2023"_s};
    for (const QString &nimi : {u"ListBox1"_s, u"ListBox2"_s}) {
        SCOPED_TRACE(nimi.toStdString());
        // The list has to be on the page in view, as the clicks go to positions in its visible
        // header.
        ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(nimi == u"ListBox1" ? 0 : 1);
        auto *lista = ohjain<QTreeView>(w, nimi);
        ASSERT_TRUE(lista->isVisible());
        napauta(lista, 0);
        EXPECT_EQ(paivat(nimi), nousevat);
        napauta(lista, 0);
        EXPECT_EQ(paivat(nimi), laskevat);
        napauta(lista, 0);
        EXPECT_EQ(paivat(nimi), nousevat);
        EXPECT_EQ(lista->header()->sortIndicatorSection(), 0);
        EXPECT_EQ(lista->header()->sortIndicatorOrder(), Qt::AscendingOrder);

        // The date heading was left ascending, and the first click on another heading must start
        // ascending as well.
        napauta(lista, 1);
        QStringList tekstit = sarake(w, nimi, 1);
        QStringList odotettu = tekstit;
        std::sort(odotettu.begin(), odotettu.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        EXPECT_EQ(tekstit, odotettu);
        napauta(lista, 1);
        // A plain reversal is right only because no two texts here are equal apart from case; a
        // stable sort would leave such a pair in its former order.
        std::reverse(odotettu.begin(), odotettu.end());
        EXPECT_EQ(sarake(w, nimi, 1), odotettu);
        EXPECT_EQ(lista->header()->sortIndicatorOrder(), Qt::DescendingOrder);
    }
}

TEST_F(EtsiPaivittaisIkkuna, SelectedHitOpensItsDay)
{
    auto *w = avaa();
    QSignalSpy viikko(w, &EtsiPaivittaisTapahtumaIkkuna::viikonPaivaPyydetty);
    QSignalSpy paiva(w, &EtsiPaivittaisTapahtumaIkkuna::paivaTapahtumaPyydetty);
    etsi(w, u"Lounas"_s);
    auto *hae = ohjain<QPushButton>(w, u"Painike2"_s);
    // Without a selection the button is off, so the click must emit nothing.
    hae->click();
    EXPECT_EQ(viikko.count(), 0);

    auto *lista = ohjain<QTreeView>(w, u"ListBox1"_s);
    // Selects the row without making it current, so the button has to follow the selection.
    lista->selectionModel()->select(lista->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(hae->isEnabled());
    EXPECT_EQ(ohjain<QLabel>(w, u"maara0"_s)->text(), u"1"_s);
    hae->click();
    ASSERT_EQ(viikko.count(), 1);
    // Day, month and year arrive as separate numbers, taken from the hit on 9.1.2024.
    EXPECT_EQ(viikko.at(0), (QVariantList {9, 1, 2024}));

    // Stands in for a right click. The menu can be looked up as soon as the signal returns, which
    // means that opening it must not block.
    Q_EMIT lista->customContextMenuRequested(QPoint(1, 1));
    auto *valikko = w->findChild<QMenu *>(u"hakuvalikko"_s);
    ASSERT_NE(valikko, nullptr);
    ASSERT_EQ(valikko->actions().size(), 2);
    EXPECT_EQ(shownMenuText(valikko->actions()[1]->text()), u"Avaa päivittäisviestit"_s);
    valikko->actions()[1]->trigger();
    ASSERT_EQ(paiva.count(), 1);
    EXPECT_EQ(paiva.at(0), (QVariantList {u"9.1.2024"_s, 0}));
    // The first entry asks for the same thing as the button, so the week signal's count goes from
    // one to two.
    valikko->actions()[0]->trigger();
    EXPECT_EQ(viikko.count(), 2);
}

TEST_F(EtsiPaivittaisIkkuna, MenusWhileInFront)
{
    auto *w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    for (int sivu : {0, 1}) {
        ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(sivu);
        // The menu bar is shared by the whole program, so its items are set for this window anew
        // on each page before they are read.
        valikot.enableMenuItems(w);
        EXPECT_FALSE(valikot.item(u"TyokalutMenu"_s)->isVisible());
        EXPECT_FALSE(valikot.item(u"FormatMenu"_s)->isVisible());
        EXPECT_TRUE(valikot.item(u"IkkunatOVmemo"_s)->isEnabled());
        // Fixes the size of the list, so the loop below cannot pass by going through an empty or
        // shortened one.
        EXPECT_EQ(MenuBar12::tapahtumahaunPiilotettavat().size(), 41);
        for (const QString &nimi : MenuBar12::tapahtumahaunPiilotettavat()) {
            const QAction *kohta = valikot.item(nimi);
            ASSERT_NE(kohta, nullptr) << nimi.toStdString();
            EXPECT_FALSE(kohta->isVisible()) << nimi.toStdString();
        }
        EXPECT_TRUE(valikot.item(u"FileMemoMenuPrint"_s)->isEnabled());
        EXPECT_TRUE(valikot.item(u"FileSulje"_s)->isEnabled());
    }
}

TEST_F(EtsiPaivittaisIkkuna, PrintsHitsOnPagesWithTheHeadingFirst)
{
    QString tietueet;
    for (int i = 1; i <= 28; ++i) {
        // The first arg() fills %1 with the day in two digits, keeping the key eight characters
        // long (20240201), and the second fills %2 with the plain number. The long text makes the
        // 28 rows run over to a second page.
        tietueet += u"202402%1¶Kokous numero %2 pitkällä tekstillä, joka kertoo päivän asiat laveasti ja rivittyy tulostettaessa ainakin kahdelle riville¶\n"_s
                        .arg(i, 2, 10, QChar(u'0'))
                        .arg(i);
    }
    const QString pdf = testing_support::outputDir() + u"/etsipaivittais-tuloste.pdf"_s;
    // An earlier run's file would otherwise satisfy the checks when nothing was printed.
    QFile::remove(pdf);
    // Answers both dialogs: the page setup fixes the paper, so the page count does not depend on
    // the machine's default, and the print dialog sends the output to a file.
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        if (d == platform::printing::Dialog::PageSetup) {
            p.setPageSize(QPageSize(QPageSize::A4));
        } else {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    auto *w = avaa(tietueet);
    etsi(w, u"kokous"_s);
    ASSERT_EQ(sarake(w, u"ListBox1"_s, 0).size(), 28);
    MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w);
    EXPECT_FALSE(app.printteriAsetukset.isEmpty());

    // A program that cannot be started gives an empty text, so a missing tool fails the checks
    // that look for content.
    const auto tuloste = [&](const QStringList &argumentit) {
        QProcess p;
        p.start(argumentit.first(), argumentit.mid(1));
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    const QString info = tuloste({u"pdfinfo"_s, pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s))) << info.toStdString();
    const QString sivu1 = tuloste({u"pdftotext"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    const QString sivu2 = tuloste({u"pdftotext"_s, u"-f"_s, u"2"_s, u"-l"_s, u"2"_s, pdf, u"-"_s});
    EXPECT_TRUE(sivu1.contains(u"Tapahtumat haulla ”kokous”"_s)) << sivu1.toStdString();
    EXPECT_FALSE(sivu2.contains(u"Tapahtumat haulla"_s));
    EXPECT_TRUE(sivu2.contains(u"28.2.2024"_s));
    // Nothing lies below the printable area: every text box ends above the page's lower margin.
    const QString laatikot = tuloste({u"pdftotext"_s, u"-bbox"_s, pdf, u"-"_s});
    // With -bbox the tool gives each word's box in points from the top of the page, so yMax is its
    // lower edge and compares directly with the bottom of the paint rectangle in points. The half
    // point allows for rounding.
    const QRegularExpression yMax(u"yMax=\"([0-9.]+)\""_s);
    const QPageLayout asettelu = *platform::printing::layoutFromText(app.printteriAsetukset);
    const double alareuna = asettelu.paintRect(QPageLayout::Point).bottom();
    for (auto it = yMax.globalMatch(laatikot); it.hasNext();) {
        EXPECT_LE(it.next().captured(1).toDouble(), alareuna + 0.5);
    }
    // Leaves a picture of the first page in the output directory for the eye; no check depends on
    // it.
    QProcess::execute(
        u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"50"_s, u"-f"_s, u"1"_s, u"-singlefile"_s, pdf, testing_support::outputDir() + u"/etsipaivittais-tuloste"_s});
}

// The emoji of a printed hit stand on the page in their colours, each sequence one picture where
// the screen shows it, and the words around them read back as written.
TEST_F(EtsiPaivittaisIkkuna, APrintedHitShowsItsEmojiAsTheScreenDoes)
{
    if (platform::painting::emojiFamily().isEmpty()) {
        GTEST_SKIP() << "no colour emoji font";
    }
    const QString pdf = testing_support::outputDir() + u"/etsipaivittais-emoji.pdf"_s;
    auto *w = avaa(u"20240201¶Kokous "_s + testing_support::emojiteksti + u"¶\n"_s);
    etsi(w, u"kokous"_s);
    ASSERT_EQ(sarake(w, u"ListBox1"_s, 0).size(), 1);
    // The helper takes the print command as a callback and is given the file to print to, so this
    // test sets no printing handler of its own.
    testing_support::tulostettuTeksti(pdf, [w] {
        MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w);
    });
    EXPECT_EQ(testing_support::emojitekstinViat(pdf), QStringList());
}

TEST_F(EtsiPaivittaisIkkuna, DateSearchPrintsItsRangeAsTheHeading)
{
    const QString pdf = testing_support::outputDir() + u"/etsipaivittais-paivat.pdf"_s;
    QFile::remove(pdf);
    platform::printing::setHandler([&](platform::printing::Dialog d, QPrinter &p) {
        // The page setup, if asked for, is accepted unchanged.
        if (d == platform::printing::Dialog::Print) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
        }
        return true;
    });
    auto *w = avaa();
    ohjain<QComboBox>(w, u"PopupMenu1"_s)->setCurrentIndex(1);
    ohjain<QLineEdit>(w, u"pv0"_s)->setText(u"01"_s);
    ohjain<QLineEdit>(w, u"kk0"_s)->setText(u"01"_s);
    ohjain<QLineEdit>(w, u"vvvv0"_s)->setText(u"2024"_s);
    ohjain<QLineEdit>(w, u"pv1"_s)->setText(u"09"_s);
    ohjain<QLineEdit>(w, u"kk1"_s)->setText(u"01"_s);
    ohjain<QLineEdit>(w, u"vvvv1"_s)->setText(u"2024"_s);
    ohjain<QPushButton>(w, u"Painike3"_s)->click();
    ASSERT_EQ(sarake(w, u"ListBox2"_s, 0).size(), 4);
    MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w);
    const QString teksti = testing_support::aja(u"pdftotext"_s, {pdf, u"-"_s});
    // The heading repeats the fields with their leading zeros, whereas the rows show dates such as
    // 1.1.2024.
    EXPECT_TRUE(teksti.contains(u"Tapahtumat välillä 01.01.2024–09.01.2024"_s)) << teksti.toStdString();
    EXPECT_TRUE(teksti.contains(u"Lounas"_s));
}

TEST_F(EtsiPaivittaisIkkuna, EmptyListPrintsNothing)
{
    int dialogeja = 0;
    // Would refuse the dialog, but the count matters: the empty list must be noticed before
    // anything is asked.
    platform::printing::setHandler([&](platform::printing::Dialog, QPrinter &) {
        ++dialogeja;
        return false;
    });
    auto *w = avaa();
    MenuBar12::shared().dispatch(u"FileMemoMenuPrint"_s, 0, w);
    EXPECT_EQ(dialogeja, 0);
}

// The transfer into the desktop's calendar ------------------------------------------------------

namespace
{

namespace kalenteri = platform::calendarstore;

// A calendar of the store that the test handler answers for: items by UID.
struct Kalenteri {
    QString otsikko;
    QList<QByteArray> viimeiset;
    // Kept from one write to the next, which is what lets a repeated transfer be told from a new
    // one.
    QSet<QString> uidit;
    int kirjoituksia = 0;
    kalenteri::Failure virhe = kalenteri::Failure::None;

    // Plays the desktop's calendar for one write. The title and items are recorded even when the
    // write is set to fail, so tests can see what was offered; a failing write adds no
    // identifiers.
    kalenteri::Result kirjoita(const QString &nimi, const QList<QByteArray> &tapahtumat)
    {
        ++kirjoituksia;
        otsikko = nimi;
        viimeiset = tapahtumat;
        // The detail text comes with a store error alone. An invalid event is reported as the last
        // item given, index 3 of four; for the other outcomes the index is -1.
        kalenteri::Result tulos {.failure = virhe,
            .detail = virhe == kalenteri::Failure::StoreError ? u"Disk full"_s : QString(),
            .item = virhe == kalenteri::Failure::InvalidEvent ? int(tapahtumat.size()) - 1 : -1};
        if (virhe != kalenteri::Failure::None) {
            return tulos;
        }
        for (const QByteArray &t : tapahtumat) {
            // Takes what follows the first UID: up to the end of that line, so UID:abc\r\n gives
            // abc.
            const QString uid = QString::fromUtf8(t).section(u"UID:"_s, 1).section(u"\r\n"_s, 0, 0);
            if (uidit.contains(uid)) {
                ++tulos.modified;
            } else {
                uidit.insert(uid);
                ++tulos.created;
            }
        }
        return tulos;
    }
};

class EtsiPaivittaisSiirto : public EtsiPaivittaisIkkuna
{
protected:
    void SetUp() override
    {
        // Puts the one month of the transfer over the records of 9 and 10 January 2024 and leaves
        // out those of 31 December and 1 January.
        kello.set(QDateTime(QDate(2024, 1, 9), QTime(8, 0)));
        kalenteri::setHandler([this](const QString &nimi, const QList<QByteArray> &tapahtumat) {
            return store.kirjoita(nimi, tapahtumat);
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m;
            return vastaus;
        });
    }
    void TearDown() override
    {
        // Both handlers hold this fixture's address, so they must be gone before it is destroyed.
        // The base then deletes the windows that are left.
        kalenteri::setHandler({});
        platform::dialogs::setHandler({});
        EtsiPaivittaisIkkuna::TearDown();
    }

    // A window on its transfer page, as the Edit menu's command opens it.
    EtsiPaivittaisTapahtumaIkkuna *siirtoikkuna(bool automaattinen = false)
    {
        // The records go into the store once.
        EtsiPaivittaisTapahtumaIkkuna *w = avaa(tallennettu ? QString() : varasto);
        // The window and its records come from avaa(); this flag makes later calls in the same
        // test pass it an empty text, so a test can open several transfer windows on one set of
        // records.
        tallennettu = true;
        w->naytaSiirtosivu(u"Kopioidaanko?"_s, 1, automaattinen);
        return w;
    }
    // The answer to a write arrives through the event loop; a closed window goes with it.
    static void odota()
    {
        // Two steps are needed: processEvents() delivers the answer, after which the window asks
        // to be deleted, but called outside an event loop it leaves deferred deletions waiting.
        // The second call carries them out, and a QPointer to the window turns null.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Kalenteri store;
    QList<platform::dialogs::Message> viestit;
    platform::dialogs::Button vastaus = platform::dialogs::Button::Action;
    bool tallennettu = false;
};

} // namespace

TEST_F(EtsiPaivittaisSiirto, CopyWritesTheChosenItemsKeepingTheProgressTextsUntilTheWriteEndsThenCloses)
{
    app.iCal_siirra_paivittaistapahtumat = true;
    QPointer<EtsiPaivittaisTapahtumaIkkuna> w = siirtoikkuna();
    EXPECT_FALSE(ohjain<QLabel>(w, u"StaticText1"_s)->isVisible());
    EXPECT_EQ(ohjain<QLabel>(w, u"StaticText2"_s)->text(), u"Kopioidaanko?"_s);
    EXPECT_EQ(w->kuukausimaara, 1);

    ohjain<QPushButton>(w, u"PainikeSiirra0"_s)->click();
    ASSERT_TRUE(w);
    // The store already has the items at this point, but its answer waits in the event loop. The
    // window must stay open and show its progress in between.
    EXPECT_TRUE(w->kirjoittaa());
    EXPECT_EQ(ohjain<QLabel>(w, u"StaticText2"_s)->text(), u"Kopioidaan tapahtumat kalenteriin.\nKestää hetken..."_s);
    EXPECT_TRUE(ohjain<QProgressBar>(w, u"ProgressBar1"_s)->isVisible());
    EXPECT_FALSE(ohjain<QPushButton>(w, u"PainikeSiirra0"_s)->isVisible());
    EXPECT_EQ(store.otsikko, u"Orvelia kalenteri"_s);
    // 9 January's message and two events, 10 January's event.
    ASSERT_EQ(store.viimeiset.size(), 4);
    // Traced from the record 09:00†Kokous A†1†0†15†PT1H: the key and the start time give
    // 20240109T090000, and the 15 becomes a reminder a quarter of an hour before. Item 0 is the
    // day's message.
    EXPECT_TRUE(store.viimeiset[1].contains("SUMMARY:Kokous A"));
    EXPECT_TRUE(store.viimeiset[1].contains("DTSTART;TZID=Europe/Helsinki:20240109T090000"));
    EXPECT_TRUE(store.viimeiset[1].contains("TRIGGER:-PT15M"));

    odota();
    EXPECT_FALSE(w);
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(EtsiPaivittaisSiirto, ASecondRunAddsNothing)
{
    app.iCal_siirra_paivittaistapahtumat = true;
    app.iCal_siirra_juhlapaivat = true;
    app.iCal_siirra_viikkonumerot = true;
    siirtoikkuna()->AloitaSiirto_iCaliin();
    odota();
    const QSet<QString> ensimmaiset = store.uidit;
    // The set drops repeats, so equal sizes mean that no two items of one transfer share an
    // identifier.
    EXPECT_EQ(ensimmaiset.size(), store.viimeiset.size());
    siirtoikkuna()->AloitaSiirto_iCaliin();
    odota();
    EXPECT_EQ(store.kirjoituksia, 2);
    // Identifiers must come out the same from a new window; otherwise the calendar would gain a
    // second copy of each item.
    EXPECT_EQ(store.uidit, ensimmaiset);
}

TEST_F(EtsiPaivittaisSiirto, AFailedWriteIsToldInFinnishNeverAsSuccess)
{
    app.iCal_siirra_viikkonumerot = true;
    struct Case {
        const char *name;
        kalenteri::Failure virhe;
        QString viesti;
    };
    const Case cases[] = {
        {"the calendar of the title switched off",
            kalenteri::Failure::Disabled,
            u"Tapahtumia ei siirretty: kalenteri ”Orvelia kalenteri” on poistettu käytöstä. Ota se käyttöön Kalenteri-ohjelmassa ja kokeile uudelleen."_s},
        {"no calendar of the title and nothing to make one for",
            kalenteri::Failure::NoCalendar,
            u"Tapahtumia ei siirretty: kalenteria ”Orvelia kalenteri” ei löytynyt, eikä siirrettäviä tapahtumia ollut."_s},
        {"an item the calendar does not take, named by its title",
            kalenteri::Failure::InvalidEvent,
            u"Tapahtumia ei siirretty: tapahtuma ”Viikko 1” ei kelpaa kalenteriin ”Orvelia kalenteri”."_s},
        {"no service", kalenteri::Failure::NoService, u"Tapahtumia ei siirretty: työpöydän kalenteripalveluun ei saatu yhteyttä."_s},
        {"a store error", kalenteri::Failure::StoreError, u"Tapahtumien siirto kalenteriin ”Orvelia kalenteri” epäonnistui. Disk full"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window starts, as the handler reads it during the write.
        store.virhe = c.virhe;
        viestit.clear();
        QPointer<EtsiPaivittaisTapahtumaIkkuna> w = siirtoikkuna();
        w->AloitaSiirto_iCaliin();
        odota();
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].text, c.viesti);
        // The window closes after a failure too, once the message has been given.
        EXPECT_FALSE(w);

        // The automatic transfer says it through a notification instead.
        viestit.clear();
        QPointer<EtsiPaivittaisTapahtumaIkkuna> a = siirtoikkuna(true);
        // Connected before the transfer begins. The spy keeps the recorded text after the window
        // that sent it has been deleted.
        QSignalSpy ilmoitus(a.data(), &EtsiPaivittaisTapahtumaIkkuna::siirtoEpaonnistui);
        a->AloitaSiirto_iCaliin();
        odota();
        EXPECT_TRUE(viestit.isEmpty());
        ASSERT_EQ(ilmoitus.size(), 1);
        EXPECT_EQ(ilmoitus[0][0].toString(), c.viesti);
    }
}

// Each transfer of week numbers checks the desktop's short date once, before it numbers the
// weeks: "Ops" when it is not the program's D.M.YYYY, and the transfer goes on.
TEST_F(EtsiPaivittaisSiirto, AWeekTransferSaysOpsOnceForAShortDateOfAnotherForm)
{
    struct Case {
        const char *name;
        QLocale kieli;
        bool viikot;
        QStringList viestit;
    };
    const Case cases[] = {
        {"a Finnish desktop", QLocale(QLocale::Finnish, QLocale::Finland), true, {}},
        {"an American desktop", QLocale(QLocale::English, QLocale::UnitedStates), true, {u"Ops"_s}},
        {"no week numbers chosen", QLocale(QLocale::English, QLocale::UnitedStates), false, {}},
    };
    // A copy of the default locale from before the loop, to be put back after each case.
    const QLocale ennen;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QLocale::setDefault(c.kieli);
        app.iCal_siirra_viikkonumerot = c.viikot;
        app.iCal_siirra_juhlapaivat = true;
        viestit.clear();
        const int kirjoituksia = store.kirjoituksia;
        siirtoikkuna()->AloitaSiirto_iCaliin();
        odota();
        // Restored before the checks, so a failure cannot leave a foreign locale to the tests that
        // follow.
        QLocale::setDefault(ennen);
        QStringList nahdyt;
        for (const platform::dialogs::Message &m : std::as_const(viestit)) {
            nahdyt << m.text;
        }
        EXPECT_EQ(nahdyt, c.viestit);
        // The notice must not stop the transfer: one more write takes place in each case, with or
        // without it.
        EXPECT_EQ(store.kirjoituksia, kirjoituksia + 1);
    }
}

TEST_F(EtsiPaivittaisSiirto, NothingChosenOffersTheSettingsAndWritesNothing)
{
    // No choice is switched on in app, so both answers start from nothing to transfer. They differ
    // in the settings request alone; the window closes either way.
    for (const auto answer : {platform::dialogs::Button::Action, platform::dialogs::Button::Cancel}) {
        vastaus = answer;
        viestit.clear();
        QPointer<EtsiPaivittaisTapahtumaIkkuna> w = siirtoikkuna();
        QSignalSpy asetukset(w.data(), &EtsiPaivittaisTapahtumaIkkuna::asetuksetPyydetty);
        ohjain<QPushButton>(w, u"PainikeSiirra0"_s)->click();
        ASSERT_EQ(viestit.size(), 1);
        EXPECT_EQ(viestit[0].text, u"Mitään ei siirretä, koska asetuksissa ei ole valittu mitään siirrettäväksi."_s);
        EXPECT_EQ(viestit[0].explanation, u"Haluatko siirtyä muuttamaan asetuksia?"_s);
        EXPECT_EQ(viestit[0].actionCaption, u"Siirry asetuksiin"_s);
        EXPECT_EQ(viestit[0].icon, platform::dialogs::Icon::Caution);
        odota();
        EXPECT_FALSE(w);
        EXPECT_EQ(asetukset.size(), answer == platform::dialogs::Button::Action ? 1 : 0);
        if (!asetukset.isEmpty()) {
            EXPECT_EQ(asetukset[0][0].toInt(), 6); // the transfer's own page
        }
    }
    EXPECT_EQ(store.kirjoituksia, 0);
}

TEST_F(EtsiPaivittaisSiirto, CancelAndEscapeCloseThePageUnwritten)
{
    // Something is chosen, so a button that did start the transfer would write and break the zero
    // count at the end.
    app.iCal_siirra_viikkonumerot = true;
    QPointer<EtsiPaivittaisTapahtumaIkkuna> w = siirtoikkuna();
    ohjain<QPushButton>(w, u"PainikeSiirra1"_s)->click();
    odota();
    EXPECT_FALSE(w);

    w = siirtoikkuna();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the window itself, so the outcome does not depend on which control has the focus.
    QApplication::sendEvent(w.data(), &esc);
    odota();
    EXPECT_FALSE(w);
    EXPECT_EQ(store.kirjoituksia, 0);

    // The automatic transfer's page has no buttons to press.
    w = siirtoikkuna(true);
    EXPECT_FALSE(ohjain<QPushButton>(w, u"PainikeSiirra0"_s)->isVisible());
    EXPECT_FALSE(ohjain<QPushButton>(w, u"PainikeSiirra1"_s)->isVisible());
}

// A transfer window keeps 455 by 140: the user can neither resize nor maximise it, while a search
// window stays resizable.
TEST_F(EtsiPaivittaisSiirto, ATransferWindowCannotBeResizedASearchWindowCan)
{
    auto *haku = avaa(QString());
    EXPECT_NE(haku->minimumSize(), haku->maximumSize());
    // As the Edit menu opens it: the transfer page first, then shown.
    auto *w = new EtsiPaivittaisTapahtumaIkkuna(app);
    // Here the page is chosen before the window is shown, the reverse of siirtoikkuna(), so the
    // fixed size has to hold from the first showing.
    w->naytaSiirtosivu(u"Kopioidaanko?"_s, 1, false);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->content()->size(), QSize(455, 140));
    // Equal minimum and maximum are what make the size fixed. They are compared with the window's
    // own size, since the 455 by 140 belongs to the content.
    EXPECT_EQ(w->minimumSize(), w->size());
    EXPECT_EQ(w->maximumSize(), w->size());
    EXPECT_EQ(testing_support::titleButtons(w), (QStringList {u"close"_s, u"minimise"_s}));
    const QSize koko = w->size();
    // Even a resize from code must be held back by those limits.
    w->resize(900, 600);
    EXPECT_EQ(w->size(), koko);
}

TEST_F(EtsiPaivittaisSiirto, OneEventGoesIntoTheCalendarOrItsFailureIsTold)
{
    EtsiPaivittaisTapahtumaIkkuna *w = avaa(QString());
    // Works from an ordinary window without the transfer page, yet writes into a calendar of the
    // same title and through the same store.
    w->kalenteriTapahtumanSyottoASMBS(u"Hammaslääkäri"_s, u"Tarkastus"_s, u"16.12.2026 09:30"_s, u"16.12.2026 10:45"_s, 1, -15);
    odota();
    ASSERT_EQ(store.viimeiset.size(), 1);
    EXPECT_EQ(store.otsikko, u"Orvelia kalenteri"_s);
    EXPECT_TRUE(store.viimeiset[0].contains("SUMMARY:Hammaslääkäri"));
    EXPECT_TRUE(store.viimeiset[0].contains("ACTION:DISPLAY"));
    EXPECT_TRUE(viestit.isEmpty());

    // The second event meets a failing store; the first one left no message, so the single message
    // below belongs to this write.
    store.virhe = kalenteri::Failure::NoService;
    w->kalenteriTapahtumanSyottoASMBS(u"Toinen"_s, QString(), u"16.12.2026 09:30"_s, u"16.12.2026 10:45"_s, 0, 0);
    odota();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_EQ(viestit[0].text, u"Tapahtumia ei siirretty: työpöydän kalenteripalveluun ei saatu yhteyttä."_s);
}
