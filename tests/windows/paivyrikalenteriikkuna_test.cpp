#include "windows/paivyrikalenteriikkuna.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/tuntiruudukonkomennot.h"
#include "common/otherprogram.h"
#include "common/menusinsight.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "common/updateserver.h"
#include "common/wait.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/network.h"
#include "platform/textfile.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "state/nayttoteksti.h"
#include "store/paivatietue.h"
#include "ui/menubar12.h"
#include "windows/debugloki.h"
#include "windows/korkeussovitus.h"
#include "windows/teksticanvasluokka.h"
#include "windows/tyopoytakuva.h"
#include "windows/vuorokaudenvaihteentimeri.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <functional>

using namespace Qt::StringLiterals;

// Windows the planner opens by class name.
namespace testi
{
class IsoKalenteriIkkuna : public platform::Window
{
    Q_OBJECT
};
class ToDoWindow : public platform::Window
{
    Q_OBJECT
};
} // namespace testi

namespace
{

const QString F = u"\u2020"_s;

// The window's controls, found by name.
SkaalautuvaKalenteriCanvas *kalenteri(const PaivyriKalenteriIkkuna *w)
{
    return w->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
}
PaivaKalenteriCanvas *tapahtumat(const PaivyriKalenteriIkkuna *w)
{
    return w->findChild<PaivaKalenteriCanvas *>(u"Paivittaistapahtumat"_s);
}
tekstiCanvasLuokka *ipRivi(const PaivyriKalenteriIkkuna *w)
{
    return w->findChild<tekstiCanvasLuokka *>(u"ipnumeroC"_s);
}
vuorokaudenVaihteenTimeri *vaihtoAjastin(const PaivyriKalenteriIkkuna *w)
{
    return w->findChild<vuorokaudenVaihteenTimeri *>(u"vuorokaudenVaihtumisAjastin"_s);
}

class Paivyri : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nimipaivatiedot::nimipaivatiedotLuoNimipaivat();
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        KuunVaiheModuli::TeeKuunVaiheDic();
        platform::clock::setNow([this] {
            return nyt;
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &viesti) {
            viestit << viesti.text;
            return platform::dialogs::Button::Action;
        });
        platform::network::setInterfacesSource([this] {
            return liittymat;
        });
        platform::setScreenAreasSource([this] {
            return QList<QRect> {QRect(0, paneeli, naytto.width(), naytto.height() - paneeli)};
        });
    }
    void TearDown() override
    {
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
        // A window the test closed goes too while its App is here: left for a later test's event
        // loop, its timers would run on an App gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        platform::clock::setNow({});
        platform::dialogs::setHandler({});
        platform::network::setInterfacesSource({});
        platform::setScreenAreasSource({});
        MenuBar12::shared().applicationHandlers() = {};
    }

    PaivyriKalenteriIkkuna *avaa(PaivyriKalenteriIkkuna::Tyopoytakuva kuva = {})
    {
        auto *w = new PaivyriKalenteriIkkuna(app, std::move(kuva));
        w->nappaimet = [this] {
            return napit;
        };
        w->show();
        return w;
    }

    // The screen height the planner counts with: the window's frame, menu bar and toolbar are
    // taken off it.
    int kaytettava(const PaivyriKalenteriIkkuna *w) const
    {
        return naytto.height() - (w->frameGeometry().height() - w->content()->height());
    }

    static platform::Date kuukausi(const PaivyriKalenteriIkkuna *w)
    {
        return kalenteri(w)->KerroPaivaysTiedot();
    }
    static platform::Date paiva(const PaivyriKalenteriIkkuna *w)
    {
        return tapahtumat(w)->KerroPaivaysTiedot();
    }

    App app;
    QDateTime nyt {QDate(2025, 6, 4), QTime(10, 0)}; // the defence forces' flag day
    Qt::KeyboardModifiers napit;
    QSize naytto {1280, 1000};
    int paneeli = 0; // a desktop panel's height at the top of the screen
    QStringList viestit;
    QList<platform::network::Interface> liittymat;
};

// What the fit always leaves: the calendar in proportion, the block of its text's height, the
// window ending thirty below the block.
// Whether the window stands as sovitettu() checks.
bool onSovitettu(PaivyriKalenteriIkkuna *w)
{
    const PaivaKalenteriCanvas *p = tapahtumat(w);
    return kalenteri(w)->height() == int(std::trunc(kalenteri(w)->width() * korkeussovitus::kalenterinSuhde))
        && p->height() == p->vaadittavaKorkeus && p->vaadittavaKorkeus > 60 && w->Height() == p->y() + p->height() + 30;
}

void sovitettu(PaivyriKalenteriIkkuna *w)
{
    const PaivaKalenteriCanvas *p = tapahtumat(w);
    EXPECT_EQ(kalenteri(w)->height(), int(std::trunc(kalenteri(w)->width() * korkeussovitus::kalenterinSuhde)));
    EXPECT_EQ(p->height(), p->vaadittavaKorkeus);
    EXPECT_GT(p->vaadittavaKorkeus, 60);
    EXPECT_EQ(w->Height(), p->y() + p->height() + 30);
}

} // namespace

// Opening ---------------------------------------------------------------------------------------

TEST_F(Paivyri, OnAFreshHomeItOpensCentredBelowTheMenuBarOnToday)
{
    paneeli = 40;
    PaivyriKalenteriIkkuna *w = avaa();
    EXPECT_EQ(w->windowTitle(), u"Päivyri"_s);
    EXPECT_TRUE(w->avattuKokonaan);
    EXPECT_EQ(w->Width(), 330);
    // The title bar just below the panel; the menu bar and toolbar are inside the window.
    EXPECT_EQ(w->frameGeometry().top(), 40);
    EXPECT_EQ(w->Left(), 1280 / 2 - 330 / 2);
    EXPECT_EQ(kuukausi(w).year(), 2025);
    EXPECT_EQ(kuukausi(w).month(), 6);
    EXPECT_EQ(paiva(w).day(), 4);
    EXPECT_TRUE(tapahtumat(w)->liputuspaiva);
    EXPECT_TRUE(kalenteri(w)->skaalaaFontinKoko);
    EXPECT_TRUE(tapahtumat(w)->skaalaaFontinKoko);
    EXPECT_TRUE(kalenteri(w)->naytaKuluvaPaiva);
    sovitettu(w);

    ASSERT_TRUE(w->tp);
    EXPECT_EQ(w->tp->identifier(), u"com.norrvik.orvelia.toolbarpaivyri"_s);
    EXPECT_EQ(w->tp->arrangement(),
        (QStringList {u"vaihdaviikkokaleen"_s, u"kktaakse"_s, u"tamapaiva"_s, u"kketeen"_s, u"tehtavalista"_s, u"zidoziv"_s, u"MuistionToolbar"_s}));
    EXPECT_TRUE(w->tp->isShown());
    EXPECT_EQ(w->tp->itemAction(u"kketeen"_s)->text(), u"Seuraava"_s);
    EXPECT_EQ(w->tp->itemAction(u"kketeen"_s)->toolTip(), u"Seuraava kuukausi"_s);
    // Buttons whose windows are not part of the program are dimmed.
    EXPECT_FALSE(w->tp->itemAction(u"vaihdaviikkokaleen"_s)->isEnabled());
    EXPECT_TRUE(w->tp->itemAction(u"tamapaiva"_s)->isEnabled());

    // The timers as laid out.
    EXPECT_TRUE(w->findChild<QTimer *>(u"LiputusTimeri"_s)->isActive());
    EXPECT_EQ(w->findChild<QTimer *>(u"LiputusTimeri"_s)->interval(), 120);
    EXPECT_TRUE(vaihtoAjastin(w)->isActive());
    EXPECT_EQ(vaihtoAjastin(w)->interval(), 1000);
    EXPECT_TRUE(w->findChild<QTimer *>(u"TimerNykyPaiva"_s)->isActive());
    EXPECT_EQ(w->findChild<QTimer *>(u"TimerNykyPaiva"_s)->interval(), 5000);
    EXPECT_TRUE(w->findChild<QTimer *>(u"TimerAlkukorkeudensaato"_s)->isSingleShot());
    EXPECT_TRUE(w->findChild<QTimer *>(u"tarkistaIPkentanNakyvyys"_s)->isSingleShot());
    // The log and desktop-picture buttons lie outside the visible area.
    EXPECT_LT(w->findChild<QPushButton *>(u"PushButton1"_s)->geometry().right(), 0);
    EXPECT_LT(w->findChild<QPushButton *>(u"BevelButton1"_s)->geometry().right(), 0);
    EXPECT_TRUE(ipRivi(w)->isHidden());
}

// At 408 pixels wide the bar shows the six buttons it showed before the stopwatch had its longer
// name: the stopwatch under a short label, its full name in its tooltip and in the customising
// sheet; only the memo goes behind "››".
TEST_F(Paivyri, ANarrowToolbarKeepsTheStopwatchUnderAShortLabel)
{
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(w->tp);
    platform::Toolbar *p = w->tp;
    const QAction *sekuntikello = p->itemAction(u"zidoziv"_s);
    EXPECT_EQ(sekuntikello->text(), u"Ajanotto"_s);
    EXPECT_EQ(sekuntikello->toolTip(), u"Sekuntikello"_s);
    w->resize(408, w->height());
    const auto nakyvat = [p] {
        QStringList tulos;
        for (const QString &id : p->arrangement()) {
            if (const QWidget *nappi = p->widgetForAction(p->itemAction(id)); nappi && nappi->isVisible()) {
                tulos.append(id);
            }
        }
        return tulos;
    };
    const QStringList kuusi {u"vaihdaviikkokaleen"_s, u"kktaakse"_s, u"tamapaiva"_s, u"kketeen"_s, u"tehtavalista"_s, u"zidoziv"_s};
    EXPECT_TRUE(testing_support::waitFor([&] {
        return w->width() == 408 && p->width() <= 408 && nakyvat() == kuusi;
    })) << nakyvat().join(u' ').toStdString() << " at " << w->width();
}

TEST_F(Paivyri, IsMadeBelowTheFreeAreasTopWithRoomForItsTitleBar)
{
    // The window system keeps the place a window is made at when a later move races with the
    // window's first resizes: a planner made at the screen's top kept its title bar above it.
    paneeli = 30;
    app.yksitop = 0;
    PaivyriKalenteriIkkuna w(app);
    EXPECT_GT(w.titleBarHeight(), 0);
    EXPECT_GE(w.geometry().top(), 30 + w.titleBarHeight());
}

TEST_F(Paivyri, OpensAtItsStoredPlaceAndWidth)
{
    struct Case {
        const char *name;
        qint64 versio;
        qint64 yla;
        qint64 vasen;
        qint64 leveys;
        qint64 muoto;
        int paneeli;
        int odotettuYla; // -1: the title bar just below the panel
        int odotettuVasen;
        int odotettuLeveys;
    };
    const Case cases[] = {
        {"stored place and width", 7, 300, 50, 400, 1, 0, 300, 50, 400},
        {"a top just under the screen's top, whatever the toolbar", 7, 30, 50, 0, 1, 0, 30, 50, 330},
        {"a top above the free area under a panel", 7, 30, 50, 0, 2, 60, -1, 50, 330},
        {"a width of 0 keeps 330", 7, 300, 60, 0, 1, 0, 300, 60, 330},
        {"an older version centres and keeps 330", 4, 300, 50, 400, 1, 0, 300, 475, 330},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        app.versionumeroPreferensseista[0] = c.versio;
        app.yksitop = c.yla;
        app.yksileft = c.vasen;
        app.paivyriLeveys = c.leveys;
        app.paivyri_tyokalupalkinMuoto = c.muoto;
        paneeli = c.paneeli;
        PaivyriKalenteriIkkuna *w = avaa();
        if (c.odotettuYla < 0) {
            EXPECT_EQ(w->frameGeometry().top(), c.paneeli);
        } else {
            EXPECT_EQ(w->Top(), c.odotettuYla);
        }
        EXPECT_EQ(w->Left(), c.odotettuVasen);
        EXPECT_EQ(w->Width(), c.odotettuLeveys);
        delete w;
    }
}

TEST_F(Paivyri, ASecondWindowLeavesTheDesktopPictureTimerAlone)
{
    QTimer ajastin;
    // The program sets its timer's mode on the window's request, as Ohjelma connects it.
    const auto avaaAjastimella = [&] {
        auto *w = new PaivyriKalenteriIkkuna(app);
        QObject::connect(w, &PaivyriKalenteriIkkuna::tyopoytakuvaAjastinAsetettava, w, [&] {
            tyopoytakuva::asetaAjastimenTila(app, &ajastin);
        });
        w->show();
    };
    app.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    avaaAjastimella();
    EXPECT_TRUE(ajastin.isActive());
    EXPECT_TRUE(app.TyopoytakuvantekoajastimenModeAsetettu);
    app.TeeTyopoydanTaustakuvaAutomaattisesti = false;
    avaaAjastimella();
    EXPECT_TRUE(ajastin.isActive());
}

// Month navigation ------------------------------------------------------------------------------

TEST_F(Paivyri, StepsByTheKeysHeldAndStopsAt1754)
{
    PaivyriKalenteriIkkuna *w = avaa();
    const Qt::KeyboardModifiers ei;
    const Qt::KeyboardModifiers vaihto = Qt::ShiftModifier;
    const Qt::KeyboardModifiers optio = Qt::AltModifier;
    const Qt::KeyboardModifiers molemmat = Qt::ShiftModifier | Qt::AltModifier;
    const Qt::KeyboardModifiers komento = Qt::ControlModifier;
    struct Case {
        const char *name;
        int vuosi;
        int kuukausi;
        Qt::KeyboardModifiers napit;
        bool taakse;
        int uusiVuosi;
        int uusiKuukausi;
        bool varoitus;
        int paivaSiirtyy; // days the day block moves
    };
    const Case cases[] = {
        {"January 1754 back", 1754, 1, ei, true, 1754, 1, true, 0},
        {"January 1754 back with Option and Shift", 1754, 1, molemmat, true, 1754, 1, true, 0},
        {"February 1754 back", 1754, 2, ei, true, 1754, 1, false, 0},
        {"February 1754 back with Shift", 1754, 2, vaihto, true, 1754, 2, true, 0},
        {"February 1754 back with Option", 1754, 2, optio, true, 1753, 2, false, 0},
        {"1753 back", 1753, 6, ei, true, 1753, 6, true, 0},
        {"1753 forward", 1753, 6, ei, false, 1753, 7, false, 0},
        {"April 1754 back with Shift", 1754, 4, vaihto, true, 1754, 4, true, 0},
        {"May 1754 back with Shift", 1754, 5, vaihto, true, 1754, 1, false, 0},
        {"December 1754 back with Shift", 1754, 12, vaihto, true, 1754, 8, false, 0},
        {"1754 back with Command", 1754, 9, komento, true, 1754, 9, true, 0},
        {"1755 back with Command", 1755, 9, komento, true, 1755, 8, false, 0},
        {"forward a month over the year", 2025, 12, ei, false, 2026, 1, false, 0},
        {"forward four months", 2025, 12, vaihto, false, 2026, 4, false, 0},
        {"forward a year", 2025, 12, optio, false, 2026, 12, false, 0},
        {"back a year", 2025, 3, optio, true, 2024, 3, false, 0},
        {"Option and Shift back move the day block only", 2025, 3, molemmat, true, 2025, 3, false, -1},
        {"Option and Shift forward move the day block only", 2025, 3, molemmat, false, 2025, 3, false, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        napit = {};
        kalenteri(w)->Aseta_kalenteriPaivays(15, c.kuukausi, c.vuosi);
        kalenteri(w)->LaskePaivaMatriisi();
        tapahtumat(w)->Aseta_kalenteriPaivays(30, 6, 2025);
        viestit.clear();
        napit = c.napit;
        if (c.taakse) {
            w->SiirryEdelliseenKuukauteen();
        } else {
            w->SiirrySeuraavaanKuukauteen();
        }
        EXPECT_EQ(kuukausi(w).year(), c.uusiVuosi);
        EXPECT_EQ(kuukausi(w).month(), c.uusiKuukausi);
        EXPECT_EQ(viestit, c.varoitus ? QStringList {u"Orvelia ei näytä vuosia ennen vuotta 1754."_s} : QStringList());
        EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 30).addDays(c.paivaSiirtyy));
        if (!c.varoitus) {
            sovitettu(w);
        }
    }
}

TEST_F(Paivyri, TodayMovesTheCalendarOrWithOptionTheDayBlock)
{
    PaivyriKalenteriIkkuna *w = avaa();
    kalenteri(w)->Aseta_kalenteriPaivays(1, 1, 2000);
    tapahtumat(w)->Aseta_kalenteriPaivays(2, 2, 2002);
    w->SiirryNykyHetkeen();
    EXPECT_EQ(kuukausi(w).year(), 2025);
    EXPECT_EQ(kuukausi(w).month(), 6);
    EXPECT_EQ(paiva(w).toQDate(), QDate(2002, 2, 2));

    kalenteri(w)->Aseta_kalenteriPaivays(1, 1, 2000);
    napit = Qt::AltModifier;
    w->SiirryNykyHetkeen();
    EXPECT_EQ(kuukausi(w).year(), 2000);
    EXPECT_EQ(kuukausi(w).month(), 1);
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 4));
}

// Timers, flag and day change -------------------------------------------------------------------

TEST_F(Paivyri, TheDayChangeTimerFollowsTheClock)
{
    PaivyriKalenteriIkkuna *w = avaa();
    // Within a second of opening the month calendar shows today's month whatever it showed.
    kalenteri(w)->Aseta_kalenteriPaivays(15, 3, 2020);
    EXPECT_TRUE(testing_support::waitFor(
        [w] {
            return kuukausi(w).year() == 2025 && kuukausi(w).month() == 6;
        },
        3000));
    vaihtoAjastin(w)->stop();
    w->findChild<QTimer *>(u"TimerNykyPaiva"_s)->stop();

    // Midnight inside the month: the calendar keeps its month; the day block follows at the
    // return-to-today timer.
    nyt = QDateTime(QDate(2025, 6, 5), QTime(0, 0, 1));
    vaihtoAjastin(w)->Action();
    EXPECT_EQ(kuukausi(w).month(), 6);
    EXPECT_EQ(paiva(w).day(), 4);
    w->TimerNykyPaiva_Action();
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 5));
    EXPECT_FALSE(tapahtumat(w)->liputuspaiva);
    sovitettu(w);

    // Midnight at the month's end: the calendar moves to the new month at once.
    kalenteri(w)->Aseta_kalenteriPaivays(15, 1, 2024);
    nyt = QDateTime(QDate(2025, 7, 1), QTime(0, 0, 1));
    vaihtoAjastin(w)->Action();
    EXPECT_EQ(kuukausi(w).month(), 7);
    EXPECT_EQ(kuukausi(w).year(), 2025);
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 5));
    w->TimerNykyPaiva_Action();
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 7, 1));
}

TEST_F(Paivyri, AStepOfTheDayBlockLastsWhileOptionIsHeld)
{
    PaivyriKalenteriIkkuna *w = avaa();
    w->findChild<QTimer *>(u"TimerNykyPaiva"_s)->stop();
    napit = Qt::AltModifier | Qt::ShiftModifier;
    w->SiirrySeuraavaanKuukauteen();
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 5));
    napit = Qt::AltModifier;
    w->TimerNykyPaiva_Action();
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 5));
    napit = {};
    // The ratio is taken again at the next resize, from the size recorded before it.
    w->sivusuhde = 1.5;
    const double suhde = w->deltaKorkeus / w->deltaLeveys;
    w->TimerNykyPaiva_Action();
    EXPECT_EQ(paiva(w).toQDate(), QDate(2025, 6, 4));
    EXPECT_DOUBLE_EQ(w->sivusuhde, suhde);
    EXPECT_TRUE(w->findChild<QTimer *>(u"KorkeussaatoTimeri"_s)->isActive());
}

TEST_F(Paivyri, TheFlagWavesOnFlagDaysOnly)
{
    PaivyriKalenteriIkkuna *w = avaa();
    w->findChild<QTimer *>(u"LiputusTimeri"_s)->stop();
    w->mikalippu = 0;
    QList<int> kuvat;
    for (int i = 0; i < 11; ++i) {
        w->LiputusTimeri_Action();
        kuvat << w->mikalippu;
    }
    EXPECT_EQ(kuvat, (QList<int> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    const QImage lippu = w->findChild<QWidget *>(u"lippukangas"_s)->grab().toImage();
    bool piirretty = false;
    for (int y = 0; y < lippu.height() && !piirretty; ++y) {
        for (int x = 0; x < lippu.width(); ++x) {
            piirretty = piirretty || lippu.pixelColor(x, y) != kalenteri(w)->grab(QRect(2, 2, 17, 15)).toImage().pixelColor(0, 0);
        }
    }
    EXPECT_TRUE(piirretty);

    tapahtumat(w)->Aseta_kalenteriPaivays(5, 6, 2025);
    tapahtumat(w)->Merkitse_kaikki();
    ASSERT_FALSE(tapahtumat(w)->liputuspaiva);
    w->mikalippu = 3;
    w->LiputusTimeri_Action();
    EXPECT_EQ(w->mikalippu, 3);
}

// Assistive technology reads the painted calendars as they show: the month by its title and its
// days' events, the day block by its date with its names, holiday and events, and both follow a
// change of day.
TEST_F(Paivyri, AssistiveTechnologyReadsTheCalendarsAsTheyShow)
{
    app.paivittaisetPaivyriin = true;
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(u"20250604¶Paraati¶10:00†Kokous†0†0†0†PT1H†a1†"_s));
    PaivyriKalenteriIkkuna *w = avaa();
    const auto luku = [](QWidget *kangas, QAccessible::Text laji) {
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kangas);
        return liittyma ? liittyma->text(laji) : QString();
    };
    EXPECT_EQ(luku(kalenteri(w), QAccessible::Name), u"Kesäkuu 2025"_s);
    // A day of several items shows their count, as its cell does.
    EXPECT_EQ(luku(kalenteri(w), QAccessible::Description).split(u'\n').filter(u"4. kesäkuuta"_s),
        QStringList {u"Keskiviikkona, 4. kesäkuuta 2025: Puol. voim. lippuj. p.; 2 tapahtumaa"_s});

    EXPECT_EQ(luku(tapahtumat(w), QAccessible::Name), u"Keskiviikkona, 4. kesäkuuta 2025"_s);
    const QString paivanTeksti = luku(tapahtumat(w), QAccessible::Description);
    for (const QString &osa : {tapahtumat(w)->nimiPaivaNimet[0], tapahtumat(w)->pyhapaivanNimi, u"Paraati"_s, u"Kokous"_s}) {
        SCOPED_TRACE(osa.toStdString());
        EXPECT_FALSE(osa.isEmpty());
        EXPECT_TRUE(paivanTeksti.contains(osa)) << paivanTeksti.toStdString();
    }

    tapahtumat(w)->Aseta_kalenteriPaivays(5, 6, 2025);
    tapahtumat(w)->Merkitse_kaikki();
    EXPECT_EQ(luku(tapahtumat(w), QAccessible::Name), u"Torstaina, 5. kesäkuuta 2025"_s);
    EXPECT_FALSE(luku(tapahtumat(w), QAccessible::Description).contains(u"Kokous"_s));
}

// The height fit --------------------------------------------------------------------------------

TEST_F(Paivyri, TheFirstResizeFixesTheRatioAndTheWidestWidth)
{
    PaivyriKalenteriIkkuna *w = avaa();
    naytto.setHeight(900 + (w->frameGeometry().height() - w->content()->height()));
    w->sivusuhde = 0;
    w->deltaLeveys = 330;
    w->deltaKorkeus = 394;
    w->setWidth(340);
    EXPECT_DOUBLE_EQ(w->sivusuhde, 394.0 / 330.0);
    EXPECT_EQ(w->maximumWidth(), 686);
    EXPECT_EQ(app.paivyriLeveys, w->Width());
    // Later resizes keep the ratio.
    w->setWidth(320);
    EXPECT_DOUBLE_EQ(w->sivusuhde, 394.0 / 330.0);
    sovitettu(w);
}

TEST_F(Paivyri, OnASmallScreenTheFitsSettleAndStop)
{
    naytto = QSize(1280, 420);
    PaivyriKalenteriIkkuna *w = avaa();
    // The adjusting passes run out; nothing keeps the window changing.
    EXPECT_TRUE(testing_support::waitFor([w] {
        return !w->findChild<QTimer *>(u"KorkeussaatoTimeri"_s)->isActive();
    }));
    testing_support::spin(700);
    const int leveys = w->Width();
    const int korkeus = w->Height();
    testing_support::spin(700);
    EXPECT_EQ(w->Width(), leveys);
    EXPECT_EQ(w->Height(), korkeus);
    EXPECT_GE(w->Width(), 190);
    EXPECT_EQ(w->Height(), tapahtumat(w)->y() + tapahtumat(w)->height() + 30);
}

TEST_F(Paivyri, TheFitForOtherWindowsKeepsTheWidth)
{
    PaivyriKalenteriIkkuna *w = avaa();
    const int leveys = w->Width();
    w->setHeight(w->Height() + 120);
    w->SaadaNimipaivakentanKorkeus();
    EXPECT_EQ(w->Width(), leveys);
    const double suhde = double(kalenteri(w)->width()) / kalenteri(w)->height();
    EXPECT_GE(suhde, 1.34);
    EXPECT_LE(suhde, 1.37);
}

// Window events ---------------------------------------------------------------------------------

TEST_F(Paivyri, MovesAreKeptBelowThePanelAndRememberedOnTheScreen)
{
    paneeli = 40;
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->setTop(300);
    w->setLeft(200);
    EXPECT_EQ(app.yksitop, 300);
    EXPECT_EQ(app.yksileft, 200);
    w->setTop(10);
    EXPECT_EQ(w->frameGeometry().top(), 40);
    EXPECT_EQ(app.yksitop, w->Top());
    const qint64 ylin = app.yksitop;
    w->setLeft(-40);
    EXPECT_EQ(app.yksileft, 200);
    w->setTop(5000);
    EXPECT_EQ(app.yksitop, ylin);
}

// A planner never moved after it opened keeps its place for the next start: the moves that
// placed it were taken for the window manager's and not stored, and the next planner opened at
// the screen's corner.
TEST_F(Paivyri, ANeverMovedWindowOpensWhereItWasAtTheNextStart)
{
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const int yla = w->Top();
    const int vasen = w->Left();
    ASSERT_GT(vasen, 0) << "opened centred";
    w->close();
    EXPECT_EQ(app.yksitop, yla);
    EXPECT_EQ(app.yksileft, vasen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    app.versionumeroPreferensseista[0] = 7;
    PaivyriKalenteriIkkuna *seuraava = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(seuraava));
    EXPECT_EQ(seuraava->Top(), yla);
    EXPECT_EQ(seuraava->Left(), vasen);
}

// With settings of no version or an old one, the first planner of the run opens centred; one
// closed and opened again in the same run comes back where it was left and at its width, as it
// does after a restart.
TEST_F(Paivyri, AWindowOpenedAgainInTheRunComesBackWhereItWasLeft)
{
    for (const qint64 versio : {0, 4}) {
        SCOPED_TRACE(versio);
        app.paivyrinPaikkaTallessa = false;
        app.versionumeroPreferensseista[0] = versio;
        PaivyriKalenteriIkkuna *w = avaa();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->setWidth(360);
        w->setLeft(150);
        w->setTop(220);
        QCoreApplication::processEvents();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PaivyriKalenteriIkkuna *uusi = avaa();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uusi));
        EXPECT_EQ(uusi->Left(), 150);
        EXPECT_EQ(uusi->Top(), 220);
        EXPECT_EQ(uusi->Width(), 360);
        uusi->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The planner moved last decides where the next one opens: closing one that was never moved
// after another was stores no place.
TEST_F(Paivyri, TheWindowMovedLastDecidesWhereTheNextOneOpens)
{
    PaivyriKalenteriIkkuna *siirretty = avaa();
    PaivyriKalenteriIkkuna *paikallaan = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(siirretty));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(paikallaan));
    siirretty->setLeft(140);
    siirretty->setTop(230);
    ASSERT_NE(paikallaan->Left(), 140);
    siirretty->close();
    paikallaan->close();
    EXPECT_EQ(app.yksileft, 140);
    EXPECT_EQ(app.yksitop, 230);
}

// While the window manager frames a new window it passes through the screen's corner. A move
// answered there with one of the window's own was carried out after the manager had placed the
// window, and the planner opened at the screen's left edge.
TEST_F(Paivyri, TheWindowManagersStepsBeforeItPlacesTheWindowAreLeftToIt)
{
    paneeli = 40;
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_FALSE(w->windowHandle()->isExposed());
    const qint64 ylin = app.yksitop;
    const qint64 vasen = app.yksileft;
    w->setGeometry(QRect(QPoint(0, 0), w->geometry().size()));
    EXPECT_EQ(w->geometry().topLeft(), QPoint(0, 0)) << "no move of the window's own";
    EXPECT_EQ(app.yksitop, ylin);
    EXPECT_EQ(app.yksileft, vasen);

    // Once placed, a move above the panel is put back below it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->setTop(5);
    EXPECT_EQ(w->frameGeometry().top(), 40);
}

// The manager can activate a new window before it reports where it placed it. The planner's
// activation then moved it, below the panel or onto the screen as its height was fitted, from the
// manager's last step at the screen's corner, and it opened at the screen's left edge after all.
TEST_F(Paivyri, AnActivationBeforeTheWindowManagerReportsItsPlaceLeavesTheStepToIt)
{
    paneeli = 40;
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_FALSE(w->windowHandle()->isExposed());
    // The manager's step at the corner, reported by the window system as its moves are.
    const QPoint oma = w->geometry().topLeft();
    w->setGeometry(QRect(QPoint(0, 0), w->geometry().size()));
    QMoveEvent askel(QPoint(0, 0), oma);
    QSpontaneKeyEvent::setSpontaneous(&askel);
    // Sent as the window system delivers it: sendEvent() would make it the program's own.
    static_cast<QObject *>(w)->event(&askel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QPoint ennen = w->geometry().topLeft();
    ASSERT_LT(w->frameGeometry().top(), 40) << "still at the manager's step";
    // The first activation fits the height, as a resize does.
    w->setWidth(w->Width() + 20);
    EXPECT_EQ(w->geometry().topLeft(), ennen) << "no fit onto the screen from the step";
    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(w, &paalle);
    EXPECT_TRUE(w->IkkunaOnAktiivinen);
    EXPECT_EQ(w->geometry().topLeft(), ennen) << "no move of the window's own";

    // Once placed, activations keep the window below the panel again.
    w->setTop(50);
    paneeli = 80;
    QApplication::sendEvent(w, &paalle);
    EXPECT_EQ(w->frameGeometry().top(), 80);
}

TEST_F(Paivyri, GrowingNearTheBottomMovesTheWindowUpOntoTheScreen)
{
    PaivyriKalenteriIkkuna *w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    w->setTop(600);
    const int ennen = w->Height();
    w->setWidth(520);
    ASSERT_GT(w->Height(), ennen);
    EXPECT_LE(w->frameGeometry().bottom(), naytto.height() - 1);
    EXPECT_GE(w->frameGeometry().top(), 0);
    EXPECT_EQ(w->Width(), 520);
}

TEST_F(Paivyri, OpacityFollowsActivationAndThePointer)
{
    PaivyriKalenteriIkkuna *w = avaa();
    app.ikkunaAlpha = 0.5;
    app.ikkunaAlphaMini = true;
    QEvent pois(QEvent::WindowDeactivate);
    QApplication::sendEvent(w, &pois);
    EXPECT_FALSE(w->IkkunaOnAktiivinen);
    EXPECT_NEAR(w->windowOpacity(), 0.5, 0.01);
    QEnterEvent sisaan(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(w, &sisaan);
    EXPECT_NEAR(w->windowOpacity(), 0.75, 0.01);
    QEvent ulos(QEvent::Leave);
    QApplication::sendEvent(w, &ulos);
    EXPECT_NEAR(w->windowOpacity(), 0.5, 0.01);
    QEvent paalle(QEvent::WindowActivate);
    QApplication::sendEvent(w, &paalle);
    EXPECT_TRUE(w->IkkunaOnAktiivinen);
    EXPECT_NEAR(w->windowOpacity(), 1.0, 0.01);
    app.ikkunaAlpha = 0;
    QApplication::sendEvent(w, &pois);
    EXPECT_NEAR(w->windowOpacity(), 1.0, 0.01);
}

// A background planner under the pointer is raised to 75 % only from a set opacity below it; with
// none set it stays opaque, as the week window does.
TEST_F(Paivyri, ThePointerRaisesOnlyASetOpacityBelowThreeQuarters)
{
    struct Tapaus {
        const char *nimi;
        double alpha;
        bool mini;
        double taustalla;
        double osoittimenAlla;
    };
    const Tapaus tapaukset[] = {
        {"no opacity set", 0, true, 1.0, 1.0},
        {"a negative one", -1, true, 1.0, 1.0},
        {"half", 0.5, true, 0.5, 0.75},
        {"half, the option off", 0.5, false, 0.5, 0.5},
        {"above three quarters", 0.9, true, 0.9, 0.9},
    };
    PaivyriKalenteriIkkuna *w = avaa();
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.ikkunaAlpha = t.alpha;
        app.ikkunaAlphaMini = t.mini;
        QEvent pois(QEvent::WindowDeactivate);
        QApplication::sendEvent(w, &pois);
        EXPECT_NEAR(w->windowOpacity(), t.taustalla, 0.01);
        QEnterEvent sisaan(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(w, &sisaan);
        EXPECT_NEAR(w->windowOpacity(), t.osoittimenAlla, 0.01);
        QEvent ulos(QEvent::Leave);
        QApplication::sendEvent(w, &ulos);
        EXPECT_NEAR(w->windowOpacity(), t.taustalla, 0.01);
    }
}

TEST_F(Paivyri, ClosingStoresTheToolbarState)
{
    PaivyriKalenteriIkkuna *w = avaa();
    const int ylin = w->otsakepalkinminimipudotus();
    w->setToolbarSizeMode(2, 3);
    w->tp->setShown(false);
    w->close();
    EXPECT_FALSE(app.paivyri_tyokalupalkkiNakyy);
    EXPECT_EQ(app.paivyri_tyokalupalkinKoko, 2);
    EXPECT_EQ(app.paivyri_tyokalupalkinMuoto, 3);
    // The toolbar, inside the window, leaves the next window's minimum top as it was; the toolbar
    // comes back as it was.
    PaivyriKalenteriIkkuna *uusi = avaa();
    EXPECT_EQ(uusi->otsakepalkinminimipudotus(), ylin);
    EXPECT_FALSE(uusi->tp->isShown());
    EXPECT_EQ(uusi->tp->sizeMode(), 2);
}

TEST_F(Paivyri, ADroppedCalendarFileIsImportedAndOtherFilesAreNot)
{
    QStringList tuodut;
    PaivyriKalenteriIkkuna *w = avaa();
    QObject::connect(w, &PaivyriKalenteriIkkuna::dokumenttienAvausPyydetty, w, [&tuodut](const QStringList &tiedostot) {
        tuodut += tiedostot;
    });
    EXPECT_TRUE(w->acceptDrops());
    const auto pudota = [w](const QString &nimi) {
        const QString polku = testing_support::home() + u'/' + nimi;
        EXPECT_TRUE(platform::textfile::write(polku, u"BEGIN:VCALENDAR\nEND:VCALENDAR\n"_s));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(polku)});
        // A drag enters the window first; the drop follows where the window took it.
        QDragEnterEvent sisaan(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &sisaan);
        QDropEvent pudotus(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &pudotus);
        return polku;
    };
    const QString ics = pudota(u"tapahtumat.ics"_s);
    pudota(u"muistio.txt"_s);
    EXPECT_EQ(tuodut, QStringList {ics});
}

// Menus -----------------------------------------------------------------------------------------

TEST_F(Paivyri, MenuTextsFollowTheKeysAndTheWindowsState)
{
    MenuBar12 &valikot = MenuBar12::shared();
    PaivyriKalenteriIkkuna *w = avaa();
    struct Case {
        const char *name;
        Qt::KeyboardModifiers napit;
        QString taakse;
        QString eteen;
    };
    const Case cases[] = {
        {"no keys", {}, u"Edellinen kuukausi"_s, u"Seuraava kuukausi"_s},
        {"Shift", Qt::ShiftModifier, u"Neljä kuukautta taaksepäin"_s, u"Neljä kuukautta eteenpäin"_s},
        {"Option", Qt::AltModifier, u"Vuosi taaksepäin"_s, u"Vuosi eteenpäin"_s},
        {"Option wins over Shift", Qt::AltModifier | Qt::ShiftModifier, u"Vuosi taaksepäin"_s, u"Vuosi eteenpäin"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        napit = c.napit;
        valikot.enableMenuItems(w);
        EXPECT_EQ(valikot.item(u"SiirryEdellinenkuukausi"_s)->text(), c.taakse);
        EXPECT_EQ(valikot.item(u"SiirrySeuraavakuukausi"_s)->text(), c.eteen);
    }
    napit = {};
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"SiirryTamaPaiva"_s)->text(), u"Näytä kuluva kuukausi"_s);
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi Päivyri-ikkuna"_s);
    EXPECT_EQ(valikot.item(u"SisaltoToolbar"_s)->text(), u"Kätke työkalupalkki"_s);
    EXPECT_EQ(valikot.item(u"TyokalupalkinnakymaKoko"_s)->text(), u"Pienikokoinen"_s);
    EXPECT_EQ(valikot.item(u"SisaltoNaytatapahtumamerkinnat"_s)->text(), u"Näytä päivittäistapahtumat"_s);
    EXPECT_EQ(valikot.item(u"MuotoNaytaruudukko"_s)->text(), u"Näytä Kuukausikalenterin ruudukko"_s);
    // Both canvases scale their fonts: the size submenu shows but is disabled.
    EXPECT_TRUE(valikot.item(u"KuukausikalenteriPeruskirjasimenkoko"_s)->isVisible());
    EXPECT_FALSE(valikot.item(u"KuukausikalenteriPeruskirjasimenkoko"_s)->isEnabled());
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isVisible());
    EXPECT_TRUE(valikot.item(u"ArkistoUusi"_s)->isEnabled());
    for (const QString &piilossa : {u"ArkistoTallenna"_s, u"EditFind"_s, u"ShowWeekCalendarTextField"_s, u"SiirryEdellinenvuosi"_s, u"FontsBold"_s}) {
        SCOPED_TRACE(piilossa.toStdString());
        EXPECT_FALSE(valikot.item(piilossa)->isVisible());
    }

    w->setToolbarSizeMode(2, 1);
    w->tp->setShown(false);
    tapahtumat(w)->skaalaaFontinKoko = false;
    app.paivittaisetPaivyriin = true;
    kalenteri(w)->naytaLinjat = true;
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"SisaltoToolbar"_s)->text(), u"Näytä työkalupalkki"_s);
    EXPECT_EQ(valikot.item(u"TyokalupalkinnakymaKoko"_s)->text(), u"Normaalikokoinen"_s);
    EXPECT_TRUE(valikot.item(u"KuukausikalenteriPeruskirjasimenkoko"_s)->isEnabled());
    EXPECT_EQ(valikot.item(u"SisaltoNaytatapahtumamerkinnat"_s)->text(), u"Älä näytä päivittäistapahtumia viikkokalenterissa"_s);
    EXPECT_EQ(valikot.item(u"MuotoNaytaruudukko"_s)->text(), u"Älä näytä Kuukausikalenterin ruudukkoa"_s);
}

TEST_F(Paivyri, TheToolbarCanBeCustomisedFromTheContentMenuWhileThePlannerIsInFront)
{
    MenuBar12 &valikot = MenuBar12::shared();
    const QString mukauta = u"menuNimi_SisaltoCocoaMenuItemCustomizeToolbarLocalizedText"_s;
    PaivyriKalenteriIkkuna *w = avaa();
    valikot.enableMenuItems(w);
    EXPECT_TRUE(valikot.item(mukauta)->isEnabled());
    // A window without a toolbar leaves it disabled.
    testi::ToDoWindow ilman;
    valikot.enableMenuItems(&ilman);
    EXPECT_FALSE(valikot.item(mukauta)->isEnabled());
}

TEST_F(Paivyri, TheChosenFontIsCheckMarked)
{
    MenuBar12 &valikot = MenuBar12::shared();
    PaivyriKalenteriIkkuna *w = avaa();
    const QList<QAction *> fontit = valikot.itemArray(u"FontFontName"_s);
    ASSERT_GE(fontit.size(), 2) << "the system lists fewer than two fonts";
    app.Paivyri_fontti_kkale_vkp = fontit[1]->text();
    valikot.enableMenuItems(w);
    EXPECT_TRUE(valikot.isChecked(u"FontFontName"_s, 1));
    EXPECT_FALSE(valikot.isChecked(u"FontFontName"_s, 0));
    app.Paivyri_fontti_kkale_vkp = u"Ei asennettu fontti"_s;
    valikot.enableMenuItems(w);
    for (int i = 0; i < fontit.size(); ++i) {
        EXPECT_FALSE(valikot.isChecked(u"FontFontName"_s, i));
    }
}

TEST_F(Paivyri, TheCommandsItAnswersReachItThroughTheMenuBar)
{
    MenuBar12 &valikot = MenuBar12::shared();
    PaivyriKalenteriIkkuna *w = avaa();
    const auto komento = [&valikot, w](const QString &nimi, int index = 0) {
        return valikot.dispatch(nimi, index, w);
    };

    EXPECT_TRUE(komento(u"SiirrySeuraavakuukausi"_s));
    EXPECT_EQ(kuukausi(w).month(), 7);
    EXPECT_TRUE(komento(u"SiirryEdellinenkuukausi"_s));
    EXPECT_TRUE(komento(u"SiirryEdellinenkuukausi"_s));
    EXPECT_EQ(kuukausi(w).month(), 5);
    // Cmd+D: the current month; the day block stays where it is.
    tapahtumat(w)->Aseta_kalenteriPaivays(1, 1, 2020);
    EXPECT_TRUE(valikot.activateShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), w));
    EXPECT_EQ(kuukausi(w).month(), 6);
    EXPECT_EQ(paiva(w).year(), 2020);

    EXPECT_TRUE(komento(u"MuotoNaytaruudukko"_s));
    EXPECT_TRUE(kalenteri(w)->naytaLinjat);
    EXPECT_TRUE(app.PaivyriNaytaRuudukko);

    // Each flag is inverted by itself.
    tapahtumat(w)->naytaPaivittaistapahtumat = true;
    app.paivittaisetPaivyriin = false;
    EXPECT_TRUE(komento(u"SisaltoNaytatapahtumamerkinnat"_s));
    EXPECT_FALSE(tapahtumat(w)->naytaPaivittaistapahtumat);
    EXPECT_TRUE(app.paivittaisetPaivyriin);

    EXPECT_TRUE(komento(u"SisaltoToolbar"_s));
    EXPECT_FALSE(w->tp->isShown());
    EXPECT_FALSE(app.paivyri_tyokalupalkkiNakyy);
    EXPECT_TRUE(komento(u"SisaltoToolbar"_s));
    EXPECT_TRUE(w->tp->isShown());

    // The size item: default → small → regular → small; the display items keep the size.
    QList<int> koot;
    for (int i = 0; i < 3; ++i) {
        komento(u"TyokalupalkinnakymaKoko"_s);
        koot << w->tp->sizeMode();
    }
    EXPECT_EQ(koot, (QList<int> {2, 1, 2}));
    komento(u"TyokalupalkinnakymaVainteksti"_s);
    EXPECT_EQ(w->tp->displayMode(), 3);
    EXPECT_EQ(w->tp->sizeMode(), 2);
    komento(u"TyokalupalkinnakymaVainkuva"_s);
    EXPECT_EQ(w->tp->displayMode(), 2);
    komento(u"TyokalupalkinnakymaTekstijakuva"_s);
    EXPECT_EQ(w->tp->displayMode(), 1);

    const QList<QAction *> fontit = valikot.itemArray(u"FontFontName"_s);
    ASSERT_FALSE(fontit.isEmpty());
    const QString fontti = fontit.last()->text();
    EXPECT_TRUE(komento(u"FontFontName"_s, valikot.indexOf(fontit.last())));
    EXPECT_EQ(kalenteri(w)->viikonpaivanfontti, fontti);
    EXPECT_EQ(kalenteri(w)->kalenteriotsikkofontti, fontti);
    EXPECT_EQ(tapahtumat(w)->tekstinFontti, fontti);
    EXPECT_EQ(tapahtumat(w)->otsikkofontti, fontti);
    EXPECT_EQ(app.Paivyri_fontti_kkale_vkp, fontti);
    EXPECT_EQ(app.Paivyri_fontti_kkale_ots, fontti);
    EXPECT_EQ(app.Paivyri_fontti_tapaht_txt, fontti);
    EXPECT_EQ(app.Paivyri_fontti_tapaht_ots, fontti);
    sovitettu(w);

    // New window: another planner; this one is unchanged. Close: this one goes.
    EXPECT_TRUE(komento(u"ArkistoUusi"_s));
    EXPECT_EQ(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().size(), 2);
    EXPECT_TRUE(komento(u"FileSulje"_s));
    EXPECT_EQ(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().size(), 1);
    EXPECT_NE(platform::Window::openWindowsOf<PaivyriKalenteriIkkuna>().first(), w);
}

TEST_F(Paivyri, CommandsOfAbsentWindowsAreNotAnswered)
{
    PaivyriKalenteriIkkuna *w = avaa();
    const platform::MenuHandlers &omat = MenuBar12::shared().handlers(w);
    EXPECT_FALSE(omat.handles(u"IkkunaVaihdaPivyriViikkokalenteri"_s));
    EXPECT_FALSE(omat.handles(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s));
    EXPECT_FALSE(omat.handles(u"FontSize"_s));
    EXPECT_TRUE(omat.handles(u"SiirryTamaPaiva"_s));
}

TEST_F(Paivyri, TheDesktopPictureIsMadeAndAFailureIsTold)
{
    int koodi = 5;
    int asennettu = 0;
    QWidget *kertojana = nullptr;
    PaivyriKalenteriIkkuna::Tyopoytakuva kuva;
    kuva.tee = [&koodi](QWidget *, double kerroin) {
        EXPECT_GT(kerroin, 0);
        return koodi;
    };
    kuva.asenna = [&asennettu, &kertojana](QWidget *ikkuna) {
        kertojana = ikkuna;
        ++asennettu;
    };
    PaivyriKalenteriIkkuna *w = avaa(std::move(kuva));
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, w));
    EXPECT_EQ(viestit, QStringList {u"Työpöytäkuvan asettaminen epäonnistui. Virhekoodi 5."_s});
    EXPECT_EQ(asennettu, 0);
    koodi = 0;
    MenuBar12::shared().dispatch(u"FileTeekalenteriikkunastatyopoydantaustakuva"_s, 0, w);
    EXPECT_EQ(asennettu, 1);
    EXPECT_EQ(kertojana, w) << "a desktop that does not take it is told over the window";
}

TEST_F(Paivyri, SwitchesToTheWeekCalendarAndBringsUpTheTaskLists)
{
    // The program answers the commands of both windows and serves the planner's requests as its
    // registry does: the week calendar is used or made, the task lists all come forward.
    int luotuja = 0;
    platform::MenuHandlers &sovellus = MenuBar12::shared().applicationHandlers();
    sovellus.add(u"IkkunatViikko"_s, [] {
        return true;
    });
    sovellus.add(u"IkkunaTehtavalista"_s, [] {
        return true;
    });
    const auto nayta = [](platform::Window *ikkuna) {
        ikkuna->show();
    };
    auto *w = new PaivyriKalenteriIkkuna(app);
    QObject::connect(w, &PaivyriKalenteriIkkuna::viikkokalenteriPyydetty, w, [&] {
        const auto viikot = platform::Window::openWindowsOf<testi::IsoKalenteriIkkuna>();
        if (viikot.isEmpty()) {
            ++luotuja;
            nayta(new testi::IsoKalenteriIkkuna);
        } else {
            nayta(viikot.first());
        }
    });
    QObject::connect(w, &PaivyriKalenteriIkkuna::tehtavalistaPyydetty, w, [&] {
        const auto listat = platform::Window::openWindowsOf<testi::ToDoWindow>();
        for (platform::Window *lista : listat) {
            nayta(lista);
        }
        if (listat.isEmpty()) {
            ++luotuja;
            nayta(new testi::ToDoWindow);
        }
    });
    w->show();
    EXPECT_TRUE(w->tp->itemAction(u"vaihdaviikkokaleen"_s)->isEnabled());
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"IkkunaVaihdaPivyriViikkokalenteri"_s, 0, w));
    EXPECT_EQ(platform::Window::openWindowsOf<testi::IsoKalenteriIkkuna>().size(), 1);
    w->ToolbarAction(u"vaihdaviikkokaleen"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<testi::IsoKalenteriIkkuna>().size(), 1);
    EXPECT_EQ(luotuja, 1);
    EXPECT_TRUE(w->isVisible());

    w->ToolbarAction(u"tehtavalista"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<testi::ToDoWindow>().size(), 1);
    auto *toinen = new testi::ToDoWindow;
    const auto listat = platform::Window::openWindowsOf<testi::ToDoWindow>();
    for (platform::Window *lista : listat) {
        lista->hide();
    }
    w->ToolbarAction(u"tehtavalista"_s);
    EXPECT_EQ(platform::Window::openWindowsOf<testi::ToDoWindow>().size(), 2);
    EXPECT_TRUE(toinen->isVisible());
    EXPECT_TRUE(listat.first()->isVisible());
    EXPECT_EQ(luotuja, 2);
}

TEST_F(Paivyri, AnAppearanceChangeRebuildsTheToolbarKeepingItsArrangement)
{
    PaivyriKalenteriIkkuna *w = avaa();
    w->tp->setArrangement({u"kketeen"_s, u"kktaakse"_s});
    w->setToolbarSizeMode(2, 2);
    const QPointer<platform::Toolbar> vanha = w->tp;
    Q_EMIT app.ulkoasuMuuttui();
    EXPECT_NE(w->tp.data(), vanha.data());
    EXPECT_EQ(w->tp->arrangement(), (QStringList {u"kketeen"_s, u"kktaakse"_s}));
    EXPECT_EQ(w->tp->sizeMode(), 2);
    EXPECT_EQ(w->tp->displayMode(), 2);
    EXPECT_EQ(platform::Toolbar::of(w), w->tp.data());
}

// Network-address line and log ------------------------------------------------------------------

TEST_F(Paivyri, TheAddressLineShowsTheChosenInterface)
{
    liittymat = {{u"10.0.0.5"_s, u"AA:BB:CC:DD:EE:01"_s}, {u"192.168.1.20"_s, u"AA:BB:CC:DD:EE:02"_s}};
    app.ipnumeroNakyy = true;
    PaivyriKalenteriIkkuna *w = avaa();
    EXPECT_FALSE(ipRivi(w)->isHidden());
    EXPECT_EQ(ipRivi(w)->tekstinVari, QColor(0, 0, 255));
    EXPECT_EQ(ipRivi(w)->tasaus, 1);
    w->LiputusTimeri_Action();
    EXPECT_EQ(ipRivi(w)->rivit, QStringList {u"ip  10.0.0.5"_s});

    const QStringList valikko = w->ipnumeroC_valikko();
    EXPECT_EQ(valikko, (QStringList {u"0    10.0.0.5    AA:BB:CC:DD:EE:01"_s, u"1    192.168.1.20    AA:BB:CC:DD:EE:02"_s}));
    // Open, the connections are values to pick, as written and without underlined letters.
    QStringList naytetyt;
    for (const ShownItem &k : contextMenuAt(ipRivi(w), ipRivi(w)->rect().center())) {
        naytetyt << k.text;
    }
    EXPECT_EQ(naytetyt, valikko);
    w->ipnumeroC_ContextualMenuAction(valikko[1]);
    w->LiputusTimeri_Action();
    EXPECT_EQ(ipRivi(w)->rivit, QStringList {u"ip  192.168.1.20"_s});

    // The hot spot switches the line and the setting.
    w->Canvas1_MouseUp();
    EXPECT_TRUE(ipRivi(w)->isHidden());
    EXPECT_FALSE(app.ipnumeroNakyy);
    QMenu menu;
    EXPECT_FALSE(ipRivi(w)->ConstructContextualMenu(menu, 0, 0));
    w->Canvas1_MouseUp();
    EXPECT_FALSE(ipRivi(w)->isHidden());
    EXPECT_TRUE(app.ipnumeroNakyy);
    EXPECT_TRUE(ipRivi(w)->ConstructContextualMenu(menu, 0, 0));
    EXPECT_EQ(menu.actions().size(), 2);

    // The hot spot is reached by the mouse in the content's top-right corner, also when wider.
    for (int leveys : {330, 500}) {
        w->setWidth(leveys);
        QWidget *kulma = w->content()->childAt(w->Width() - 5, 5);
        ASSERT_TRUE(kulma) << leveys;
        const bool nakyi = !ipRivi(w)->isHidden();
        QTest::mouseClick(kulma, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(ipRivi(w)->isHidden(), nakyi) << leveys;
        EXPECT_EQ(app.ipnumeroNakyy, !nakyi) << leveys;
    }
}

TEST_F(Paivyri, WithoutANetworkInterfaceTheLineStaysHidden)
{
    app.ipnumeroNakyy = true;
    PaivyriKalenteriIkkuna *w = avaa();
    EXPECT_TRUE(ipRivi(w)->isHidden());
    EXPECT_FALSE(w->verkkoyhteys);
    w->Canvas1_MouseUp();
    EXPECT_TRUE(ipRivi(w)->isHidden());
    EXPECT_TRUE(app.ipnumeroNakyy);
}

TEST_F(Paivyri, OptionClickAsksForTheOutwardAddressAndShowsOnlyAnAddress)
{
    liittymat = {{u"10.0.0.5"_s, u"AA:BB:CC:DD:EE:01"_s}};
    PaivyriKalenteriIkkuna *w = avaa();
    napit = Qt::AltModifier;
    {
        testing_support::LocalServer palvelu("198.51.100.23\n");
        app.ulospainNakyvaIpOsoite = palvelu.url();
        w->Canvas1_MouseUp();
        EXPECT_TRUE(testing_support::waitFor([this] {
            return !viestit.isEmpty();
        }));
        EXPECT_EQ(viestit, QStringList {u"Ulospäin näkyvä ip-numero on 198.51.100.23"_s});
    }
    {
        testing_support::LocalServer palvelu("<html><body>Service unavailable</body></html>");
        app.ulospainNakyvaIpOsoite = palvelu.url();
        w->Canvas1_MouseUp();
        EXPECT_TRUE(testing_support::waitFor([&palvelu] {
            return palvelu.requests > 0;
        }));
        testing_support::spin(300);
        EXPECT_EQ(viestit.size(), 1);
    }
    EXPECT_TRUE(ipRivi(w)->isHidden());
    EXPECT_FALSE(app.ipnumeroNakyy);
}

TEST_F(Paivyri, TheLogKeepsLinesAndShowsThemInALogWindow)
{
    PaivyriKalenteriIkkuna *w = avaa();
    w->PushButton1_Action();
    auto lokit = platform::Window::openWindowsOf<Debugloki>();
    ASSERT_EQ(lokit.size(), 1);
    EXPECT_EQ(lokit.first()->windowTitle(), u"Debugloki"_s);
    EXPECT_TRUE(lokit.first()->findChild<QTextEdit *>(u"TextArea1"_s)->toPlainText().isEmpty());

    w->TallennaLokiTieto(u"avattu"_s);
    w->TallennaLokiTieto(QString());
    ASSERT_EQ(w->loki.size(), 2);
    const QStringList osat = w->loki[0].split(u'\t');
    ASSERT_EQ(osat.size(), 7);
    EXPECT_EQ(osat[0], u"PKI avattu"_s);
    EXPECT_FALSE(osat[1].isEmpty());
    bool luku = false;
    EXPECT_GT(osat[2].toLongLong(&luku), 0);
    EXPECT_TRUE(luku);
    EXPECT_EQ(osat[3], u"Left: "_s + QString::number(w->Left()));
    EXPECT_EQ(osat[4], u"Top: "_s + QString::number(w->Top()));
    EXPECT_EQ(osat[5], u"Width: "_s + QString::number(w->Width()));
    EXPECT_EQ(osat[6], u"Height: "_s + QString::number(w->Height()));
    EXPECT_TRUE(w->loki[1].startsWith(u"PKI \t"_s));

    w->PushButton1_Action();
    lokit = platform::Window::openWindowsOf<Debugloki>();
    ASSERT_EQ(lokit.size(), 2);
    EXPECT_EQ(lokit.first()->findChild<QTextEdit *>(u"TextArea1"_s)->toPlainText(), w->loki.join(u'\n'));
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, lokit.first()));

    napit = Qt::AltModifier;
    w->PushButton1_Action();
    EXPECT_TRUE(w->loki.isEmpty());
    EXPECT_EQ(platform::Window::openWindowsOf<Debugloki>().size(), 1);
}

// What the day block shows after a change ------------------------------------------------------

namespace
{

// A crowded today (4.6.2025) of 400 events, some with a colour and a long description, after a
// message of two lines; a few events the days before and after.
void ruuhkainenPaiva(App &app)
{
    QStringList merkinnat;
    for (int i = 0; i < 400; ++i) {
        const QString vari = i % 3 == 0 ? u"|&hFFCC66"_s : QString();
        const QString kuvaus = i % 5 == 0 ? u"Kuvaus, joka on pitkä ja kertoo tapahtumasta %1 enemmän"_s.arg(i) : QString();
        merkinnat << QStringList {u"%1:%2"_s.arg(8 + i / 60, 2, 10, QChar(u'0')).arg(i % 60, 2, 10, QChar(u'0')),
            i % 7 == 0 ? u"Tapaaminen asiakkaan kanssa neuvotteluhuoneessa %1"_s.arg(i) : u"Tungos %1"_s.arg(i),
            u"0"_s,
            u"0"_s,
            u"0"_s,
            u"PT0H30"_s,
            u"t%1"_s.arg(i) + vari,
            kuvaus}
                         .join(F);
    }
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
        QStringList {u"20250603\u00B6Eilinen\u00B6"_s + QStringList {u"09:00"_s, u"Palaveri"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"e1"_s, QString()}.join(F),
            u"20250604\u00B6Päivän viesti\\ntoinen rivi\u00B6"_s + merkinnat.join(u"\u2021"_s),
            u"20250605\u00B6\u00B6"_s + QStringList {u"12:00"_s, u"Lounas"_s, u"0"_s, u"0"_s, u"0"_s, u"PT1H"_s, u"h1"_s, QString()}.join(F)}
            .join(u'\n')));
}

// What the day block says: its heading, body font and lines where they stand, as a paint at its
// width lays them out.
QStringList lohkonTeksti(PaivaKalenteriCanvas *lohko)
{
    const paivakalenteri::Asettelu a = lohko->laskeAsettelu(lohko->width(), lohko->height());
    QStringList tulos {a.otsikkoTeksti, a.tekstinFontti, QString::number(a.tekstinKoko)};
    for (const paivakalenteri::Rivi &r : a.rivit) {
        tulos << u"%1 %2 %3"_s.arg(r.x).arg(r.y).arg(r.teksti);
    }
    return tulos;
}

} // namespace

// What the block keeps from one fit or paint to the next never shows stale: after each change
// the open window's day block says and draws what the block of a window opened in that state
// does at its size. (The windows' heights need not agree: where the fits put the block follows
// the height the window had.)
TEST_F(Paivyri, AfterEveryChangeTheDayLooksAsInANewlyOpenedWindow)
{
    // Tall enough for the crowded day at every width tried.
    naytto = {1280, 20000};
    // A window opens at the width the last one was left at.
    app.versionumeroPreferensseista[0] = 7;
    app.paivittaisetPaivyriin = true;
    app.naytaVanhatPaivatapahtumat = false;
    ruuhkainenPaiva(app);
    int paivia = 0; // the day block's steps from today
    const auto avaaSamoin = [this, &paivia] {
        PaivyriKalenteriIkkuna *w = avaa();
        // The block stays on the day it was stepped to.
        w->findChild<QTimer *>(u"TimerNykyPaiva"_s)->stop();
        napit = Qt::AltModifier | Qt::ShiftModifier;
        for (int i = 0; i < std::abs(paivia); ++i) {
            if (paivia > 0) {
                w->SiirrySeuraavaanKuukauteen();
            } else {
                w->SiirryEdelliseenKuukauteen();
            }
        }
        napit = {};
        return w;
    };
    // The height is fitted to the text a moment later, and again while the fits change the width.
    const auto asettuu = [](PaivyriKalenteriIkkuna *w) {
        EXPECT_TRUE(testing_support::waitFor([w] {
            return !w->findChild<QTimer *>(u"KorkeussaatoTimeri"_s)->isActive() && !w->findChild<QTimer *>(u"TimerAlkukorkeudensaato"_s)->isActive();
        }));
        QCoreApplication::processEvents();
    };
    PaivyriKalenteriIkkuna *w = avaaSamoin();
    const auto askel = [&](int maara) {
        napit = Qt::AltModifier | Qt::ShiftModifier;
        if (maara > 0) {
            w->SiirrySeuraavaanKuukauteen();
        } else {
            w->SiirryEdelliseenKuukauteen();
        }
        napit = {};
        paivia += maara;
    };
    const auto asetus = [this](const std::function<void()> &muuta) {
        muuta();
        Q_EMIT app.settingsChanged();
    };
    const auto lisaa = [this](const QString &tietue) {
        ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(tietue));
    };
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
        bool nakyy; // the change shows in the block
    };
    const Muutos muutokset[] = {
        {"tapahtuma päivään",
            [&] {
                lisaa(u"20250604\u00B6\u00B607:30\u2020Aamukahvi\u20200\u20200\u20200\u2020PT0H15\u2020k1\u2020"_s);
            },
            true},
        {"muu päivä",
            [&] {
                lisaa(u"20250610\u00B6\u00B610:00\u2020Sali\u20200\u20200\u20200\u2020PT1H\u2020s1\u2020"_s);
            },
            false},
        {"päivän tapahtuma pois",
            [&] {
                store::PaivaTietue tietue = app.tapahtumavarasto.purettuTietue(paiva(w));
                ASSERT_FALSE(tietue.tapahtumat.isEmpty());
                tietue.tapahtumat.removeFirst();
                ASSERT_TRUE(app.tapahtumavarasto.paivitaTapahtumaRivi(tietue));
            },
            true},
        // A day this crowded shows its events without their descriptions either way.
        {"selitykset pois",
            [&] {
                asetus([&] {
                    app.naytaSelitysTapahtumakentalla = !app.naytaSelitysTapahtumakentalla;
                });
            },
            false},
        {"nimipäivät",
            [&] {
                asetus([&] {
                    app.naytaNimiPaivatPaivyrissa = {true, false, true};
                });
            },
            true},
        {"auringonnousu",
            [&] {
                asetus([&] {
                    app.pre_an_nayta[0] = true;
                });
            },
            true},
        {"kirjasin",
            [&] {
                const QList<QAction *> fontit = MenuBar12::shared().itemArray(u"FontFontName"_s);
                ASSERT_FALSE(fontit.isEmpty());
                EXPECT_TRUE(MenuBar12::shared().dispatch(u"FontFontName"_s, MenuBar12::shared().indexOf(fontit.last()), w));
            },
            true},
        {"leveys",
            [&] {
                w->setWidth(420);
            },
            true},
        {"päivä eteen",
            [&] {
                askel(1);
            },
            true},
        {"päivä takaisin",
            [&] {
                askel(-1);
            },
            true},
        {"päivä taakse",
            [&] {
                askel(-1);
            },
            true},
        {"takaisin tälle päivälle",
            [&] {
                askel(1);
            },
            true},
        // The day turns: the crowded day is a past one, whose events are not shown.
        {"päivä vaihtui",
            [&] {
                nyt = nyt.addDays(1);
                w->TimerNykyPaiva_Action();
                askel(-1);
            },
            true},
        {"paivittaiset pois",
            [&] {
                asetus([&] {
                    app.paivittaisetPaivyriin = false;
                });
            },
            true},
    };
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        asettuu(w);
        const QStringList ennen = lohkonTeksti(tapahtumat(w));
        m.tee();
        asettuu(w);
        const QStringList jalkeen = lohkonTeksti(tapahtumat(w));
        const QImage kuva = tapahtumat(w)->grab().toImage();
        PaivyriKalenteriIkkuna *uusi = avaaSamoin();
        asettuu(uusi);
        EXPECT_EQ(paiva(uusi).toQDate(), paiva(w).toQDate());
        ASSERT_EQ(tapahtumat(uusi)->width(), tapahtumat(w)->width());
        tapahtumat(uusi)->resize(tapahtumat(w)->size());
        EXPECT_EQ(lohkonTeksti(tapahtumat(uusi)), jalkeen);
        EXPECT_TRUE(tapahtumat(uusi)->grab().toImage() == kuva);
        EXPECT_EQ(jalkeen != ennen, m.nakyy);
        delete uusi;
    }
}

// The planner opened again on a crowded day after a change of the day made while no planner was
// open, by the day entry, the hour grid or another program, shows the change: its block ends in
// the day's events as the store gives them now, and what it draws is what a block laid out anew
// from that text draws.
TEST_F(Paivyri, AChangeOfTheDayWhileThePlannerIsClosedShowsWhenItOpensAgain)
{
    naytto = {1280, 20000};
    app.paivittaisetPaivyriin = true;
    ruuhkainenPaiva(app);
    const platform::Date tanaan(2025, 6, 4);
    const auto avaaJaSulje = [this, &tanaan] {
        PaivyriKalenteriIkkuna *w = avaa();
        EXPECT_TRUE(testing_support::waitFor([w] {
            return !w->findChild<QTimer *>(u"KorkeussaatoTimeri"_s)->isActive() && !w->findChild<QTimer *>(u"TimerAlkukorkeudensaato"_s)->isActive();
        }));
        QCoreApplication::processEvents();
        PaivaKalenteriCanvas *lohko = tapahtumat(w);
        const QString teksti = lohko->kokoaTeksti();
        const QString nyt = store::palautaPaivaTapahtumat(app, tanaan, false, app.naytaVanhatPaivatapahtumat, false, false, false);
        EXPECT_TRUE(teksti.endsWith(u"\n\n"_s + store::erikoismerkitReturneiksi(nyt)));
        const paivakalenteri::Asettelu a = lohko->laskeAsettelu(lohko->width(), lohko->height());
        const paivakalenteri::Asettelu b = lohko->laskeAsettelu(lohko->width(), lohko->height(), paivakalenteri::fonttiMittari());
        EXPECT_EQ(a.rivit.size(), b.rivit.size());
        for (qsizetype i = 0; i < std::min(a.rivit.size(), b.rivit.size()); ++i) {
            EXPECT_EQ(a.rivit[i].teksti, b.rivit[i].teksti) << i;
        }
        delete w;
        return teksti;
    };
    const QString polku = platform::folders::preferencesFile(store::Tapahtumavarasto::tiedostonNimi());
    tuntiruudukonKomennot::Pyynnot pyynnot;
    struct Muutos {
        const char *nimi;
        std::function<void()> tee;
        const char *nakyy; // what the block shows after it, or no longer shows
        bool lisatty;
    };
    const Muutos muutokset[] = {
        {"päivämerkinnät",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
                    u"20250604\u00B6\u00B607:30\u2020Aamukahvi\u20200\u20200\u20200\u2020PT0H15\u2020k1\u2020"_s));
            },
            "Aamukahvi",
            true},
        {"tuntiruudukko",
            [&] {
                const QString merkinta = QStringList {u"08:01"_s, u"Tungos 1"_s, u"0"_s, u"0"_s, u"0"_s, u"PT0H30"_s, u"t1"_s, QString()}.join(F);
                ASSERT_EQ(tuntiruudukonKomennot::poistaTapahtuma(app, pyynnot, tanaan, 8, {{u"08:01–08:31 • Tungos 1"_s}, {merkinta}}),
                    tuntiruudukonKomennot::Tulos::Tehty);
            },
            "Tungos 1\n",
            false},
        {"toinen ohjelma",
            [&] {
                ASSERT_TRUE(app.tapahtumavarasto.odotaTallennus());
                QString teksti = app.tapahtumavarasto.teksti();
                teksti.replace(u"Tungos 2\u2020"_s, u"Toisen ohjelman\u2020"_s);
                testing_support::renamedOver(polku, teksti.toUtf8());
                ASSERT_TRUE(app.tapahtumavarasto.otaTiedostonMuutokset());
            },
            "Toisen ohjelman",
            true},
    };
    QString ennen = avaaJaSulje();
    for (const Muutos &m : muutokset) {
        SCOPED_TRACE(m.nimi);
        m.tee();
        const QString jalkeen = avaaJaSulje();
        const QString nakyy = QString::fromUtf8(m.nakyy);
        EXPECT_EQ(jalkeen.contains(nakyy), m.lisatty);
        EXPECT_EQ(ennen.contains(nakyy), !m.lisatty);
        ennen = jalkeen;
    }
}

// What a user sees first ------------------------------------------------------------------------

TEST_F(Paivyri, RendersTheStartWindow)
{
    struct Case {
        const char *tiedosto;
        bool aurinko;
    };
    nyt = QDateTime(QDate(2025, 12, 6), QTime(9, 30)); // Independence Day: a flag day and a holiday
    ASSERT_TRUE(app.tapahtumavarasto.sijoitaTapahtumatekstiVarastoon(
        u"20251212\u00B6\u00B6"_s + QStringList {u"18:00"_s, u"Pikkujoulut"_s, u"0"_s, u"0"_s, u"0"_s, u"PT3H"_s, u"101"_s, QString()}.join(F)));
    for (const Case c : {Case {"planner.png", false}, Case {"planner-sun.png", true}}) {
        SCOPED_TRACE(c.tiedosto);
        app.pre_an_nayta[0] = c.aurinko;
        PaivyriKalenteriIkkuna *w = avaa();
        // The first tick of the day-change timer marks the month's events.
        vaihtoAjastin(w)->Action();
        w->LiputusTimeri_Action();
        w->TimerAlkukorkeudensaato_Action();
        testing_support::spin(200);
        // On a busy machine the fit may take longer than the picture's settle.
        EXPECT_TRUE(testing_support::waitFor([w] {
            return onSovitettu(w);
        }));
        sovitettu(w);
        const QImage kuva = w->grab().toImage();
        ASSERT_FALSE(kuva.isNull());
        EXPECT_TRUE(kuva.save(testing_support::outputDir() + u'/' + QString::fromLatin1(c.tiedosto)));
        delete w;
    }
}

#include "paivyrikalenteriikkuna_test.moc"
