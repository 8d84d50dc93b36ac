/*
 * Drives the name day and weekday search window through its child widgets and checks what they
 * show afterwards. Small name tables are built in memory, a window is opened on them at a fixed
 * clock time, a search or a choice is made, and fields, rows, sizes, signals and painted pixels
 * are compared with expected values. The fixture holds the clock and the App that the windows use,
 * and it deletes windows still open after each test. Child widgets are found by object name, so
 * renaming one in the window breaks the tests that look it up. Message boxes are answered by
 * handlers that the tests install.
 */
#include "windows/etsinimipaiva.h"

#include "almanac/nimipaivatiedot.h"
#include "common/listcolumns.h"
#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/wait.h"
#include "platform/dialogs.h"
#include "state/app.h"
#include "ui/littlearrows.h"
#include "ui/menubar12.h"
#include "windows/vuosiympyraluokka.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

using namespace Qt::StringLiterals;
using namespace nimipaivatiedot;

namespace
{

// Builds the text of one month's records. The bar stands for a tab to keep the rows readable:
// "0105|Aino||" becomes 0105, a tab, Aino and two more tabs. Rows are joined by rivinvaihto with
// none after the last, so a single row holds no separator.
QString records(std::initializer_list<QStringView> rows)
{
    QStringList l;
    for (QStringView r : rows) {
        l << r.toString().replace(u'|', u'\t');
    }
    return l.join(rivinvaihto);
}

// Johannes has Orthodox name days on 7 January, 24 June and 30 August, Aino one Finnish one, Bo
// one Swedish one.
std::unique_ptr<Nimipaivataulut> ortodoksinen()
{
    auto t = std::make_unique<Nimipaivataulut>();
    taytaVektori(*t, 1, Suomi, records({u"0105|Aino||"}));
    taytaVektori(*t, 6, Suomi, records({u"0624|Johannes||"}));
    taytaVektori(*t, 1, Ruotsi, records({u"0107|Bo||"}));
    taytaVektori(*t, 1, Orto, records({u"0107|Johannes|9999|2000|"}));
    taytaVektori(*t, 6, Orto, records({u"0624|Johannes|9999|2000|"}));
    taytaVektori(*t, 8, Orto, records({u"0830|Johannes|9999|2000|"}));
    return t;
}

// Orthodox names for the year circle: Johannes on 7 January, 24 June and 30 August; Sofia on
// 5 January and 26 December; Kasimir on 29 February and 4 March; Pavel on 29 June only.
std::unique_ptr<Nimipaivataulut> ympyranNimet()
{
    auto t = ortodoksinen();
    taytaVektori(*t, 1, Orto, records({u"0105|Sofia|9999|2000|", u"0107|Johannes|9999|2000|"}));
    taytaVektori(*t, 12, Orto, records({u"1226|Sofia|9999|2000|"}));
    taytaVektori(*t, 2, Orto, records({u"0229|Kasimir|9999|2000|"}));
    taytaVektori(*t, 3, Orto, records({u"0304|Kasimir|9999|2000|"}));
    taytaVektori(*t, 6, Orto, records({u"0624|Johannes|9999|2000|", u"0629|Pavel|9999|2000|"}));
    return t;
}

// Common ground for the window tests. TearDown runs while the members still exist, so windows are
// deleted before the App they were built with.
class EtsiNimiPaivaIkkuna : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Handlers set by the tests capture local variables by reference, and those are gone once
        // the test body has returned. Clearing the handler keeps a later message from calling into
        // them.
        platform::dialogs::setHandler({});
        // The list is copied first, so the loop does not walk a collection that may change as
        // windows are destroyed.
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    // Opens a window on the given tables, on the weekday page if asked, which is chosen before the
    // window is shown. The caller may delete the window itself; otherwise TearDown does, provided
    // it is still among the open ones.
    EtsiNimiPaiva *avaa(const Nimipaivataulut &taulut, bool viikonpaiva = false)
    {
        auto *w = new EtsiNimiPaiva(app, taulut);
        if (viikonpaiva) {
            w->viikonpaivaSivuksi();
        }
        w->show();
        return w;
    }
    template<class T>
    static T *osa(EtsiNimiPaiva *w, const char *nimi)
    {
        // Gives null when no child has both this name and this type. Most callers use the result
        // at once, so a misspelt name crashes the test instead of failing it.
        return w->findChild<T *>(QString::fromLatin1(nimi));
    }
    static QString teksti(EtsiNimiPaiva *w, const char *nimi)
    {
        // A line edit is tried first and a label second, which lets tests read either kind by
        // name. Any other name ends in a null label.
        if (auto *kentta = osa<QLineEdit>(w, nimi)) {
            return kentta->text();
        }
        return osa<QLabel>(w, nimi)->text();
    }
    // Typed into the name field and searched with Return, as a user does.
    static void kirjoitaJaHae(EtsiNimiPaiva *w, const QString &nimi)
    {
        auto *kentta = osa<QLineEdit>(w, "EditField1");
        kentta->setFocus();
        kentta->selectAll();
        QTest::keyClicks(kentta, nimi);
        QTest::keyClick(kentta, Qt::Key_Return);
    }
    // Sets the text and starts the search directly, without focus or key events; kirjoitaJaHae is
    // the one that goes through the keyboard. A rajaus of 0 is the ordinary search, while the
    // tests pass 3 for the Orthodox list alone.
    static void hae(EtsiNimiPaiva *w, const QString &nimi, int rajaus = 0)
    {
        osa<QLineEdit>(w, "EditField1")->setText(nimi);
        w->haeNimiPaiva(rajaus);
    }
    // Finds a row by its first two columns. After a search by name the second column holds the
    // list, and the date alone would not do, since Johannes has both a Finnish and an Orthodox row
    // on 24.06. After a star search the second column holds the name and the third the list, so
    // this lookup suits name searches only.
    static QTreeWidgetItem *rivi(EtsiNimiPaiva *w, const QString &paiva, const QString &lista)
    {
        auto *l = osa<QTreeWidget>(w, "ListBox1");
        for (int i = 0; i < l->topLevelItemCount(); ++i) {
            if (l->topLevelItem(i)->text(0) == paiva && l->topLevelItem(i)->text(1) == lista) {
                return l->topLevelItem(i);
            }
        }
        return nullptr;
    }

    // Opens a control's context menu, notes its items and chooses the one of that index (none: -1).
    static QStringList valikosta(QWidget *ohjain, QPoint kohta, qsizetype valinta)
    {
        QStringList kohdat;
        // Queued before the signal is emitted, because an open menu runs its own event loop and
        // the emit below does not return until it closes. The timer fires inside that loop, while
        // the menu is the active popup. Capturing by reference works because the menu closes
        // before this method returns.
        QTimer::singleShot(0, [&] {
            auto *valikko = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            // A failed assertion here leaves only the lambda, not the test; the caller then gets
            // an empty list.
            ASSERT_NE(valikko, nullptr);
            for (const QAction *a : valikko->actions()) {
                kohdat << shownMenuText(a->text());
            }
            // value() gives null for an index outside the list, so -1 only reads the items.
            if (QAction *a = valikko->actions().value(valinta)) {
                a->trigger();
            }
            // Ends the menu's event loop also when nothing was triggered; without it the test
            // would hang.
            valikko->hide();
        });
        Q_EMIT ohjain->customContextMenuRequested(kohta);
        return kohdat;
    }

    // Declared before app, so the clock already stands at Wednesday 5 March 2025 when App is
    // constructed, and it outlives App. The dates, weekdays and years expected in the tests rest
    // on this day.
    TestClock kello {QDateTime(QDate(2025, 3, 5), QTime(10, 0))};
    App app;
};

} // namespace

TEST_F(EtsiNimiPaivaIkkuna, BothPagesOpenOnTodaysDateAndWeekday)
{
    const auto taulut = ortodoksinen();
    for (const bool viikonpaiva : {false, true}) {
        SCOPED_TRACE(viikonpaiva ? "weekday page" : "name page");
        EtsiNimiPaiva *w = avaa(*taulut, viikonpaiva);
        EXPECT_EQ(teksti(w, "paivakentta"), u"5"_s);
        EXPECT_EQ(teksti(w, "kuukentta"), u"3"_s);
        EXPECT_EQ(teksti(w, "vuosikentta"), u"2025"_s);
        EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Keskiviikko"_s);
        // The index counts from zero, so 2 is March, and the day list beside it has March's 31
        // days.
        EXPECT_EQ(osa<QComboBox>(w, "Popupkuukausi")->currentIndex(), 2);
        EXPECT_EQ(osa<QComboBox>(w, "popuppaiva")->count(), 31);
        EXPECT_TRUE(osa<QPushButton>(w, "PushButton2")->isEnabled());
        EXPECT_EQ(w->onViikonpaivaSivu(), viikonpaiva);
        EXPECT_EQ(w->content()->height(), viikonpaiva ? 110 : 174);
        EXPECT_EQ(osa<QLineEdit>(w, "EditField1")->isVisible(), !viikonpaiva);
        EXPECT_EQ(w->windowTitle(), viikonpaiva ? u"Etsi viikonpäivä"_s : u"Etsi nimipäivä"_s);
        // The grey samples over the fields are empty while the fields hold the date.
        for (const char *malli : {"mallipaiva", "mallikuu", "mallivuosi"}) {
            SCOPED_TRACE(malli);
            EXPECT_EQ(teksti(w, malli), QString());
        }
    }
}

TEST_F(EtsiNimiPaivaIkkuna, AStarListsEveryFinnishAndSwedishRecord)
{
    nimipaivatiedotLuoNimipaivat();
    const Nimipaivataulut &taulut = nimipaivat();
    qsizetype tietueita = 0;
    for (const Paivasolut *taulu : {&taulut.nimipaivatSuomi, &taulut.nimipaivatRuotsi}) {
        for (const auto &kuu : *taulu) {
            for (const QString &solu : kuu) {
                // A cell holds its records with separators between them, so two records contain
                // one separator and count as 1 + 1. An empty cell has no separator either and must
                // be told apart, or it would count as one.
                tietueita += solu.isEmpty() ? 0 : solu.count(rivinvaihto) + 1;
            }
        }
    }
    // Without any records the comparisons below would hold for an empty list and prove nothing.
    ASSERT_GT(tietueita, 0);
    EtsiNimiPaiva *w = avaa(taulut);
    hae(w, u"*"_s);
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    EXPECT_EQ(lista->topLevelItemCount(), tietueita);
    EXPECT_EQ(teksti(w, "rivimaara"), QString::number(tietueita));
    // The first and last rows show the order of the lists: Finnish names come before Swedish ones.
    EXPECT_EQ(lista->topLevelItem(0)->text(2), u"Suomenkieliset nimet"_s);
    EXPECT_EQ(lista->topLevelItem(lista->topLevelItemCount() - 1)->text(2), u"Ruotsinkieliset nimet"_s);
    EXPECT_EQ(w->content()->height(), 321);
    EXPECT_TRUE(teksti(w, "Vastaus").isEmpty());
}

TEST_F(EtsiNimiPaivaIkkuna, OutcomesOfASearch)
{
    const auto fixture = ortodoksinen();
    struct Case {
        const char *name;
        const Nimipaivataulut *tables;
        QString text;
        int scope;
        QString answer;
        int rows;
        QString day;
        QString month;
    };
    // A single hit fills the date fields and leaves the list empty; several hits do the reverse.
    // The lower-case aino shows that case does not matter, and Jo*nes that a star inside a word is
    // no wildcard. Johannes gives four rows, one Finnish and three Orthodox.
    const Case cases[] = {
        {"the program's empty Orthodox list", &nimipaivat(), u"*"_s, 3, u"Nimeä ei löytynyt!"_s, 0, {}, {}},
        {"a single whole-name hit", fixture.get(), u"aino"_s, 0, u"Suomenkieliset nimet"_s, 0, u"5"_s, u"1"_s},
        {"a star between letters", fixture.get(), u"Jo*nes"_s, 0, u"Nimeä ei löytynyt!"_s, 0, {}, {}},
        {"several hits fill the list", fixture.get(), u"Johannes"_s, 0, {}, 4, u""_s, u""_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EtsiNimiPaiva *w = avaa(*c.tables);
        hae(w, c.text, c.scope);
        EXPECT_EQ(teksti(w, "Vastaus"), c.answer);
        EXPECT_EQ(osa<QTreeWidget>(w, "ListBox1")->topLevelItemCount(), c.rows);
        EXPECT_EQ(teksti(w, "paivakentta"), c.day);
        EXPECT_EQ(teksti(w, "kuukentta"), c.month);
        // Each case gets a fresh window, so today's date or an earlier result cannot leak into the
        // next one.
        delete w;
    }
}

TEST_F(EtsiNimiPaivaIkkuna, TheWeekdayFinderKeepsOneValidDate)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    // Emits the combo box's signal as a user's choice would. Index 3 is April, so the day list
    // shrinks to 30 and the 31 written below is brought down to 30.
    osa<QComboBox>(w, "Popupkuukausi")->activated(3);
    auto *paivat = osa<QComboBox>(w, "popuppaiva");
    EXPECT_EQ(paivat->count(), 30);
    osa<QLineEdit>(w, "paivakentta")->setText(u"31"_s);
    EXPECT_EQ(teksti(w, "paivakentta"), u"30"_s);
    EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Keskiviikko"_s); // 30 April 2025

    // Fewer than four characters change nothing; 1753 becomes today's year without a message.
    int viesteja = 0;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &) {
        ++viesteja;
        return platform::dialogs::Button::Action;
    });
    auto *vuosi = osa<QLineEdit>(w, "vuosikentta");
    vuosi->setText(u"175"_s);
    EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Keskiviikko"_s);
    vuosi->setText(u"1753"_s);
    EXPECT_EQ(vuosi->text(), u"2025"_s);
    EXPECT_EQ(viesteja, 0);

    // Ctrl and the down arrow from 1760: below the floor, so 1754 and the message.
    vuosi->setText(u"1760"_s);
    Q_EMIT osa<LittleArrows>(w, "LittleArrows3")->Down(Qt::ControlModifier);
    EXPECT_EQ(vuosi->text(), u"1754"_s);
    EXPECT_EQ(viesteja, 1);
    EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Tiistai"_s); // 30 April 1754

    // A pasted fifth digit is cut.
    vuosi->setText(u"20245"_s);
    EXPECT_EQ(vuosi->text(), u"2024"_s);
}

// The circle's range runs between the midpoints to the neighbouring Orthodox name days. As days of
// the year, 7 January is 7, 24 June 175 and 30 August 242. Halfway from 7 to 175 is 91, 1 April;
// halfway from 175 to 242 is 208.5, so one range ends on 27 July (208) and the next starts on 28
// July (209).
TEST_F(EtsiNimiPaivaIkkuna, TheYearCircleShowsTheBirthdaysOfAnOrthodoxNameDay)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    hae(w, u"Johannes"_s);
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    auto *ympyra = osa<VuosiympyraLuokka>(w, "VuosiympyraLuokka1");
    // Rows put out of date order must not move the arc.
    lista->sortItems(0, Qt::DescendingOrder);
    lista->setCurrentItem(rivi(w, u"24.06."_s, u"Ortodoksiset nimet"_s));
    EXPECT_EQ(w->content()->size(), QSize(805, 410));
    EXPECT_EQ(teksti(w, "Vastaus"), u"Ortodoksiset nimet"_s);
    EXPECT_EQ(teksti(w, "paivakentta"), u"24"_s);
    EXPECT_EQ(ympyra->rivit(), (QStringList {u"Johannes"_s, u"nimipäivä on 24.6."_s, u"kun syntymäpäivä on "_s, u"1.4. — 27.7."_s}));

    // Green on the rim between 1 April and 27 July, not outside it.
    const QImage kuva = ympyra->grab().toImage();
    kuva.save(testing_support::outputDir() + u"/year-circle.png"_s);
    // Turns a day number into a point just inside the rim. Day 0 is at the top and days run
    // clockwise, hence plus sine for x and minus cosine for y. Day 100 gives 100 / 365 of a turn,
    // about 99 degrees, slightly below the right-hand edge. The colour limits are loose enough to
    // allow for smoothed edges.
    const auto reunalla = [&](double paiva) {
        const double kulma = paiva / 365.0 * 2 * std::numbers::pi;
        const double r = kuva.width() / 2.0 - 5;
        const QColor c = kuva.pixelColor(int(kuva.width() / 2.0 + r * std::sin(kulma)), int(kuva.height() / 2.0 - r * std::cos(kulma)));
        return c.green() > 200 && c.red() < 100 && c.blue() < 100;
    };
    EXPECT_TRUE(reunalla(100));
    EXPECT_TRUE(reunalla(200));
    // Day 60 lies before the arc's start at 91 and day 250 after its end at 208.
    EXPECT_FALSE(reunalla(60));
    EXPECT_FALSE(reunalla(250));

    lista->setCurrentItem(rivi(w, u"30.08."_s, u"Ortodoksiset nimet"_s));
    EXPECT_EQ(ympyra->rivit().value(3), u"28.7. — 3.11."_s);
    lista->setCurrentItem(rivi(w, u"24.06."_s, u"Suomenkieliset nimet"_s));
    // Choosing a row that is not Orthodox takes the circle away by narrowing the window; the
    // height stays at 410.
    EXPECT_EQ(w->content()->size(), QSize(359, 410));
    EXPECT_EQ(teksti(w, "Vastaus"), u"Suomenkieliset nimet"_s);
}

// The hit list's menu hands the chosen day, in this year, to the recurring days; after a search
// by a star it also sorts the rows by name.
// Assistive technology reads the circle by the name and the birthdays it belongs to, and follows
// the next choice.
TEST_F(EtsiNimiPaivaIkkuna, AssistiveTechnologyReadsTheYearCircle)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    hae(w, u"Johannes"_s);
    auto *ympyra = osa<VuosiympyraLuokka>(w, "VuosiympyraLuokka1");
    // The interface is fetched once, before any row is chosen, and read after both choices. It
    // must therefore give the circle's present text rather than a copy from the time of the query.
    QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(ympyra);
    ASSERT_TRUE(liittyma);
    osa<QTreeWidget>(w, "ListBox1")->setCurrentItem(rivi(w, u"24.06."_s, u"Ortodoksiset nimet"_s));
    EXPECT_EQ(liittyma->text(QAccessible::Name), u"Johannes"_s);
    // The circle's second line stands alone, and the last two are run together. The third line's
    // own trailing space parts it from the dates.
    EXPECT_EQ(liittyma->text(QAccessible::Description), u"nimipäivä on 24.6.\nkun syntymäpäivä on 1.4. — 27.7."_s);
    osa<QTreeWidget>(w, "ListBox1")->setCurrentItem(rivi(w, u"07.01."_s, u"Ortodoksiset nimet"_s));
    EXPECT_EQ(liittyma->text(QAccessible::Description), u"nimipäivä on 7.1.\nkun syntymäpäivä on 3.11. — 1.4."_s);
}

TEST_F(EtsiNimiPaivaIkkuna, TheHitListsMenuOpensTheRecurringDaysAtTheDayAndSortsByName)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    QStringList pyynnot;
    QObject::connect(w, &EtsiNimiPaiva::merkkipaivatPyydetty, w, [&](const QString &paiva) {
        pyynnot << paiva;
    });
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    const auto valitse = [&](qsizetype kohta) {
        return valikosta(lista, QPoint(5, 5), kohta);
    };

    hae(w, u"Johannes"_s);
    EXPECT_EQ(valitse(0), QStringList {u"Käsittele toistuvia merkkipäiviä"_s});
    EXPECT_EQ(pyynnot, QStringList {QString()}) << "no day chosen yet: the window opens as it is";
    // With the day field empty beforehand, the 24 in the request can come only from the row chosen
    // next.
    osa<QLineEdit>(w, "paivakentta")->clear();
    lista->setCurrentItem(rivi(w, u"24.06."_s, u"Ortodoksiset nimet"_s));
    valitse(0);
    // value(1) gives an empty string if no second request came, so the check fails instead of
    // reading past the end. The year is that of the test clock.
    EXPECT_EQ(pyynnot.value(1), u"24.6.2025"_s);
    EXPECT_EQ(w->kontekstipaiva(), u"24.6.2025"_s);

    const auto nimet = [&] {
        QStringList l;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            l << lista->topLevelItem(i)->text(1);
        }
        return l;
    };
    hae(w, u"*"_s);
    // Guards the last check: had the names come sorted already, the menu item could do nothing and
    // still pass. Here the Swedish Bo follows the Finnish Johannes.
    ASSERT_FALSE(std::ranges::is_sorted(nimet())) << "the list comes by list and date";
    EXPECT_EQ(valitse(1), (QStringList {u"Käsittele toistuvia merkkipäiviä"_s, u"Lajittele nimen mukaan"_s}));
    EXPECT_TRUE(std::ranges::is_sorted(nimet())) << nimet().join(u',').toStdString();
}

TEST_F(EtsiNimiPaivaIkkuna, TheNameFieldsMenuSearchesAChosenPartOfTheListsOnlyAfterAStar)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    auto *nimi = osa<QLineEdit>(w, "EditField1");
    const QString vainRuotsi = u"Etsi nimet vain ruotsinkielisistä nimistä"_s;
    nimi->setText(u"Johannes"_s);
    EXPECT_FALSE(valikosta(nimi, QPoint(5, 5), -1).contains(vainRuotsi));

    nimi->setText(u"*"_s);
    const QStringList kohdat = valikosta(nimi, QPoint(5, 5), -1);
    ASSERT_TRUE(kohdat.contains(vainRuotsi));
    // The menu is opened twice, first to learn where the item stands and now to choose it, so the
    // test does not depend on its position. The assertion above rules out an index of -1, which
    // would choose nothing.
    valikosta(nimi, QPoint(5, 5), kohdat.indexOf(vainRuotsi));
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    // Bo is the only Swedish record in these tables, so one row shows that the other lists were
    // left out.
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(1), u"Bo"_s);
    EXPECT_EQ(lista->topLevelItem(0)->text(2), u"Ruotsinkieliset nimet"_s);
}

TEST_F(EtsiNimiPaivaIkkuna, MenusWhileInFront)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut);
    QEvent paalle(QEvent::WindowActivate);
    // Activation is sent straight to the window, so the test does not wait for the window system
    // to bring it to the front.
    QApplication::sendEvent(w, &paalle);
    // The menu bar is shared, not made for this test, so the items are set for this window before
    // any of them is read.
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(w);
    EXPECT_FALSE(valikot.item(u"TyokalutMenu"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"FormatMenu"_s)->isVisible());
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi hakuikkuna"_s);
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isEnabled());
    for (const QString &nimi : {u"KuukausikalenteriFontti"_s, u"KuukausikalenteriPeruskirjasimenkoko"_s, u"MuotoNaytaruudukko"_s}) {
        EXPECT_TRUE(valikot.item(nimi)->isVisible()) << nimi.toStdString();
    }
    for (const QString &nimi : MenuBar12::apuikkunoidenPiilotettavat()) {
        EXPECT_FALSE(valikot.item(nimi)->isVisible()) << nimi.toStdString();
    }
}

// Leaving a short year before 1754 floors it with the message; an empty year asks for the week
// of today's year.
TEST_F(EtsiNimiPaivaIkkuna, TheYearFloorOnLeavingTheFieldAndTheWeekOfAnEmptyYear)
{
    const auto taulut = ortodoksinen();
    EtsiNimiPaiva *w = avaa(*taulut, true);
    QStringList viestit;
    platform::dialogs::setHandler([&](const platform::dialogs::Message &viesti) {
        viestit << viesti.text;
        return platform::dialogs::Button::Action;
    });
    auto *vuosi = osa<QLineEdit>(w, "vuosikentta");
    // Three characters are taken as a year still being typed and bring no message; the check comes
    // when focus leaves.
    vuosi->setText(u"175"_s);
    QFocusEvent pois(QEvent::FocusOut);
    QApplication::sendEvent(vuosi, &pois);
    EXPECT_EQ(vuosi->text(), u"1754"_s);
    EXPECT_EQ(viestit, QStringList {u"Orvelia ei näytä vuosia ennen vuotta 1754."_s});

    QList<QDate> viikot;
    QObject::connect(w, &EtsiNimiPaiva::viikkoPyydetty, w, [&](int paiva, int kuukausi, int v) {
        // The signal carries day, month and year, while QDate takes them the other way round.
        viikot << QDate(v, kuukausi, paiva);
    });
    vuosi->clear();
    osa<QPushButton>(w, "PushButton2")->click();
    EXPECT_EQ(viikot, QList<QDate> {QDate(2025, 3, 5)});
    // Today's year is used for the request only and is not written into the field.
    EXPECT_TRUE(vuosi->text().isEmpty());
}

// A click on the window's page, as on a label there, takes the focus from the year field and
// floors a year before 1754, as leaving the field by Tab does.
TEST_F(EtsiNimiPaivaIkkuna, AClickOnThePageFloorsTheTypedYear)
{
    const auto taulut = ortodoksinen();
    // The empty string stands for the page itself, the other name for a label on it.
    for (const char *kohde : {"", "viikonpaivannimi"}) {
        SCOPED_TRACE(kohde);
        EtsiNimiPaiva *w = avaa(*taulut, true);
        w->activateWindow();
        // A widget has keyboard focus only in an active window, so the focus checks below need
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QStringList viestit;
        platform::dialogs::setHandler([&](const platform::dialogs::Message &viesti) {
            viestit << viesti.text;
            return platform::dialogs::Button::Action;
        });
        auto *vuosi = osa<QLineEdit>(w, "vuosikentta");
        QTest::mouseClick(vuosi, Qt::LeftButton);
        ASSERT_TRUE(vuosi->hasFocus());
        // The typed digits must replace the year already there rather than join it.
        vuosi->selectAll();
        QTest::keyClicks(vuosi, u"175"_s);
        QWidget *sivu = *kohde ? static_cast<QWidget *>(osa<QLabel>(w, kohde)) : w->content();
        QTest::mouseClick(sivu, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_FALSE(vuosi->hasFocus());
        EXPECT_EQ(vuosi->text(), u"1754"_s);
        EXPECT_EQ(viestit, QStringList {u"Orvelia ei näytä vuosia ennen vuotta 1754."_s});
        // Deleted while viestit still exists, since the installed handler refers to it until the
        // next pass sets another.
        delete w;
    }
}

// The window has the sizes of its states, set by the program alone: the user cannot make it
// larger, so the year circle shows only when a name day opens it.
TEST_F(EtsiNimiPaivaIkkuna, TheWindowTakesTheSizeOfEachStateAndNoOther)
{
    const auto taulut = ympyranNimet();
    EtsiNimiPaiva *w = avaa(*taulut);
    // Equal minimum and maximum sizes are what stop the user from resizing. The actual size is
    // compared too, as limits alone do not show that the window took it.
    const auto kiintea = [w] {
        return w->minimumSize() == w->maximumSize() && w->size() == w->minimumSize();
    };
    EXPECT_EQ(w->content()->size(), QSize(359, 174));
    EXPECT_TRUE(kiintea());
    // A resize from code is held to the same limits as one by the user, so this stands in for
    // dragging the window's edge.
    w->resize(900, 700);
    EXPECT_EQ(w->content()->size(), QSize(359, 174));

    kirjoitaJaHae(w, u"Johannes"_s);
    EXPECT_EQ(w->content()->size(), QSize(359, 321));
    EXPECT_TRUE(kiintea());
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    EXPECT_TRUE(lista->isVisible());
    EXPECT_GE(lista->height(), 128);
    EXPECT_LE(lista->geometry().bottom(), 321);

    lista->setCurrentItem(rivi(w, u"24.06."_s, u"Ortodoksiset nimet"_s));
    EXPECT_EQ(w->content()->size(), QSize(805, 410));
    EXPECT_TRUE(kiintea());
    w->resize(1200, 900);
    EXPECT_EQ(w->content()->size(), QSize(805, 410));
    w->grab().save(testing_support::outputDir() + u"/name-day-circle-window.png"_s);

    lista->setCurrentItem(rivi(w, u"24.06."_s, u"Suomenkieliset nimet"_s));
    // Only the width goes back when the circle closes. Clearing the name field then returns the
    // window to its first size, without the list.
    EXPECT_EQ(w->content()->size(), QSize(359, 410));
    osa<QLineEdit>(w, "EditField1")->clear();
    EXPECT_EQ(w->content()->size(), QSize(359, 174));
    EXPECT_TRUE(kiintea());
}

// The three columns share the list's inner width 1 : 2 : 2 in every state the window takes, with
// the scroll bar and without it, so that no column runs on under the bar or out of reach.
TEST_F(EtsiNimiPaivaIkkuna, TheColumnsShareTheListsWidthWithAndWithoutTheScrollBar)
{
    const auto taulut = ympyranNimet();
    EtsiNimiPaiva *w = avaa(*taulut);
    auto *lista = osa<QTreeWidget>(w, "ListBox1");
    struct Case {
        const char *name;
        std::function<void()> step;
        bool scrollBar;
    };
    // The steps run in order on one window, and the third needs the rows that the second has
    // found.
    const Case cases[] = {
        {"more hits than the list shows", [&] { hae(w, u"*"_s, 3); }, true},
        {"four hits", [&] { hae(w, u"Johannes"_s); }, false},
        {"beside the year circle", [&] { lista->setCurrentItem(rivi(w, u"24.06."_s, u"Ortodoksiset nimet"_s)); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        testing_support::spin(50);
        // The list lays its rows and columns out again from the event loop.
        EXPECT_TRUE(testing_support::waitFor([lista, &c] {
            const int leveys = lista->viewport()->width();
            return lista->verticalScrollBar()->isVisible() == c.scrollBar && testing_support::columnFitFault(*lista).isEmpty()
                && lista->columnWidth(0) == leveys / 5 && lista->columnWidth(1) == leveys * 2 / 5;
        }));
        // The wait reports only success or failure. Checking each condition again shows which one
        // did not hold.
        ASSERT_EQ(lista->verticalScrollBar()->isVisible(), c.scrollBar);
        EXPECT_EQ(testing_support::columnFitFault(*lista), QString());
        const int leveys = lista->viewport()->width();
        EXPECT_EQ(lista->columnWidth(0), leveys / 5);
        EXPECT_EQ(lista->columnWidth(1), leveys * 2 / 5);
    }
}

// A day field emptied by a search leaves the weekday label as it was; the next date the fields
// hold names its own weekday.
TEST_F(EtsiNimiPaivaIkkuna, AnEmptiedDayKeepsTheWeekdayUntilTheNextDate)
{
    const auto taulut = ympyranNimet();
    EtsiNimiPaiva *w = nullptr;
    // Several hits, and none.
    for (const QString &nimi : {u"Johannes"_s, u"Eikukaan"_s}) {
        SCOPED_TRACE(nimi.toStdString());
        // Does nothing on the first pass, where w is null. The window of the last pass is kept and
        // used after the loop.
        delete w;
        w = avaa(*taulut);
        EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Keskiviikko"_s);
        kirjoitaJaHae(w, nimi);
        EXPECT_TRUE(teksti(w, "paivakentta").isEmpty());
        EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Keskiviikko"_s);
    }
    // A single hit fills the date and names its weekday: 5 January 2025 is a Sunday.
    kirjoitaJaHae(w, u"Aino"_s);
    EXPECT_EQ(teksti(w, "paivakentta"), u"5"_s);
    EXPECT_EQ(teksti(w, "viikonpaivannimi"), u"Sunnuntai"_s);
}

// The circle's four lines for each Orthodox name day of a few names, and the arc on its rim.
TEST_F(EtsiNimiPaivaIkkuna, TheYearCircleTellsTheBirthdaysOfEachOrthodoxNameDay)
{
    const auto taulut = ympyranNimet();
    struct Tapaus {
        const char *nimi;
        QString haku;
        QString paiva;
        QString nimipaiva;
        QString vali;
        double kaarenKeskikohta; // a day number inside the arc
    };
    // Two names have only two Orthodox days, so their ranges share the year between them. Sofia's
    // days are 5 and 360: halfway is 182.5, which parts 1 July from 2 July, and over the new year
    // halfway from 360 to 370 is 365, 31 December. Kasimir's 29 February counts as 1 March, day
    // 60; halfway to 4 March, day 63, is 61.5, so the range ends on 2 March.
    const Tapaus tapaukset[] = {
        {"the first of three", u"Johannes"_s, u"07.01."_s, u"nimipäivä on 7.1."_s, u"3.11. — 1.4."_s, 10},
        {"the middle one", u"Johannes"_s, u"24.06."_s, u"nimipäivä on 24.6."_s, u"1.4. — 27.7."_s, 150},
        {"a half-day midpoint", u"Johannes"_s, u"30.08."_s, u"nimipäivä on 30.8."_s, u"28.7. — 3.11."_s, 260},
        {"over the turn of the year", u"Sofia"_s, u"05.01."_s, u"nimipäivä on 5.1."_s, u"31.12. — 1.7."_s, 100},
        {"back to the year's end", u"sofia"_s, u"26.12."_s, u"nimipäivä on 26.12."_s, u"2.7. — 31.12."_s, 270},
        {"29 February is 1 March", u"Kasimir"_s, u"29.02."_s, u"nimipäivä on 1.3."_s, u"1.9. — 2.3."_s, 330},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EtsiNimiPaiva *w = avaa(*taulut);
        kirjoitaJaHae(w, t.haku);
        // The list still shows 29.02. for Kasimir, though the circle names 1 March.
        QTreeWidgetItem *valittava = rivi(w, t.paiva, u"Ortodoksiset nimet"_s);
        ASSERT_NE(valittava, nullptr);
        osa<QTreeWidget>(w, "ListBox1")->setCurrentItem(valittava);
        EXPECT_EQ(w->content()->width(), 805);
        auto *ympyra = osa<VuosiympyraLuokka>(w, "VuosiympyraLuokka1");
        EXPECT_TRUE(ympyra->isVisible());
        // The first line repeats the search text as typed, so sofia stays in lower case.
        EXPECT_EQ(ympyra->rivit(), (QStringList {t.haku, t.nimipaiva, u"kun syntymäpäivä on "_s, t.vali}));
        const QImage kuva = ympyra->grab().toImage();
        const double kulma = t.kaarenKeskikohta / 365.0 * 2 * std::numbers::pi;
        const double r = kuva.width() / 2.0 - 5;
        const QColor reuna = kuva.pixelColor(int(kuva.width() / 2.0 + r * std::sin(kulma)), int(kuva.height() / 2.0 - r * std::cos(kulma)));
        // These days lie well inside their arcs, so the exact colour is compared, without the
        // margin that a smoothed edge would need.
        EXPECT_EQ(reuna, QColor(0, 244, 0));
        delete w;
    }

    // A single Orthodox name day opens no circle.
    EtsiNimiPaiva *w = avaa(*taulut);
    // The trailing star puts even a single hit into the list, giving a row to choose; a lone
    // whole-name hit leaves the list empty.
    kirjoitaJaHae(w, u"Pavel*"_s);
    ASSERT_EQ(osa<QTreeWidget>(w, "ListBox1")->topLevelItemCount(), 1);
    osa<QTreeWidget>(w, "ListBox1")->setCurrentItem(osa<QTreeWidget>(w, "ListBox1")->topLevelItem(0));
    EXPECT_EQ(w->content()->width(), 359);
}
