#include "windows/paivatapahtumaikkuna.h"

#include "canvases/siirratapahtumaikkuna.h"
#include "common/listcolumns.h"
#include "common/printers.h"
#include "common/tabroute.h"
#include "common/textarrivals.h"
#include "common/wait.h"
#include "platform/columnwidths.h"
#include "state/app.h"
#include "ui/menubar12.h"
#include "ui/smartsplitter.h"
#include "windows/tapahtumalisays.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// Windows the hiding rule knows by class name only.
namespace testi
{
class asetukset : public platform::Window
{
    Q_OBJECT
};
class merkkipaivat : public platform::Window
{
    Q_OBJECT
};
// Derived from a blocking class: blocks as its base does.
class omatAsetukset : public asetukset
{
    Q_OBJECT
};
class seinakalenteriIkkuna : public platform::Window
{
    Q_OBJECT
};
} // namespace testi

namespace
{

// The window's request to correct its day answered as the program answers it.
void avaajat(App &app, paivatapahtumaikkuna &w)
{
    QObject::connect(&w, &paivatapahtumaikkuna::paivaTapahtumanKorjausPyydetty, &app, [&app](const QString &paiva) {
        tapahtumalisays::korjaaPaivaTapahtuma(app, paiva);
    });
}

const QString F = u"\u2020"_s;
const QString M = u"\u2021"_s;

QString merkinta(const QString &aika, const QString &teksti, const QString &kesto, const QString &kuvaus)
{
    return QStringList {aika, teksti, u"0"_s, u"0"_s, u"0"_s, kesto, u"101"_s, kuvaus}.join(F);
}

class PaivaTapahtumaIkkuna : public ::testing::Test
{
protected:
    void TearDown() override
    {
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    // The store with a day of a message and two events, and an empty day.
    void tayta()
    {
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250305\u00B6Muista maito\u00B6"_s
            + merkinta(u"09:00"_s, u"Hammaslääkäri"_s, u"PT1H30"_s, u"Tuo\\nkortti"_s) + M + merkinta(u"14:15"_s, u"Kokous"_s, u"PT0H"_s, QString())));
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250306\u00B6\u00B6"_s + merkinta(u"08:00"_s, u"Juna"_s, u"PT2H"_s, u"Vaunu 4"_s)));
    }

    App app;
};

// The day-entry window, its open and close reaching the check as the program connects them.
tapahtumalisays *tarkistavaLisays(App &app)
{
    tapahtumalisays *merkinnat = tapahtumalisays::instanssi(app);
    QObject::connect(merkinnat, &tapahtumalisays::avautui, merkinnat, [&app] {
        tarkistaIkkunaTilanne(app);
    });
    QObject::connect(merkinnat, &tapahtumalisays::sulkeutui, merkinnat, [&app, merkinnat] {
        tarkistaIkkunaTilanne(app, merkinnat);
    });
    return merkinnat;
}

int sisaltoKorkeus(const paivatapahtumaikkuna *w)
{
    return w->content()->height();
}

QTreeWidget *lista(const paivatapahtumaikkuna *w)
{
    return w->findChild<QTreeWidget *>(u"ListBox1"_s);
}

// The day's notes above the list.
QPlainTextEdit *paivanTeksti(const paivatapahtumaikkuna *w)
{
    return w->findChild<QPlainTextEdit *>(u"EditField1"_s);
}

// The selected row's description beside the list.
QPlainTextEdit *kuvaus(const paivatapahtumaikkuna *w)
{
    return w->findChild<QPlainTextEdit *>(u"tapahtumakuvauskentta"_s);
}

SmartSplitter *jakaja(const paivatapahtumaikkuna *w)
{
    return w->findChild<SmartSplitter *>(u"Jakaja"_s);
}

} // namespace

TEST_F(PaivaTapahtumaIkkuna, TheFillerShowsTheDayInTheSharedWindow)
{
    tayta();
    ASSERT_FALSE(paivatapahtumaikkuna::avoin());
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), u"Päivän tapahtumat 05.03.2025"_s);
    EXPECT_EQ(w->naytettyPaiva(), u"5.3.2025"_s);
    EXPECT_EQ(paivanTeksti(w)->toPlainText(), u"Muista maito"_s);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 2);
    const QTreeWidgetItem *eka = lista(w)->topLevelItem(0);
    EXPECT_EQ(eka->text(0), u"09:00"_s);
    EXPECT_EQ(eka->text(1), u"Hammaslääkäri"_s);
    EXPECT_EQ(eka->text(5), u"1:30"_s);
    EXPECT_EQ(lista(w)->topLevelItem(1)->text(5), u"0:00"_s);
    EXPECT_EQ(sisaltoKorkeus(w), 234);

    // Another day reuses the window; a text that is no date changes nothing.
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"6.3.2025"_s);
    EXPECT_EQ(paivatapahtumaikkuna::avoin(), w);
    EXPECT_EQ(lista(w)->topLevelItemCount(), 1);
    EXPECT_EQ(sisaltoKorkeus(w), 142);
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"ei päivä"_s);
    EXPECT_EQ(w->naytettyPaiva(), u"6.3.2025"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<paivatapahtumaikkuna>().size(), 1);
}

TEST_F(PaivaTapahtumaIkkuna, LayoutFollowsWhatTheDayHolds)
{
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::instanssi(app);
    struct Case {
        const char *name;
        bool teksti;
        bool tapahtumat;
        int korkeus;
        bool lista; // the list, its description and the splitter show
    };
    const Case cases[] = {
        {"both", true, true, 234, true},
        {"day text only", true, false, 102, false},
        {"events only", false, true, 142, true},
        {"neither: the empty list, not a bare title bar", false, false, 142, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        w->setWindowTitle(u"x"_s);
        w->asetaKoot(c.teksti, c.tapahtumat);
        EXPECT_EQ(sisaltoKorkeus(w), c.korkeus);
        // Only the width can change.
        EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
        EXPECT_EQ(paivanTeksti(w)->isVisibleTo(w), c.teksti);
        EXPECT_EQ(lista(w)->isVisibleTo(w), c.lista);
        EXPECT_EQ(kuvaus(w)->isVisibleTo(w), c.lista);
        EXPECT_EQ(jakaja(w)->isVisibleTo(w), c.lista);
        if (c.lista) {
            EXPECT_TRUE(w->content()->rect().contains(lista(w)->geometry()));
        }
        EXPECT_EQ(w->windowTitle(), c.teksti || c.tapahtumat ? u"x"_s : u"Ei tapahtumia"_s);
    }
    EXPECT_GE(w->minimumWidth(), 460);
}

TEST_F(PaivaTapahtumaIkkuna, ADayWithNothingShowsItsEmptyList)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"7.3.2025"_s);
    EXPECT_TRUE(lista(w)->isVisible());
    EXPECT_EQ(lista(w)->topLevelItemCount(), 0);
    EXPECT_TRUE(kuvaus(w)->toPlainText().isEmpty());
    // The list with its header row and some empty rows, not a strip of the title and menu bar.
    EXPECT_GE(lista(w)->height(), 100);
    EXPECT_GE(sisaltoKorkeus(w), lista(w)->geometry().bottom());
}

TEST_F(PaivaTapahtumaIkkuna, ARowShowsItsDescriptionWithLineBreaks)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    EXPECT_EQ(kuvaus(w)->toPlainText(), u"Tuo\nkortti"_s);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(1));
    EXPECT_EQ(kuvaus(w)->toPlainText(), QString());

    EXPECT_EQ(paivatapahtumaikkuna::erikoismerkitReturneiksi(u"a\\nb\\Nc"_s), u"a\nb\nc"_s);
    EXPECT_EQ(paivatapahtumaikkuna::erikoismerkitReturneiksi(u"ei vaihtoa"_s), u"ei vaihtoa"_s);
    EXPECT_EQ(paivatapahtumaikkuna::erikoismerkitReturneiksi(QString()), QString());
}

// The day's notes and the description show the stores, which nothing here writes back: typed
// or pasted words would be lost, so neither field takes any.
TEST_F(PaivaTapahtumaIkkuna, TheDaysFieldsTakeNoTyping)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    for (QPlainTextEdit *kentta : {paivanTeksti(w), kuvaus(w)}) {
        SCOPED_TRACE(kentta->objectName().toStdString());
        const QString ennen = kentta->toPlainText();
        EXPECT_TRUE(kentta->isReadOnly());
        kentta->setFocus();
        QTest::keyClicks(kentta, u"katoaisi"_s);
        EXPECT_EQ(kentta->toPlainText(), ennen);
        QGuiApplication::clipboard()->setText(u"liitetty"_s);
        EXPECT_FALSE(kentta->canPaste());
    }
}

// Nor does any command change them: a drop, a paste, a menu's transformation or undo, a
// spelling suggestion from the context menu or the spelling panel. What the window put there
// with a cursor stays too, though the undo stack holds it.
TEST_F(PaivaTapahtumaIkkuna, NoCommandChangesTheDaysTexts)
{
    ASSERT_TRUE(platform::spelling::available());
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250307\u00B6Muista "_s + testing_support::arrivalMisspelt + u"\u00B6"_s
        + merkinta(u"09:00"_s, u"Hammaslääkäri"_s, u"PT1H30"_s, u"Tuo "_s + testing_support::arrivalMisspelt)));
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"7.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    lista(w)->setCurrentItem(lista(w)->topLevelItem(0));
    for (QPlainTextEdit *kentta : {paivanTeksti(w), kuvaus(w)}) {
        SCOPED_TRACE(kentta->objectName().toStdString());
        ASSERT_TRUE(kentta->toPlainText().contains(testing_support::arrivalMisspelt));
        QTextCursor loppuun(kentta->document());
        loppuun.movePosition(QTextCursor::End);
        loppuun.insertText(u" lisätty"_s);
        testing_support::expectArrivalsRefused(kentta, lista(w));
    }
}

TEST_F(PaivaTapahtumaIkkuna, ListShowsTimeEventAndDurationOneFourOne)
{
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::instanssi(app);
    w->asetaKoot(true, true);
    QTreeWidget *lista = ::lista(w);
    EXPECT_EQ(lista->columnCount(), 6);
    EXPECT_EQ(lista->headerItem()->text(0), u"Aika"_s);
    EXPECT_EQ(lista->headerItem()->text(1), u"Tapahtuma"_s);
    EXPECT_EQ(lista->headerItem()->text(5), u"Kesto"_s);
    for (int sarake : {2, 3, 4}) {
        EXPECT_TRUE(lista->isColumnHidden(sarake));
    }
    const int yksi = lista->columnWidth(0);
    EXPECT_GT(yksi, 0);
    EXPECT_NEAR(lista->columnWidth(1), 4 * yksi, 4);
    EXPECT_NEAR(lista->columnWidth(5), yksi, 1);
}

// Time, event and duration share the list's inner width 1 : 4 : 1 to the last pixel, whatever
// gives the list its width: the window, the bar beside it, or the scroll bar of a long day.
TEST_F(PaivaTapahtumaIkkuna, TheColumnsShareTheListsInnerWidthAtEverySize)
{
    QStringList merkinnat;
    for (int tunti = 8; tunti < 18; ++tunti) {
        merkinnat << merkinta(u"%1:00"_s.arg(tunti, 2, 10, QChar(u'0')), u"Tapaaminen"_s, u"PT1H"_s, QString());
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250305\u00B6\u00B6"_s + merkinnat.mid(0, 2).join(M)));
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250306\u00B6\u00B6"_s + merkinnat.join(M)));
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    QTreeWidget *l = lista(w);
    struct Case {
        const char *name;
        std::function<void()> step;
        bool scrollBar;
    };
    const Case cases[] = {
        {"as opened", [] {}, false},
        {"a wider window", [w] { w->resizeContent(w->content()->size() + QSize(150, 0)); }, false},
        {"the bar dragged right", [w] { jakaja(w)->setPosition(jakaja(w)->position() + 61); }, false},
        {"a day longer than the list", [this] { paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"6.3.2025"_s); }, true},
        {"the bar dragged back", [w] { jakaja(w)->setPosition(jakaja(w)->position() - 40); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        // The scroll bar comes and goes when the list lays its rows out again, from the event loop.
        testing_support::spin(30);
        EXPECT_TRUE(testing_support::waitFor([l, &c] {
            const QList<int> osuudet = platform::columnWidths(u"1*,4*,0,0,0,1*", 6, l->viewport()->width());
            return l->verticalScrollBar()->isVisible() == c.scrollBar && testing_support::columnFitFault(*l).isEmpty()
                && l->columnWidth(0) == osuudet[0] && l->columnWidth(1) == osuudet[1] && l->columnWidth(5) == osuudet[5];
        }));
        ASSERT_EQ(l->verticalScrollBar()->isVisible(), c.scrollBar) << l->topLevelItemCount() << " " << l->height();
        EXPECT_EQ(testing_support::columnFitFault(*l), QString());
        const QList<int> osuudet = platform::columnWidths(u"1*,4*,0,0,0,1*", 6, l->viewport()->width());
        for (const int sarake : {0, 1, 5}) {
            EXPECT_EQ(l->columnWidth(sarake), osuudet[sarake]) << sarake;
        }
    }
}

TEST_F(PaivaTapahtumaIkkuna, OpensWhereItWasMovedTo)
{
    app.tapaikkutop = 0;
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::instanssi(app);
    // A move stores the place at once.
    w->setGeometry(QRect(QPoint(123, 234), w->geometry().size()));
    EXPECT_EQ(app.tapaikkutop, 234);
    EXPECT_EQ(app.tapaikkuleft, 123);
    w->close();
    ASSERT_FALSE(paivatapahtumaikkuna::avoin());
    w = paivatapahtumaikkuna::instanssi(app);
    EXPECT_EQ(w->geometry().topLeft(), QPoint(123, 234));
    EXPECT_TRUE(w->naytettyPaiva().isEmpty());
}

TEST_F(PaivaTapahtumaIkkuna, MenusWhileActiveAndCloseByTheFileMenu)
{
    MenuBar12 &valikot = MenuBar12::shared();
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::instanssi(app);
    w->activateWindow();
    QApplication::setActiveWindow(w);
    valikot.enableMenuItems(w);
    EXPECT_FALSE(valikot.item(u"TyokalutMenu"_s)->isVisible());
    EXPECT_FALSE(valikot.item(u"FormatMenu"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isVisible());
    EXPECT_FALSE(valikot.item(u"ArkistoUusi"_s)->isEnabled());
    EXPECT_FALSE(valikot.item(u"FileShowLog"_s)->isVisible());
    EXPECT_FALSE(valikot.item(u"SiirryEdellinenvuosi"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"MuotoNaytaruudukko"_s)->isVisible());

    // Cmd+W: the window closes; the command counts as not handled and nothing else takes it.
    EXPECT_FALSE(valikot.dispatch(u"FileSulje"_s, 0, w));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(paivatapahtumaikkuna::avoin());
}

// Tab goes from the day's notes to the list and the description and back, out of the text areas
// instead of into them; the list is no stop while it has no row to show the focus on.
TEST_F(PaivaTapahtumaIkkuna, TabGoesThroughTheFieldsAndTheList)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    EXPECT_EQ(testing_support::tabRoute(w, paivanTeksti(w), 3), QStringList({u"ListBox1"_s, u"tapahtumakuvauskentta"_s, u"EditField1"_s}));

    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"9.3.2025"_s);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 0);
    EXPECT_EQ(lista(w)->focusPolicy() & Qt::TabFocus, 0);
}

TEST_F(PaivaTapahtumaIkkuna, ContextMenusOpenTheDayEntryWindowAtTheirPage)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"5.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    avaajat(app, *w);

    w->ListBox1_ContextualMenuAction(u"jotain muuta"_s);
    EXPECT_FALSE(tapahtumalisays::avoin());

    w->ListBox1_ContextualMenuAction(u"Muokkaa päivittäistapahtumia"_s);
    ASSERT_TRUE(tapahtumalisays::avoin());
    EXPECT_EQ(tapahtumalisays::avoin()->PagePanel1->currentIndex(), 1);
    EXPECT_EQ(tapahtumalisays::avoin()->NaytettavaPaiva.day(), 5);
    w->EditField1_ContextualMenuAction(u"Muokkaa päivittäistapahtumia"_s);
    EXPECT_EQ(tapahtumalisays::avoin()->PagePanel1->currentIndex(), 0);
}

TEST_F(PaivaTapahtumaIkkuna, AStoreChangeRefillsTheWindowForItsDay)
{
    tayta();
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"6.3.2025"_s);
    paivatapahtumaikkuna *w = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(w);
    ASSERT_EQ(lista(w)->topLevelItemCount(), 1);
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250306\u00B6\u00B6"_s + merkinta(u"18:00"_s, u"Teatteri"_s, u"PT3H"_s, QString())));
    EXPECT_EQ(lista(w)->topLevelItemCount(), 2);
    EXPECT_EQ(w->naytettyPaiva(), u"6.3.2025"_s);
}

// The hiding rule ---------------------------------------------------------------------------------

TEST_F(PaivaTapahtumaIkkuna, ABlockingWindowTakesTheDayWindowOffTheScreenUntilTheLastCloses)
{
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::instanssi(app);
    ASSERT_TRUE(paiva->isVisible());

    auto *asetukset = new testi::asetukset;
    asetukset->show();
    tarkistaIkkunaTilanne(app);
    EXPECT_FALSE(paiva->isVisible());
    EXPECT_TRUE(app.avaaPaivaTapahtumaIkkuna);

    auto *merkki = new testi::omatAsetukset;
    merkki->show();
    tarkistaIkkunaTilanne(app);
    EXPECT_FALSE(paiva->isVisible());

    // A wall calendar's checks change nothing visible while a blocking window is open.
    auto *seina = new testi::seinakalenteriIkkuna;
    seina->show();
    tarkistaIkkunaTilanne(app);
    EXPECT_FALSE(paiva->isVisible());
    tarkistaIkkunaTilanne(app);
    seina->close();
    EXPECT_FALSE(paiva->isVisible());

    // Closing one of two blocking windows keeps it hidden; closing the second shows it.
    tarkistaIkkunaTilanne(app, asetukset);
    asetukset->close();
    EXPECT_FALSE(paiva->isVisible());
    EXPECT_TRUE(app.avaaPaivaTapahtumaIkkuna);
    tarkistaIkkunaTilanne(app, merkki);
    merkki->close();
    EXPECT_TRUE(paiva->isVisible());
    EXPECT_FALSE(app.avaaPaivaTapahtumaIkkuna);
    EXPECT_EQ(paivatapahtumaikkuna::avoin(), paiva);
}

TEST_F(PaivaTapahtumaIkkuna, WithoutADayWindowBlockingWindowsChangeNothing)
{
    auto *asetukset = new testi::merkkipaivat;
    asetukset->show();
    tarkistaIkkunaTilanne(app);
    tarkistaIkkunaTilanne(app, asetukset);
    asetukset->close();
    EXPECT_FALSE(app.avaaPaivaTapahtumaIkkuna);
    EXPECT_FALSE(paivatapahtumaikkuna::avoin());
}

TEST_F(PaivaTapahtumaIkkuna, ADayWindowClosedWhileHiddenComesBackEmptyWhenTheBlockerCloses)
{
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::instanssi(app);
    auto *asetukset = new testi::asetukset;
    asetukset->show();
    tarkistaIkkunaTilanne(app);
    ASSERT_FALSE(paiva->isVisible());
    // A click on a day shows it again while the blocker is open, then the user closes it.
    paiva->show();
    paiva->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(paivatapahtumaikkuna::avoin());

    tarkistaIkkunaTilanne(app, asetukset);
    asetukset->close();
    ASSERT_TRUE(paivatapahtumaikkuna::avoin());
    EXPECT_TRUE(paivatapahtumaikkuna::avoin()->isVisible());
    EXPECT_TRUE(paivatapahtumaikkuna::avoin()->naytettyPaiva().isEmpty());
    EXPECT_FALSE(app.avaaPaivaTapahtumaIkkuna);
}

TEST_F(PaivaTapahtumaIkkuna, TheDayEntryWindowBlocksThroughItsOwnOpenAndClose)
{
    tayta();
    tapahtumalisays *merkinnat = tarkistavaLisays(app);
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::instanssi(app);
    tapahtumalisays::lisaaPaivaTapahtuma(app, u"5.3.2025"_s, 1);
    EXPECT_FALSE(paiva->isVisible());
    merkinnat->close();
    EXPECT_TRUE(paiva->isVisible());
}

// While the day entry is open, its stores refill the day's events window where it stays off the
// screen: neither adding an event nor moving one through the move dialog brings it back over the
// day entry, which stays the active window. Closing the day entry shows it, up to date.
TEST_F(PaivaTapahtumaIkkuna, TheDayEntrysStoresLeaveTheWindowOffTheScreen)
{
    tayta();
    tapahtumalisays *merkinnat = tarkistavaLisays(app);
    paivatapahtumaikkuna::naytaPaivaTapahtumaIkkunassa(app, u"6.3.2025"_s);
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::avoin();
    ASSERT_TRUE(paiva);
    tapahtumalisays::lisaaPaivaTapahtuma(app, u"6.3.2025"_s, 1);
    merkinnat->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(merkinnat));
    ASSERT_FALSE(paiva->isVisible());

    merkinnat->findChild<QLineEdit *>(u"tapahtumakentta"_s)->setText(u"Teatteri"_s);
    QTest::mouseClick(merkinnat->findChild<QPushButton *>(u"PushButton9"_s), Qt::LeftButton);
    EXPECT_EQ(lista(paiva)->topLevelItemCount(), 2) << "refilled for its day";
    EXPECT_FALSE(paiva->isVisible());

    merkinnat->LBtapahtumat->setCurrentItem(merkinnat->LBtapahtumat->topLevelItem(0));
    QTest::mouseClick(merkinnat->findChild<QPushButton *>(u"PushButton11"_s), Qt::LeftButton);
    SiirraTapahtumaIkkuna *siirto = merkinnat->siirtoIkkuna();
    ASSERT_TRUE(siirto);
    ASSERT_TRUE(QTest::qWaitForWindowActive(siirto));
    siirto->findChild<QLineEdit *>(u"kentta2"_s)->setText(u"7"_s);
    QTest::mouseClick(siirto->findChild<QPushButton *>(u"Painike0"_s), Qt::LeftButton);
    EXPECT_EQ(lista(paiva)->topLevelItemCount(), 1);
    // The fields emptied after the move are no edit of the user's, so closing asks nothing.
    EXPECT_FALSE(merkinnat->kenttiaMuutettuMuttaEiSiirretty);
    EXPECT_FALSE(paiva->isVisible());
    EXPECT_TRUE(testing_support::waitFor([merkinnat] {
        return QApplication::activeWindow() == merkinnat;
    }));

    EXPECT_TRUE(merkinnat->close());
    EXPECT_TRUE(paiva->isVisible());
    EXPECT_EQ(lista(paiva)->topLevelItemCount(), 1);
}

#include "paivatapahtumaikkuna_test.moc"
