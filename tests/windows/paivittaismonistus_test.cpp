#include "windows/paivittaismonistus.h"

#include "common/fieldclick.h"
#include "common/listcolumns.h"
#include "common/messages.h"
#include "common/printers.h"
#include "common/tabroute.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "platform/clock.h"
#include "platform/columnwidths.h"
#include "platform/folders.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "text/catalog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

const QString P = u"\u00B6"_s;
const QString E = u"\u2021"_s;

QString entry(const QString &start, const QString &text, const QString &duration, const QString &reminder = u"0"_s)
{
    return QStringList {start, text, reminder, u"0"_s, u"5"_s, duration, u"3f2a1c9e-0000-4000-8000-000000000001|&h00FF00"_s, QString()}.join(u"\u2020"_s);
}

QString storeFile()
{
    return platform::textfile::read(platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi())).value_or(u"<no file>"_s);
}

// Today is Wednesday 16 December 2026; the event to copy is on Monday 14 December at 10:00.
class PaivittaisMonistus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::clock::setNow([] {
            return QDateTime(QDate(2026, 12, 16), QTime(12, 0));
        });
    }
    void TearDown() override
    {
        if (w) {
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clock::setNow({});
    }

    paivittaisMonistus *open(const QString &start = u"14.12.2026"_s, const QString &event = entry(u"10:00"_s, u"Kopio"_s, u"PT1H"_s))
    {
        w = paivittaisMonistus::avaa(app);
        w->maaritaAlkupaiva(start);
        w->asetaMonistettavaMerkinta(event);
        w->show();
        return w;
    }

    template<class T>
    T *control(const QString &name) const
    {
        T *c = w->findChild<T *>(name);
        EXPECT_NE(c, nullptr) << name.toStdString();
        return c;
    }
    QPushButton *button(const QString &name) const
    {
        return control<QPushButton>(name);
    }
    QTreeWidget *list() const
    {
        return control<QTreeWidget>(u"konfliktilista"_s);
    }

    void choosePage(int page)
    {
        control<QComboBox>(u"PopupMenu1"_s)->setCurrentIndex(page);
    }
    void type(const QString &name, const QString &text)
    {
        QLineEdit *field = control<QLineEdit>(name);
        field->selectAll();
        QTest::keyClicks(field, text);
    }
    // Every week on page 1 (or every month on page 3), the given number of times.
    void times(int page, const QString &count)
    {
        control<QComboBox>(u"PopSaakkaKertaa%1"_s.arg(page))->setCurrentIndex(1);
        type(u"kenttaKERTAA%1"_s.arg(page), count);
    }
    void duplicate()
    {
        QTest::mouseClick(button(u"Painike0"_s), Qt::LeftButton);
    }

    App app;
    QPointer<paivittaisMonistus> w;
};

} // namespace

TEST_F(PaivittaisMonistus, AFreshWindowShowsTheEventAndPageZero)
{
    open();
    EXPECT_EQ(w->height(), 110);
    EXPECT_FALSE(button(u"Painike0"_s)->isEnabled());
    EXPECT_EQ(control<QLabel>(u"moniteksti0"_s)->text(), u"14.12.2026"_s);
    EXPECT_EQ(control<QLabel>(u"moniteksti1"_s)->text(), u"10:00   Kopio"_s);
    for (int p = 0; p < 5; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(control<QLineEdit>(u"kenttaPV%1"_s.arg(p))->text(), u"16"_s);
        EXPECT_EQ(control<QLineEdit>(u"kenttaKK%1"_s.arg(p))->text(), u"12"_s);
        EXPECT_EQ(control<QLineEdit>(u"kenttaVVVV%1"_s.arg(p))->text(), u"2027"_s);
        EXPECT_EQ(control<QLineEdit>(u"kenttaKERTAA%1"_s.arg(p))->text(), u"2"_s);
    }
    EXPECT_FALSE(control<QWidget>(u"paivakangas0"_s)->isVisible()) << "page 0 shows no control";
}

TEST_F(PaivittaisMonistus, HeightsFollowThePageAndTheDayRule)
{
    open();
    struct Case {
        const char *name;
        int page;
        int rule;
        int height;
        bool duplicate;
    };
    const QList<Case> cases = {
        {"weekly", 1, 0, 165, true},
        {"weekly schedule", 2, 0, 205, true},
        {"monthly", 3, 0, 165, true},
        {"monthly schedule, chosen days", 4, 0, 290, true},
        {"monthly schedule, last day", 4, 6, 205, true},
        {"monthly schedule, second weekday", 4, 2, 205, true},
        {"monthly schedule, back to chosen days", 4, 0, 290, true},
        {"choose again", 0, 0, 110, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choosePage(c.page);
        control<QComboBox>(u"PopKuukaudenpaiva"_s)->setCurrentIndex(c.rule);
        EXPECT_EQ(w->height(), c.height);
        EXPECT_EQ(button(u"Painike0"_s)->isEnabled(), c.duplicate);
        EXPECT_EQ(button(u"Painike0"_s)->y(), c.height - 35);
    }
    EXPECT_FALSE(control<QWidget>(u"PopSkippaus2"_s)->isVisibleTo(w)) << "the weekly schedule has no interval";
}

TEST_F(PaivittaisMonistus, TimesShowsTheTotalOnItsOwnPageOnly)
{
    open();
    choosePage(1);
    control<QComboBox>(u"PopSaakkaKertaa1"_s)->setCurrentIndex(1);
    EXPECT_EQ(control<QLabel>(u"Ohjeteksti1"_s)->text(), u"yhteensä"_s);
    EXPECT_TRUE(control<QLabel>(u"Ohjeteksti1"_s)->isVisibleTo(w));
    EXPECT_TRUE(control<QLineEdit>(u"kenttaKERTAA1"_s)->isVisibleTo(w));
    EXPECT_FALSE(control<QWidget>(u"paivakangas1"_s)->isVisibleTo(w));
    choosePage(3);
    EXPECT_TRUE(control<QWidget>(u"paivakangas3"_s)->isVisible());
    EXPECT_FALSE(control<QLabel>(u"Ohjeteksti3"_s)->isVisibleTo(w));
    EXPECT_FALSE(control<QLineEdit>(u"kenttaKERTAA3"_s)->isVisibleTo(w));
}

TEST_F(PaivittaisMonistus, EscapeCancelsWithoutWriting)
{
    open();
    QSignalSpy refresh(w.data(), &paivittaisMonistus::kalenteritPaivitettava);
    choosePage(1);
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(storeFile(), u"<no file>"_s);
}

TEST_F(PaivittaisMonistus, TheCloseBoxNeitherWritesNorRefreshes)
{
    open();
    QSignalSpy refresh(w.data(), &paivittaisMonistus::kalenteritPaivitettava);
    choosePage(1);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(refresh.count(), 0);
    EXPECT_EQ(storeFile(), u"<no file>"_s);
    EXPECT_NE(paivittaisMonistus::avaa(app), nullptr) << "a new request makes a new window";
    w = paivittaisMonistus::avoin();
    EXPECT_EQ(w->height(), 110);
}

TEST_F(PaivittaisMonistus, DuplicateWritesTheCopiesAndCloses)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261214"_s + P + P + entry(u"10:00"_s, u"Kopio"_s, u"PT1H"_s));
    open();
    QSignalSpy refresh(w.data(), &paivittaisMonistus::kalenteritPaivitettava);
    choosePage(1);
    times(1, u"3"_s);
    duplicate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(refresh.count(), 1);
    const QStringList lines = storeFile().split(u'\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1].startsWith(u"20261221"_s + P + P + u"10:00\u2020Kopio\u2020"_s));
    EXPECT_TRUE(lines[2].startsWith(u"20261228"_s + P + P + u"10:00\u2020Kopio\u2020"_s));
    EXPECT_TRUE(lines[2].endsWith(u"|&h00FF00\u2020"_s)) << "the colour is kept";
    EXPECT_NE(lines[1].section(u'\u2020', 6, 6), lines[2].section(u'\u2020', 6, 6)) << "each copy has its own identifier";
}

// A click into a date or count field selects its text as Tab does: the digits typed replace it,
// also where the field was full.
TEST_F(PaivittaisMonistus, AClickedNumberFieldTakesTheDigitsTyped)
{
    open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    control<QComboBox>(u"PopSaakkaKertaa3"_s)->setCurrentIndex(1);
    struct Case {
        const char *name;
        int page;
        QString field;
        QString shown;
        QString typed;
    };
    const Case cases[] = {
        {"day", 1, u"kenttaPV1"_s, u"16"_s, u"31"_s},
        {"month", 1, u"kenttaKK1"_s, u"12"_s, u"3"_s},
        {"year", 1, u"kenttaVVVV1"_s, u"2027"_s, u"2028"_s},
        {"count", 3, u"kenttaKERTAA3"_s, u"100"_s, u"12"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choosePage(c.page);
        QLineEdit *field = control<QLineEdit>(c.field);
        field->setText(c.shown);
        testing_support::clickAtTheEnd(field);
        EXPECT_EQ(field->selectedText(), c.shown);
        QTest::keyClicks(field, c.typed);
        EXPECT_EQ(field->text(), c.typed);
    }
}

TEST_F(PaivittaisMonistus, UnreadableUntilDateOrNoStartDateCopiesNothing)
{
    testing_support::Messages messages;
    open();
    choosePage(1);
    control<QLineEdit>(u"kenttaPV1"_s)->setText(u"1.2"_s);
    duplicate();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(messages.texts, QStringList({u"Kirjoittamasi päivämäärä ei ollut toimiva."_s}));
    EXPECT_EQ(control<QLineEdit>(u"kenttaPV1"_s)->text(), u"1.2"_s) << "the window keeps its fields";
    EXPECT_EQ(storeFile(), u"<no file>"_s);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    messages.texts.clear();
    open(u"ei päivä"_s);
    EXPECT_EQ(control<QLabel>(u"moniteksti0"_s)->text(), QString());
    choosePage(1);
    duplicate();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(messages.texts, QStringList({text::t(u"globaalitTermit.Monistettavan_paiva_puuttuu")}));
    EXPECT_EQ(storeFile(), u"<no file>"_s);
}

namespace
{

// 21 December holds events at 09:30 and 10:30: a 10:00 copy overlaps both. 28 December holds one
// at 10:30: one overlap. 4 January is free.
const QString conflictStore = u"20261221"_s + P + P + entry(u"09:30"_s, u"Aamu"_s, u"PT1H"_s) + E + entry(u"10:30"_s, u"Palaveri"_s, u"PT1H"_s)
    + u"\n20261228"_s + P + P + entry(u"10:30"_s, u"Toinen"_s, u"PT1H"_s);

} // namespace

// The window opens with the pattern to choose, and Tab goes on through the shown page's fields in
// their order, the conflict check and the two buttons; the conflict list and its buttons are
// stops only while they show.
TEST_F(PaivittaisMonistus, TabGoesThroughTheWindowInItsOrder)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(QApplication::focusWidget(), control<QComboBox>(u"PopupMenu1"_s));
    const QStringList sivu = {u"PopupMenu1"_s, u"kenttaPV%1"_s, u"kenttaKK%1"_s, u"kenttaVVVV%1"_s, u"PopSaakkaKertaa%1"_s, u"PopSkippaus%1"_s};
    const QStringList napit = {u"Painike0"_s, u"Painike1"_s, u"PopupMenu1"_s};
    struct Case {
        const char *name;
        int page;
        bool conflicts; // after a run that met some
        QStringList order;
    };
    const Case cases[] = {
        {"weekly", 1, false, sivu + QStringList {u"CBtarkistaKonfliktit"_s} + napit},
        {"monthly schedule", 4, false, sivu + QStringList {u"PopKuukaudenpaiva"_s, u"CBtarkistaKonfliktit"_s} + napit},
        // Three times: the count in place of the end date; the dimmed Duplicate is passed over.
        {"conflicts shown",
            1,
            true,
            {u"PopupMenu1"_s,
                u"PopSaakkaKertaa%1"_s,
                u"kenttaKERTAA%1"_s,
                u"PopSkippaus%1"_s,
                u"CBtarkistaKonfliktit"_s,
                u"konfliktilista"_s,
                u"KonfliktinRatkaisupainike0"_s,
                u"KonfliktinRatkaisupainike1"_s,
                u"KonfliktinRatkaisupainike2"_s,
                u"Painike1"_s,
                u"PopupMenu1"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        choosePage(c.page);
        if (c.conflicts) {
            times(c.page, u"3"_s);
            duplicate();
            ASSERT_TRUE(list()->isVisible());
        }
        QStringList expected;
        for (const QString &name : c.order.mid(1)) {
            expected.append(name.contains(u'%') ? name.arg(c.page) : name);
        }
        EXPECT_EQ(testing_support::tabRoute(w, control<QComboBox>(u"PopupMenu1"_s), int(expected.size())), expected);
    }
}

TEST_F(PaivittaisMonistus, ConflictHeights)
{
    struct Case {
        const char *name;
        int page;
        int rule;
        int height;
    };
    const QList<Case> cases = {
        {"weekly", 1, 0, 325},
        {"weekly schedule", 2, 0, 365},
        {"monthly schedule, chosen days", 4, 0, 450},
        {"monthly schedule, third Monday", 4, 3, 365},
    };
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open();
        choosePage(c.page);
        control<QComboBox>(u"PopKuukaudenpaiva"_s)->setCurrentIndex(c.rule);
        control<QComboBox>(u"PopSaakkaKertaa%1"_s.arg(c.page))->setCurrentIndex(1);
        type(u"kenttaKERTAA%1"_s.arg(c.page), u"2"_s);
        // Monday 21 December in every pattern: the 21st, the third Monday, a Monday.
        button(u"ViikonpaivaTogle2"_s)->setChecked(true);
        button(u"KuukaudenpaivaTogle21"_s)->setChecked(true);
        button(u"KuuViikonpaivaTogle2"_s)->setChecked(true);
        duplicate();
        ASSERT_FALSE(w.isNull());
        EXPECT_EQ(w->height(), c.height);
        EXPECT_TRUE(control<QLabel>(u"konfliktiOtsikkoTeksti"_s)->isVisible());
        EXPECT_FALSE(button(u"Painike0"_s)->isEnabled());
        EXPECT_EQ(list()->y(), c.height - 160 + 21);
        EXPECT_EQ(button(u"KonfliktinRatkaisupainike0"_s)->y(), c.height - 35);
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_EQ(storeFile().split(u'\n').size(), 2) << "nothing written while the conflicts are shown";
}

// The five shown columns share the list's inner width 3 : 2 : 7 : 2 : 7 with the scroll bar and
// without it; a column the user widens keeps its width, and the others share what it leaves.
TEST_F(PaivittaisMonistus, TheConflictColumnsShareTheListsInnerWidth)
{
    QStringList viikot;
    for (QDate paiva(2026, 12, 21); paiva < QDate(2027, 3, 1); paiva = paiva.addDays(7)) {
        viikot << paiva.toString(u"yyyyMMdd"_s) + P + P + entry(u"10:30"_s, u"Viikkopalaveri"_s, u"PT1H"_s);
    }
    struct Case {
        const char *name;
        QString store;
        QString copies;
        bool scrollBar;
    };
    const Case cases[] = {
        {"three conflicts", conflictStore, u"4"_s, false},
        {"a conflict every week", viikot.join(u'\n'), u"10"_s, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(c.store);
        open();
        choosePage(1);
        times(1, c.copies);
        duplicate();
        ASSERT_FALSE(w.isNull());
        QTreeWidget *l = list();
        testing_support::waitFor([&] {
            return l->verticalScrollBar()->isVisible() == c.scrollBar;
        });
        ASSERT_EQ(l->verticalScrollBar()->isVisible(), c.scrollBar);
        EXPECT_EQ(testing_support::columnFitFault(*l), QString());
        EXPECT_EQ(l->columnWidth(1) + l->columnWidth(2) + l->columnWidth(3) + l->columnWidth(4) + l->columnWidth(5), l->viewport()->width());
        const QList<int> osuudet = platform::columnWidths(u"0,3*,2*,7*,2*,7*", 6, l->viewport()->width());
        for (int sarake = 1; sarake < 6; ++sarake) {
            EXPECT_EQ(l->columnWidth(sarake), osuudet[sarake]) << sarake;
        }

        l->header()->resizeSection(3, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(l->columnWidth(3), 200);
        EXPECT_EQ(testing_support::columnFitFault(*l), QString()) << "after the user widened the event";
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PaivittaisMonistus, SavingAllButTheSelectedLeavesOutThatCopyOnly)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    open();
    choosePage(1);
    times(1, u"4"_s);
    duplicate();
    ASSERT_FALSE(w.isNull());
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    EXPECT_EQ(list()->topLevelItem(0)->text(0), u"0"_s);
    EXPECT_EQ(list()->topLevelItem(1)->text(0), u"0"_s) << "two rows of the one copy";
    EXPECT_EQ(list()->topLevelItem(2)->text(0), u"1"_s);
    EXPECT_EQ(QStringList({list()->topLevelItem(1)->text(1),
                  list()->topLevelItem(1)->text(2),
                  list()->topLevelItem(1)->text(3),
                  list()->topLevelItem(1)->text(4),
                  list()->topLevelItem(1)->text(5)}),
        QStringList({u"21.12.2026"_s, u"10:00"_s, u"Kopio"_s, u"10:30"_s, u"Palaveri"_s}));
    EXPECT_TRUE(list()->isColumnHidden(0));

    list()->topLevelItem(1)->setSelected(true);
    QSignalSpy refresh(w.data(), &paivittaisMonistus::kalenteritPaivitettava);
    QTest::mouseClick(button(u"KonfliktinRatkaisupainike1"_s), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(refresh.count(), 1) << "the calendars follow the written copies";
    const QString written = storeFile();
    EXPECT_FALSE(written.section(u'\n', 0, 0).contains(u"Kopio"_s)) << "the 21st keeps its own events only";
    EXPECT_TRUE(written.section(u'\n', 1, 1).contains(u"Kopio"_s));
    EXPECT_TRUE(written.section(u'\n', 2, 2).startsWith(u"20270104"_s + P + P + u"10:00\u2020Kopio"_s));
}

TEST_F(PaivittaisMonistus, SavingNothingKeepsTheWindowAndItsFields)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    const QString before = storeFile();
    open();
    choosePage(1);
    times(1, u"4"_s);
    duplicate();
    ASSERT_EQ(w->height(), 325);
    QTest::mouseClick(button(u"KonfliktinRatkaisupainike2"_s), Qt::LeftButton);
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->height(), 165);
    EXPECT_TRUE(button(u"Painike0"_s)->isEnabled());
    EXPECT_EQ(list()->topLevelItemCount(), 0);
    EXPECT_TRUE(w->ptlk_paivatapahtumat().isEmpty());
    EXPECT_EQ(control<QLineEdit>(u"kenttaKERTAA1"_s)->text(), u"4"_s);
    EXPECT_EQ(storeFile(), before);
}

TEST_F(PaivittaisMonistus, AHeadingClickDoesNotSort)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    open();
    choosePage(1);
    times(1, u"4"_s);
    duplicate();
    ASSERT_EQ(list()->topLevelItemCount(), 3);
    QHeaderView *header = list()->header();
    const QStringList before = {list()->topLevelItem(0)->text(3), list()->topLevelItem(1)->text(3), list()->topLevelItem(2)->text(3)};
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(QStringList({list()->topLevelItem(0)->text(3), list()->topLevelItem(1)->text(3), list()->topLevelItem(2)->text(3)}), before);
    EXPECT_FALSE(header->isSortIndicatorShown());
}

TEST_F(PaivittaisMonistus, CopiesGoToTheStoreAsItStandsWhenWritten)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    open();
    choosePage(1);
    times(1, u"4"_s);
    duplicate();
    ASSERT_EQ(w->ptlk_paivatapahtumat().size(), 3);
    // While the list is shown: a record for an earlier date and an event on a target date.
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20261201"_s + P + u"uusi"_s + P + u"\n20261228"_s + P + P + entry(u"15:00"_s, u"Uusi"_s, u"PT1H"_s));
    QTest::mouseClick(button(u"KonfliktinRatkaisupainike0"_s), Qt::LeftButton);
    const QStringList lines = storeFile().split(u'\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], u"20261201"_s + P + u"uusi"_s + P);
    EXPECT_EQ(lines[1].section(E, 1, 1).section(u'\u2020', 0, 1), u"10:00\u2020Kopio"_s);
    EXPECT_EQ(lines[2].section(P, 2).split(E).size(), 3) << "the copy joins the new event";
    EXPECT_TRUE(lines[2].contains(u"15:00\u2020Uusi"_s));
    EXPECT_TRUE(lines[3].startsWith(u"20270104"_s));
}

TEST_F(PaivittaisMonistus, RendersTheMonthlyPageWithItsConflicts)
{
    app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(conflictStore);
    open();
    choosePage(4);
    button(u"KuukaudenpaivaTogle21"_s)->setChecked(true);
    button(u"KuukaudenpaivaTogle28"_s)->setChecked(true);
    times(4, u"3"_s);
    duplicate();
    ASSERT_EQ(w->height(), 450);
    const QImage kuva = w->grab().toImage();
    EXPECT_EQ(kuva.height(), 450 * kuva.devicePixelRatio());
    ASSERT_TRUE(kuva.save(testing_support::outputDir() + u"/paivittaismonistus-kuukausi.png"_s));
}
