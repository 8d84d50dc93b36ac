#include "settings/asetukset.h"

#include "almanac/juhlapaivatiedot.h"
#include "almanac/kuunvaihemoduli.h"
#include "almanac/nimipaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "canvases/kuukausikangas.h"
#include "canvases/paivakalentericanvas.h"
#include "canvases/paivatapahtumacanvas.h"
#include "canvases/skaalautuvakalentericanvas.h"
#include "canvases/varikangas.h"
#include "common/activation.h"
#include "common/appearance.h"
#include "common/filedrop.h"
#include "common/printers.h"
#include "common/screenarea.h"
#include "common/tekstiensovitus.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "platform/date.h"
#include "platform/dialogs.h"
#include "platform/painting.h"
#include "platform/sound.h"
#include "platform/wallpaper.h"
#include "prefs/preferences.h"
#include "settings/asetusasettelu.h"
#include "state/aanityypit.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/aikalaskuriikkuna.h"
#include "tools/numeronaytot.h"
#include "ui/keskitaikkuna.h"
#include "ui/menubar12.h"
#include "ui/paper.h"
#include "ui/pictures.h"
#include "ui/taustavaricanvas.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivatapahtumaikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"
#include "windows/seinakalenteriikkuna.h"
#include "windows/seinakuvakalenteriikkuna.h"
#include "windows/tyopoytakuva.h"
#include "windows/vuosikale.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

class Asetukset : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ikkuna.reset();
        platform::dialogs::setColorDialogHandler({});
        platform::dialogs::setFileDialogHandler({});
        platform::sound::setNoteHandler({});
        platform::sound::setBeepHandler({});
    }

    asetukset &avaa()
    {
        ikkuna = std::make_unique<asetukset>(app);
        ikkuna->setAttribute(Qt::WA_DeleteOnClose, false);
        ikkuna->show();
        QApplication::setActiveWindow(ikkuna.get());
        QCoreApplication::processEvents();
        return *ikkuna;
    }

    template<class T>
    T *ohjain(QStringView nimi, int indeksi = -1)
    {
        return ikkuna->findChild<T *>(asetukset::ohjaimenNimi(nimi, indeksi));
    }

    // Opens the window on a page (0 to 7) and finds a control of it.
    template<class T>
    T *ohjainSivulla(int sivu, QStringView nimi, int indeksi = -1)
    {
        app.asetuksetSivu = sivu;
        avaa();
        return ohjain<T>(nimi, indeksi);
    }

    // Turns to a page as a user does: by its button, or to the transfer page, which has none, by
    // the right arrow from the page before it.
    void kaanna(int sivu)
    {
        if (sivu == 6) {
            kaanna(5);
            QTest::keyClick(ikkuna.get(), Qt::Key_Right);
            return;
        }
        QTest::mouseClick(ohjain<QWidget>(u"PainikeKangas", sivu), Qt::LeftButton, {}, QPoint(19, 19));
    }

    // Types into a field as a user does, then moves the focus away.
    void kirjoita(QStringView nimi, int indeksi, const QString &teksti)
    {
        auto *e = ohjain<QLineEdit>(nimi, indeksi);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, teksti);
        QFocusEvent pois(QEvent::FocusOut);
        QCoreApplication::sendEvent(e, &pois);
    }

    App app;
    std::unique_ptr<asetukset> ikkuna;
};

// Each page's picture as a solid colour of its own, so that a grab tells which one a button shows.
QColor sivunVari(int sivu)
{
    return QColor(QColor::fromHsv(sivu * 40, 200, 160).rgb());
}

const QStringList sivujenKuvat {u"yleissaadot42x"_s,
    u"tapahtumasaadotpainikekuva42x"_s,
    u"varisaadotpainikekuva42x"_s,
    u"zidoziv42x"_s,
    u"tehtavalista42x"_s,
    u"muistio22x"_s,
    u"Siirto_iCaliin42x"_s,
    u"TyopoydanTausta2x"_s};

struct Sivukuvat {
    Sivukuvat()
    {
        pictures::setSource([](const QString &nimi) {
            QPixmap kuva(64, 64);
            kuva.fill(sivujenKuvat.contains(nimi) ? sivunVari(int(sivujenKuvat.indexOf(nimi))) : QColor(Qt::gray));
            kuva.setDevicePixelRatio(2);
            return kuva;
        });
    }
    ~Sivukuvat()
    {
        pictures::setSource({});
    }
};

} // namespace

// In front, the window keeps of the shared bar what its pages can use; Close closes it.
TEST_F(Asetukset, TheMenuBarShowsOnlyWhatTheSettingsUse)
{
    asetukset &w = avaa();
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(&w);
    struct Rivi {
        const char *nimi;
        QString kohta;
        bool nakyva;
    };
    const Rivi rivit[] = {
        {"the log", u"FileShowLog"_s, false},
        {"the clocks", u"MuokkausPysaytaKellot"_s, false},
        {"the find submenu", u"EditFind"_s, false},
        {"a year step", u"SiirryEdellinenvuosi"_s, false},
        {"a text style", u"FontsBold"_s, false},
        {"the calendar font", u"KuukausikalenteriFontti"_s, true},
        {"the grid", u"MuotoNaytaruudukko"_s, true},
        {"New", u"ArkistoUusi"_s, true},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        ASSERT_TRUE(valikot.item(r.kohta));
        EXPECT_EQ(valikot.item(r.kohta)->isVisible(), r.nakyva);
    }
    EXPECT_FALSE(valikot.item(u"ArkistoUusi"_s)->isEnabled());
    ASSERT_TRUE(valikot.dispatch(u"FileSulje"_s, 0, &w));
    EXPECT_FALSE(w.isVisible());
}

// The transfer page has no button of its own; the gap of its button stays in the bar, and while
// that page shows (reached by the right arrow) no button has the green ring.
TEST_F(Asetukset, EveryPageButTheTransferIsReachedByItsButtonAndTheBarShowsThePicturesAndWhichPageShows)
{
    const Sivukuvat kuvat;
    app.asetuksetSivu = 2;
    asetukset &w = avaa();
    EXPECT_EQ(w.sivu(), 2);
    EXPECT_EQ(w.content()->size(), QSize(508, 620));
    for (int sivu = 0; sivu < 8; ++sivu) {
        SCOPED_TRACE(sivu);
        QWidget *painike = ohjain<QWidget>(u"PainikeKangas", sivu);
        ASSERT_TRUE(painike);
        EXPECT_EQ(painike->isVisible(), sivu != 6);
        kaanna(sivu);
        EXPECT_EQ(w.sivu(), sivu);
        EXPECT_EQ(app.asetuksetSivu, sivu);
        EXPECT_EQ(w.content()->size(), asetusasettelu::sivunKoko(sivu));
        const QImage palkki = w.grab().toImage();
        palkki.save(testing_support::outputDir() + u"/asetukset-sivu%1.png"_s.arg(sivu + 1));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const QPoint kulma = ohjain<QWidget>(u"PainikeKangas", i)->mapTo(&w, QPoint(0, 0));
            if (i == 6) {
                EXPECT_NE(palkki.pixelColor(kulma + QPoint(19, 19)), sivunVari(i));
                EXPECT_NE(palkki.pixelColor(kulma + QPoint(19, 0)), QColor(136, 136, 136));
                EXPECT_NE(palkki.pixelColor(kulma + QPoint(19, 3)), QColor(0, 255, 0));
                continue;
            }
            // The picture inside the rings, the grey outer ring, and the inner ring green on the
            // button of the page shown, light on the others.
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 19)), sivunVari(i));
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 0)), QColor(136, 136, 136));
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 3)), i == sivu ? QColor(0, 255, 0) : QColor(238, 238, 238));
        }
    }
    // The transfer page holds what the transfer asks for.
    kaanna(6);
    EXPECT_TRUE(ohjain<QCheckBox>(u"CBox_iCal", 0)->isVisible());
    EXPECT_TRUE(ohjain<QCheckBox>(u"CBox_iCal_nimet", 2)->isVisible());
}

// Every page's labels, boxes and titles read in full.
TEST_F(Asetukset, EveryPagesTextsFit)
{
    asetukset &w = avaa();
    for (int sivu = 0; sivu < 8; ++sivu) {
        SCOPED_TRACE(sivu + 1);
        kaanna(sivu);
        const QStringList leikatut = testing_support::leikatutTekstit(&w);
        EXPECT_TRUE(leikatut.isEmpty()) << testing_support::luettelo(leikatut);
        const QStringList ulkona = testing_support::ikkunanUlkopuolella(w.content());
        EXPECT_TRUE(ulkona.isEmpty()) << testing_support::luettelo(ulkona);
    }
}

TEST_F(Asetukset, APressedPageButtonTurnsToItsPageWhereverTheMouseIsReleased)
{
    asetukset &w = avaa();
    QWidget *painike = ohjain<QWidget>(u"PainikeKangas", 4);
    QTest::mousePress(painike, Qt::LeftButton, {}, QPoint(19, 19));
    EXPECT_EQ(w.sivu(), 0);
    QTest::mouseRelease(painike, Qt::LeftButton, {}, QPoint(150, 200));
    EXPECT_EQ(w.sivu(), 4);
    EXPECT_EQ(w.content()->size(), asetusasettelu::sivunKoko(4));
}

// Keys as the keyboard gives them, to whatever holds the focus in the active window.
TEST_F(Asetukset, ArrowKeysStepThroughThePagesAndTheRightArrowStopsAtTheTransferPage)
{
    app.asetuksetSivu = 0;
    asetukset &w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto nappain = [&w](Qt::Key nappi) {
        QTest::keyClick(w.windowHandle(), nappi);
    };
    for (int sivu = 1; sivu <= 6; ++sivu) {
        nappain(Qt::Key_Right);
        EXPECT_EQ(w.sivu(), sivu);
        EXPECT_EQ(app.asetuksetSivu, sivu);
        EXPECT_EQ(w.content()->size(), asetusasettelu::sivunKoko(sivu));
    }
    nappain(Qt::Key_Right);
    EXPECT_EQ(w.sivu(), 6);
    // From the desktop-picture page, which its button reaches, the right arrow stays and the
    // left one goes back to the transfer page.
    QTest::mouseClick(ohjain<QWidget>(u"PainikeKangas", 7), Qt::LeftButton);
    nappain(Qt::Key_Right);
    EXPECT_EQ(w.sivu(), 7);
    nappain(Qt::Key_Left);
    EXPECT_EQ(w.sivu(), 6);
    for (int sivu = 5; sivu >= 0; --sivu) {
        nappain(Qt::Key_Left);
        EXPECT_EQ(w.sivu(), sivu);
        EXPECT_EQ(w.content()->size(), asetusasettelu::sivunKoko(sivu));
    }
    nappain(Qt::Key_Left);
    nappain(Qt::Key_Up);
    nappain(Qt::Key_Down);
    EXPECT_EQ(w.sivu(), 0);
    EXPECT_EQ(app.asetuksetSivu, 0);
}

// The window takes the keyboard focus itself at every activation, also from a field typed in
// before the user went elsewhere, so that the arrow keys turn the pages.
TEST_F(Asetukset, EachActivationLeavesTheFocusToNoControlSoThatTheArrowsTurnThePages)
{
    app.asetuksetSivu = 3;
    asetukset &w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(QApplication::focusWidget(), &w);
    auto *kesto = ohjain<QLineEdit>(u"aanenKestoKentta");
    kesto->setFocus();
    ASSERT_TRUE(kesto->hasFocus());
    QTest::keyClicks(kesto, u"5"_s);
    ASSERT_TRUE(testing_support::activateAgain(&w));
    EXPECT_EQ(QApplication::focusWidget(), &w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(w.sivu(), 4);
}

namespace
{

// What the controls hold that a key could change: the boxes' ticks, the buttons' choices, the
// rows, the values and the texts.
QStringList ohjaintenTilat(const QWidget &ikkuna)
{
    QStringList tilat;
    const auto ohjaimet = ikkuna.findChildren<QWidget *>();
    for (const QWidget *w : ohjaimet) {
        QString tila;
        if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && b->isCheckable()) {
            tila = b->isChecked() ? u"on"_s : u"off"_s;
        } else if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            tila = QString::number(c->currentIndex());
        } else if (const auto *s = qobject_cast<const QAbstractSlider *>(w); s && !qobject_cast<const QScrollBar *>(w)) {
            tila = QString::number(s->value());
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            tila = e->text();
        } else {
            continue;
        }
        tilat << w->objectName() + u'=' + tila;
    }
    // The page shown comes first among its siblings.
    tilat.sort();
    return tilat;
}

// The settings as the preferences store them, the page last shown left out.
QString tallennetut(App &app)
{
    const qint64 sivu = app.asetuksetSivu;
    app.asetuksetSivu = 0;
    const QString teksti = prefs::preferenssiteksti(app);
    app.asetuksetSivu = sivu;
    return teksti;
}

} // namespace

// However the focus sat (in a field or a control clicked or reached by Tab, or nowhere) and
// however the page was chosen (its button, the right arrow, the opening), no control holds the
// focus on the page chosen: Left and Right turn the pages and change no setting. Left and Right
// turn them from a control that has no use for them as well; a field and a slider keep theirs.
TEST_F(Asetukset, LeftAndRightTurnThePagesWhereverTheFocusSatAndHoweverThePageWasChosen)
{
    struct Kohdistus {
        const char *nimi;
        int sivu;
        QString ohjain;
        int indeksi;
        bool napsautus; // clicked, else reached by Tab
        bool omatNuolet; // the control takes Left and Right for itself
    };
    const Kohdistus kohdistukset[] = {
        {"nothing", 1, {}, -1, false, false},
        {"a field clicked", 1, u"ViikkoKaleTuntijako"_s, 0, true, true},
        {"a check box clicked", 1, u"CBox"_s, 3, true, false},
        {"a radio button clicked", 1, u"RadioButtonVKTNM"_s, 0, true, false},
        {"a push button clicked", 3, u"PushButton2"_s, -1, true, false},
        {"a pop-up menu reached by Tab", 3, u"PopupMenu1"_s, -1, false, false},
        {"a slider reached by Tab", 2, u"Slider2"_s, -1, false, true},
    };
    platform::dialogs::setFileDialogHandler([](const platform::dialogs::FileDialog &) {
        return QString();
    });
    asetukset &w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto nappain = [&w](Qt::Key nappi) {
        QTest::keyClick(w.windowHandle(), nappi);
    };
    const auto kohdista = [&](const Kohdistus &k) {
        kaanna(k.sivu);
        if (k.ohjain.isEmpty()) {
            return;
        }
        QWidget *o = ohjain<QWidget>(k.ohjain, k.indeksi);
        ASSERT_TRUE(o && o->isVisible());
        if (k.napsautus) {
            QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(5, o->height() / 2));
        } else {
            o->setFocus(Qt::TabFocusReason);
        }
        ASSERT_TRUE(o->hasFocus());
    };
    // The page chosen, then Right and Left: the pages they turn to, nothing else changed.
    const auto kaannaNuolin = [&](int valittu, const QStringList &tilat, const QString &tallessa) {
        EXPECT_EQ(w.sivu(), valittu);
        EXPECT_EQ(QApplication::focusWidget(), &w);
        const int oikealla = valittu < 6 ? valittu + 1 : valittu;
        nappain(Qt::Key_Right);
        EXPECT_EQ(w.sivu(), oikealla);
        nappain(Qt::Key_Left);
        EXPECT_EQ(w.sivu(), oikealla > 0 ? oikealla - 1 : 0);
        EXPECT_EQ(ohjaintenTilat(w), tilat);
        EXPECT_EQ(tallennetut(app), tallessa);
    };
    for (const Kohdistus &k : kohdistukset) {
        SCOPED_TRACE(k.nimi);
        for (int sivu = 0; sivu < asetusasettelu::sivujenMaara; ++sivu) {
            if (sivu == 6) {
                continue;
            }
            SCOPED_TRACE(sivu);
            kohdista(k);
            const QStringList tilat = ohjaintenTilat(w);
            const QString tallessa = tallennetut(app);
            kaanna(sivu);
            kaannaNuolin(sivu, tilat, tallessa);
        }
        if (!k.omatNuolet) {
            SCOPED_TRACE("the right arrow");
            kohdista(k);
            const QStringList tilat = ohjaintenTilat(w);
            const QString tallessa = tallennetut(app);
            nappain(Qt::Key_Right);
            kaannaNuolin(k.sivu + 1, tilat, tallessa);
        }
    }
    // A field chosen keeps Left and Right for its caret (a slider's steps: SlidersStepByTheirOwnAmountsOnTheKeys).
    kaanna(1);
    auto *kentta = ohjain<QLineEdit>(u"ViikkoKaleTuntijako"_s, 0);
    QTest::mouseClick(kentta, Qt::LeftButton);
    ASSERT_TRUE(kentta->hasFocus());
    kentta->setCursorPosition(0);
    nappain(Qt::Key_Right);
    EXPECT_EQ(w.sivu(), 1);
    EXPECT_EQ(kentta->cursorPosition(), 1);
    ikkuna.reset();

    for (int sivu = 0; sivu < asetusasettelu::sivujenMaara; ++sivu) {
        SCOPED_TRACE("the opening");
        SCOPED_TRACE(sivu);
        app.asetuksetSivu = sivu;
        asetukset &avattu = avaa();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&avattu));
        const QStringList tilat = ohjaintenTilat(avattu);
        const QString tallessa = tallennetut(app);
        QTest::keyClick(avattu.windowHandle(), Qt::Key_Right);
        const int oikealla = sivu < 6 ? sivu + 1 : sivu;
        EXPECT_EQ(avattu.sivu(), oikealla);
        QTest::keyClick(avattu.windowHandle(), Qt::Key_Left);
        EXPECT_EQ(avattu.sivu(), oikealla > 0 ? oikealla - 1 : 0);
        EXPECT_EQ(ohjaintenTilat(avattu), tilat);
        EXPECT_EQ(tallennetut(app), tallessa);
        ikkuna.reset();
    }
}

// Up and Down, which the pages leave alone, move the focus from no check box or push button, so
// that the arrows that follow do not reach a control the user did not choose.
TEST_F(Asetukset, UpAndDownLeaveTheFocusOnACheckBoxOrAPushButton)
{
    struct Tapaus {
        const char *nimi;
        int sivu;
        QString ohjain;
        int indeksi;
    };
    const Tapaus tapaukset[] = {
        {"a check box", 1, u"CBox"_s, 3},
        {"a push button", 3, u"PushButton2"_s, -1},
    };
    asetukset &w = avaa();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        kaanna(t.sivu);
        QWidget *o = ohjain<QWidget>(t.ohjain, t.indeksi);
        o->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(o->hasFocus());
        const QStringList tilat = ohjaintenTilat(w);
        for (const Qt::Key nappi : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Down, Qt::Key_Right, Qt::Key_Left}) {
            QTest::keyClick(w.windowHandle(), nappi);
        }
        EXPECT_EQ(w.sivu(), t.sivu);
        EXPECT_EQ(ohjaintenTilat(w), tilat);
        o->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.windowHandle(), Qt::Key_Down);
        EXPECT_TRUE(o->hasFocus());
    }
}

TEST_F(Asetukset, StoredValuesThatNameNoControlSelectNothingAndTheWindowOpens)
{
    app.asetuksetSivu = 12;
    app.pre_an_rivi = 100000;
    app.tehtavaLajitteluValinta = 9;
    app.TyopoydanTaustaKalenteri = 7;
    app.munakellonAani = 200;
    avaa();
    EXPECT_EQ(ikkuna->sivu(), 0);
    EXPECT_EQ(ohjain<QComboBox>(u"kunnat")->currentIndex(), -1);
    EXPECT_EQ(ohjain<QComboBox>(u"PopupMenu1")->currentIndex(), -1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(ohjain<QRadioButton>(u"tehtavaLajitteluValinta", i)->isChecked()) << i;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(ohjain<QRadioButton>(u"RB_tyopoydanTaustakuva", i)->isChecked()) << i;
    }
    EXPECT_EQ(app.pre_an_rivi, 100000);
}

TEST_F(Asetukset, LoadingWritesNothingBackAndEachControlStoresItsSetting)
{
    const App alku;
    avaa();
    // Opening wrote nothing.
    EXPECT_EQ(app.naytaNimiPaivatPaivyrissa, alku.naytaNimiPaivatPaivyrissa);
    EXPECT_EQ(app.tehtavaLajitteluValinta, alku.tehtavaLajitteluValinta);

    ohjain<QCheckBox>(u"CBox", 3)->click();
    EXPECT_EQ(app.halytysOnPaalla, !alku.halytysOnPaalla);
    ohjain<QRadioButton>(u"tehtavaLajitteluValinta", 5)->click();
    EXPECT_EQ(app.tehtavaLajitteluValinta, 5);
    ohjain<QComboBox>(u"kunnat")->setCurrentIndex(3);
    EXPECT_EQ(app.pre_an_rivi, 3);
    auto *liuku = ohjain<QSlider>(u"Slider2");
    liuku->setValue(60);
    EXPECT_DOUBLE_EQ(app.ikkunaAlpha, 0.6);
    EXPECT_EQ(ohjain<QLabel>(u"ikkunaAlphaArvo")->text(), u"60 %"_s);
}

// A control usable only while a box is ticked follows the box from the opening, also where the
// box was loaded unticked as it is laid out, and then at every click of the box.
TEST_F(Asetukset, ControlsThatFollowABoxFollowItFromTheOpening)
{
    struct Ohjain {
        QString nimi;
        int indeksi;
    };
    struct Tapaus {
        const char *nimi;
        int sivu;
        Ohjain ruutu;
        bool App::*asetus;
        std::vector<Ohjain> seuraavat;
    };
    const Tapaus tapaukset[] = {
        {"the return minutes", 1, {u"cb_viikkokaleNykypaivaan"_s, -1}, &App::selainNykypaivaanEpaAktiivisena, {{u"selaimenPalautusAika"_s, -1}}},
        {"the week calendar's daily events", 1, {u"CBox"_s, 4}, &App::paivittaisetViikkoKaleen, {{u"CBox"_s, 5}, {u"CBox"_s, 6}, {u"CBox"_s, 8}}},
        {"the transferred week numbers",
            6,
            {u"CBox_iCal"_s, 2},
            &App::iCal_siirra_viikkonumerot,
            {{u"RB_naytaViikkonumerot"_s, 0}, {u"RB_naytaViikkonumerot"_s, 1}}},
        {"the automatic desktop picture",
            7,
            {u"CB_automaattinenTyopoydanTausta"_s, -1},
            &App::TeeTyopoydanTaustakuvaAutomaattisesti,
            {{u"GroupBox25"_s, -1}, {u"GroupBox26"_s, -1}}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        for (const bool paalla : {false, true}) {
            SCOPED_TRACE(paalla ? "ticked" : "unticked");
            app.*t.asetus = paalla;
            auto *ruutu = ohjainSivulla<QCheckBox>(t.sivu, t.ruutu.nimi, t.ruutu.indeksi);
            ASSERT_TRUE(ruutu && ruutu->isVisible());
            const auto seuraa = [&](bool kaytettava) {
                for (const Ohjain &o : t.seuraavat) {
                    SCOPED_TRACE(o.indeksi);
                    EXPECT_EQ(ohjain<QWidget>(o.nimi, o.indeksi)->isEnabled(), kaytettava);
                }
            };
            EXPECT_EQ(ruutu->isChecked(), paalla);
            seuraa(paalla);
            QTest::mouseClick(ruutu, Qt::LeftButton, {}, QPoint(5, ruutu->height() / 2));
            seuraa(!paalla);
            QTest::mouseClick(ruutu, Qt::LeftButton, {}, QPoint(5, ruutu->height() / 2));
            seuraa(paalla);
            ikkuna.reset();
        }
    }
}

TEST_F(Asetukset, HourFieldsAreCorrectedWhileTypedAndStoredOnLeaving)
{
    avaa();
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 1)->text(), u"08"_s);
    kirjoita(u"ViikkoKaleTuntijako", 0, u"21"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 0)->text(), u"21"_s);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_tuntejaKerralla, 21);
    // The start hour follows in the field; its setting only when it is left itself.
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 1)->text(), u"3"_s);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_AikaAlkaa, 8);
    kirjoita(u"ViikkoKaleTuntijako", 0, u"99"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 0)->text(), u"24"_s);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_tuntejaKerralla, 24);
    kirjoita(u"ViikkoKaleTuntijako", 0, u"0"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 0)->text(), u"1"_s);
    kirjoita(u"ViikkoKaleTuntijako", 0, u"12"_s);
    kirjoita(u"ViikkoKaleTuntijako", 1, u"7"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 1)->text(), u"07"_s);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_AikaAlkaa, 7);
    kirjoita(u"ViikkoKaleTuntijako", 1, u"15"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"ViikkoKaleTuntijako", 1)->text(), u"12"_s);
}

TEST_F(Asetukset, TransferNumbersBelowOneBecomeOneAndTheLastBoxOffDisablesTheAutomaticGroup)
{
    app.iCal_siirra_juhlapaivat = true;
    app.iCal_siirto_tehdaanAutomaattisesti = true;
    avaa();
    kirjoita(u"Kentta_iCal_siirtotaajuus", -1, u"0"_s);
    EXPECT_EQ(app.iCal_siirto_siirtotaajuus, 1);
    kirjoita(u"Kentta_iCal_siirtomaara", -1, u"10"_s);
    EXPECT_EQ(app.iCal_siirto_siirtomaara, 10);
    EXPECT_TRUE(ohjain<QWidget>(u"GroupBox18")->isEnabled());
    ohjain<QCheckBox>(u"CBox_iCal", 1)->click();
    EXPECT_FALSE(ohjain<QWidget>(u"GroupBox18")->isEnabled());
    EXPECT_FALSE(app.iCal_siirto_tehdaanAutomaattisesti);
}

// A number dropped from another program on a field that stores what it holds as it is left,
// while the focus is elsewhere, has no leaving to come: it is stored as it comes, as the field
// shows it.
TEST_F(Asetukset, ANumberDroppedOnAFieldThatStoresOnLeavingIsStored)
{
    struct Tapaus {
        const char *nimi;
        QString kentta;
        int indeksi;
        int sivu;
        qint64 App::*asetus;
    };
    const Tapaus tapaukset[] = {
        {"hours at once", u"ViikkoKaleTuntijako"_s, 0, 1, &App::Viikkokalenteri_paivittais_tuntejaKerralla},
        {"return minutes", u"selaimenPalautusAika"_s, -1, 1, &App::selainNykypaivaanEpaAktiivisenaAika},
        {"transfer interval", u"Kentta_iCal_siirtotaajuus"_s, -1, 6, &App::iCal_siirto_siirtotaajuus},
        {"transfer months", u"Kentta_iCal_siirtomaara"_s, -1, 6, &App::iCal_siirto_siirtomaara},
    };
    app.selainNykypaivaanEpaAktiivisena = true;
    app.iCal_siirra_juhlapaivat = true;
    app.iCal_siirto_tehdaanAutomaattisesti = true;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.*t.asetus = 2;
        auto *e = ohjainSivulla<QLineEdit>(t.sivu, t.kentta, t.indeksi);
        ASSERT_TRUE(e && e->isVisible());
        ASSERT_EQ(e->text(), u"2"_s);
        e->clearFocus();
        ASSERT_TRUE(testing_support::dropText(e, u"1"_s).dropped);
        EXPECT_FALSE(e->hasFocus());
        EXPECT_NE(e->text(), u"2"_s);
        EXPECT_EQ(app.*t.asetus, e->text().toLongLong());
        ikkuna.reset();
    }
}

// Where nobody can answer (a signal, the display gone) the number typed into a field, the focus
// still in it, is stored as leaving the field would store it, corrected or refused as the leaving
// makes it, and no control is touched: the field still shows what was typed. A field the focus is
// in but nobody typed into stores nothing, also where it shows another number than the setting.
TEST_F(Asetukset, WhereNobodyAnswersTheNumberTypedIntoAFieldIsStoredAsItsLeavingWouldStoreIt)
{
    struct Tapaus {
        const char *nimi;
        QString kentta;
        int indeksi;
        int sivu;
        QString teksti; // empty: the focus in the field, nothing typed
        std::function<void(const App &)> tarkista;
        // The return to today on: the field shows the stored minutes; else it shows "15" and the
        // user switches the return on, which makes the field usable.
        bool palautus = true;
    };
    const Tapaus tapaukset[] = {
        {"return minutes",
            u"selaimenPalautusAika"_s,
            -1,
            1,
            u"42"_s,
            [](const App &a) {
                EXPECT_EQ(a.selainNykypaivaanEpaAktiivisenaAika, 42);
                EXPECT_TRUE(a.selainNykypaivaanEpaAktiivisena);
            }},
        {"no return minutes switch the return off",
            u"selaimenPalautusAika"_s,
            -1,
            1,
            u"0"_s,
            [](const App &a) {
                EXPECT_EQ(a.selainNykypaivaanEpaAktiivisenaAika, 30);
                EXPECT_FALSE(a.selainNykypaivaanEpaAktiivisena);
            }},
        {"return minutes not typed into, the return switched on after the opening",
            u"selaimenPalautusAika"_s,
            -1,
            1,
            {},
            [](const App &a) {
                EXPECT_EQ(a.selainNykypaivaanEpaAktiivisenaAika, 30);
                EXPECT_TRUE(a.selainNykypaivaanEpaAktiivisena);
            },
            false},
        {"hours at once, the first hour kept",
            u"ViikkoKaleTuntijako"_s,
            0,
            1,
            u"20"_s,
            [](const App &a) {
                EXPECT_EQ(a.Viikkokalenteri_paivittais_tuntejaKerralla, 20);
                EXPECT_EQ(a.Viikkokalenteri_paivittais_AikaAlkaa, 8);
            }},
        {"first hour",
            u"ViikkoKaleTuntijako"_s,
            1,
            1,
            u"7"_s,
            [](const App &a) {
                EXPECT_EQ(a.Viikkokalenteri_paivittais_AikaAlkaa, 7);
            }},
        {"transfer interval below one day",
            u"Kentta_iCal_siirtotaajuus"_s,
            -1,
            6,
            u"0"_s,
            [](const App &a) {
                EXPECT_EQ(a.iCal_siirto_siirtotaajuus, 1);
            }},
        {"transfer months",
            u"Kentta_iCal_siirtomaara"_s,
            -1,
            6,
            u"10"_s,
            [](const App &a) {
                EXPECT_EQ(a.iCal_siirto_siirtomaara, 10);
            }},
        {"egg-timer sound length",
            u"aanenKestoKentta"_s,
            -1,
            3,
            u"42"_s,
            [](const App &a) {
                EXPECT_EQ(a.munakellonAanenKesto, 42);
            }},
        {"deadline lead",
            u"deadlineennakkokentta"_s,
            -1,
            4,
            u"9"_s,
            [](const App &a) {
                EXPECT_EQ(a.deadlineetumatka, 9);
            }},
        {"memo heading red",
            u"varikentta"_s,
            0,
            5,
            u"200"_s,
            [](const App &a) {
                EXPECT_EQ(a.pohjavari.red(), 200);
            }},
    };
    const auto vastaajaksi = qScopeGuard([] {
        platform::dialogs::setUnanswered(false);
    });
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.selainNykypaivaanEpaAktiivisena = t.palautus;
        app.selainNykypaivaanEpaAktiivisenaAika = 30;
        app.Viikkokalenteri_paivittais_tuntejaKerralla = 8;
        app.iCal_siirra_juhlapaivat = true;
        auto *e = ohjainSivulla<QLineEdit>(t.sivu, t.kentta, t.indeksi);
        ASSERT_TRUE(e && e->isVisible());
        if (!t.palautus) {
            ohjain<QCheckBox>(u"cb_viikkokaleNykypaivaan")->click();
            ASSERT_EQ(e->text(), u"15"_s);
        }
        e->setFocus();
        ASSERT_TRUE(e->hasFocus());
        if (!t.teksti.isEmpty()) {
            e->selectAll();
            QTest::keyClicks(e, t.teksti);
        }
        const QString naytetty = e->text();
        platform::dialogs::setUnanswered();
        ikkuna->storeUnanswered();
        t.tarkista(app);
        EXPECT_EQ(e->text(), naytetty);
        platform::dialogs::setUnanswered(false);
        ikkuna.reset();
    }
}

// Closing the window with the focus still in the return minutes takes them before the close's own
// steps: the open week calendars arm their return to today with the minutes typed, and minutes of
// 0 switch the return off before the close would arm it.
TEST_F(Asetukset, TheCloseTakesTheMinutesTypedBeforeTheWeekCalendarsArmTheirReturn)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        bool paalla;
        int valiMs;
    };
    const Tapaus tapaukset[] = {
        {"minutes typed", u"42"_s, true, 42 * 60000},
        {"no minutes", u"0"_s, false, 0},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.selainNykypaivaanEpaAktiivisena = true;
        app.selainNykypaivaanEpaAktiivisenaAika = 15;
        IsoKalenteriIkkuna viikko(app);
        viikko.show();
        auto *e = ohjainSivulla<QLineEdit>(1, u"selaimenPalautusAika");
        ASSERT_TRUE(e && e->isVisible());
        // The week calendar armed it as it went into the background.
        auto *ajastin = viikko.findChild<QTimer *>(u"TimerSiirtaaNykyHetkeen"_s);
        ASSERT_TRUE(ajastin);
        ajastin->stop();
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t.teksti);
        ASSERT_TRUE(e->hasFocus());
        ikkuna->close();
        EXPECT_EQ(app.selainNykypaivaanEpaAktiivisena, t.paalla);
        EXPECT_EQ(ajastin->isActive(), t.paalla);
        if (t.paalla) {
            EXPECT_EQ(ajastin->interval(), t.valiMs);
        }
        ikkuna.reset();
    }
}

// Nobody can answer after another calendar was chosen for the desktop picture: the close's remake
// is marked in the settings, so that the next start makes the picture at once.
TEST_F(Asetukset, WhereNobodyAnswersTheDesktopPictureChosenIsMarkedForTheNextStart)
{
    app.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    app.TyopoydanTaustaKalenteri = 1;
    app.TyopoytaKalenteriTehtyViimeksi = u"2024-06-03 10:00:00"_s;
    ohjainSivulla<QRadioButton>(7, u"RB_tyopoydanTaustakuva", 2)->click();
    ASSERT_EQ(app.TyopoydanTaustaKalenteri, 3);
    platform::dialogs::setUnanswered();
    const auto vastaajaksi = qScopeGuard([] {
        platform::dialogs::setUnanswered(false);
    });
    ikkuna->storeUnanswered();
    EXPECT_TRUE(app.TyopoytaKalenteriTehtyViimeksi.isEmpty());
}

// A click on the field's group or on the page beside it takes the focus from the field, which
// stores what was typed as leaving it by Tab does.
TEST_F(Asetukset, AClickBesideANumberFieldStoresIt)
{
    app.iCal_siirra_juhlapaivat = true;
    app.iCal_siirto_tehdaanAutomaattisesti = true;
    app.asetuksetSivu = 6;
    avaa();
    ikkuna->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ikkuna.get()));
    auto *kentta = ohjain<QLineEdit>(u"Kentta_iCal_siirtotaajuus");
    ASSERT_TRUE(kentta && kentta->isVisible());
    int luku = 3;
    for (const char *kohde : {"GroupBox18", "PagePanel1"}) {
        SCOPED_TRACE(kohde);
        QTest::mouseClick(kentta, Qt::LeftButton);
        ASSERT_TRUE(kentta->hasFocus());
        kentta->selectAll();
        QTest::keyClicks(kentta, QString::number(++luku));
        QWidget *sivu = ikkuna->findChild<QWidget *>(QString::fromLatin1(kohde));
        ASSERT_TRUE(sivu);
        QTest::mouseClick(sivu, Qt::LeftButton, {}, QPoint(5, sivu->height() - 5));
        EXPECT_FALSE(kentta->hasFocus());
        EXPECT_EQ(app.iCal_siirto_siirtotaajuus, luku);
    }
}

TEST_F(Asetukset, SwatchesTakeThePickedOrDroppedColourAndACancelKeepsIt)
{
    platform::dialogs::setColorDialogHandler([](const QColor &) {
        return QColor(1, 2, 3);
    });
    app.asetuksetSivu = 2;
    avaa();
    auto *kangas = ohjain<::varikangas>(u"varikangas", 3);
    ASSERT_TRUE(kangas);
    QTest::mouseClick(kangas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(app.viikkokalenteri.gvari_merkitytPaivat, QColor(1, 2, 3));
    platform::dialogs::setColorDialogHandler([](const QColor &) {
        return QColor();
    });
    QTest::mouseClick(kangas, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(app.viikkokalenteri.gvari_merkitytPaivat, QColor(1, 2, 3));

    QMimeData data;
    data.setText(u"12.9,0,0"_s);
    // As a drag from another program: entering first, then dropping.
    QDragEnterEvent tulo(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(ohjain<::varikangas>(u"varikangas", 0), &tulo);
    QDropEvent pudotus(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(ohjain<::varikangas>(u"varikangas", 0), &pudotus);
    EXPECT_EQ(app.viikkokalenteri.gvari_selain_pohja, QColor(12, 0, 0));
}

// With both automatic desktop-picture settings on, a picked colour asks for a new picture at
// closing and a cancelled pick does not.
TEST_F(Asetukset, OnlyAPickedColourAsksForANewDesktopPicture)
{
    app.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = true;
    app.asetuksetSivu = 2;
    platform::dialogs::setColorDialogHandler([](const QColor &) {
        return QColor();
    });
    asetukset &w = avaa();
    QTest::mouseClick(ohjain<::varikangas>(u"varikangas", 3), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(w.PaivitaTyopoytakalenteriHeti);
    platform::dialogs::setColorDialogHandler([](const QColor &) {
        return QColor(1, 2, 3);
    });
    QTest::mouseClick(ohjain<::varikangas>(u"varikangas", 3), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w.PaivitaTyopoytakalenteriHeti);
}

// The desktop colour swatch sets the program's picture again on the new colour, also with the
// automatic picture off, but only a picture that has been made: without one the desktop keeps the
// user's own picture.
TEST_F(Asetukset, TheDesktopColourSetsOnlyAPictureThatWasMade)
{
    const QByteArray ennen = qgetenv("XDG_CURRENT_DESKTOP");
    const auto palauta = qScopeGuard([&ennen] {
        qputenv("XDG_CURRENT_DESKTOP", ennen);
        platform::wallpaper::setRunner({});
    });
    qputenv("XDG_CURRENT_DESKTOP", "GNOME");
    QStringList asetetut;
    platform::wallpaper::setRunner([&asetetut](const platform::wallpaper::Command &c) {
        if (c.arguments.value(0) == u"set"_s && c.arguments.value(2) == u"picture-uri"_s) {
            asetetut << QUrl(c.arguments.value(3).mid(1).chopped(1)).fileName();
        }
        return platform::wallpaper::ProcessResult {0, {}};
    });
    platform::dialogs::setColorDialogHandler([](const QColor &) {
        return QColor(10, 20, 30);
    });
    app.TeeTyopoydanTaustakuvaAutomaattisesti = false;
    app.asetuksetSivu = 7;
    avaa();
    auto *vari = ohjain<QWidget>(u"Canvas1");
    ASSERT_TRUE(vari);
    QTest::mouseClick(vari, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(app.TaustakuvanTaustaVari, QColor(10, 20, 30));
    EXPECT_EQ(asetetut, QStringList());

    QWidget kalenteri;
    kalenteri.resize(40, 30);
    ASSERT_EQ(tyopoytakuva::TyopoydanTaustakuva(&kalenteri, 1.0), tyopoytakuva::Tehty);
    QTest::mouseClick(vari, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(asetetut, QStringList {u"kalenteritausta.jpg"_s});
}

TEST_F(Asetukset, SoundPreviewEndsItsNotesOnAnotherChoiceAndOnClosing)
{
    QList<std::array<int, 3>> savelet;
    platform::sound::setNoteHandler([&](int soitin, int savel, int voimakkuus) {
        savelet.append({soitin, savel, voimakkuus});
    });
    avaa();
    auto *aani = ohjain<QComboBox>(u"PopupMenu1");
    aani->setCurrentIndex(20);
    EXPECT_EQ(app.munakellonAani, 20);
    ASSERT_EQ(savelet.size(), 4);
    EXPECT_EQ(savelet[0], (std::array<int, 3> {20, 40, 50}));
    EXPECT_TRUE(!ohjain<QWidget>(u"LopetaAani")->isHidden());
    aani->setCurrentIndex(5);
    // The four notes of the first sound end before the next begins.
    ASSERT_EQ(savelet.size(), 9);
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(savelet[i][2], 0) << i;
    }
    EXPECT_EQ(savelet[8], (std::array<int, 3> {5, 60, 50}));
    ikkuna->close();
    EXPECT_GE(savelet.size(), 13);
    EXPECT_EQ(savelet.back()[2], 0);
}

// Choosing an instrument previews exactly the notes with which an egg timer ends on it, and the
// preview's end silences them as the timer's note-off does: the default Vibrafoni, the last
// instrument of middle C alone and the first of the chord, and the first and last of the list.
TEST_F(Asetukset, ThePreviewPlaysTheNotesTheEggTimerEndsWith)
{
    QList<std::array<int, 3>> savelet;
    platform::sound::setNoteHandler([&](int soitin, int savel, int voimakkuus) {
        savelet.append({soitin, savel, voimakkuus});
    });
    TestClock kello(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    avaa();
    auto *aani = ohjain<QComboBox>(u"PopupMenu1");
    for (const int soitin : {1, 12, 18, 19, 128}) {
        SCOPED_TRACE(soitin);
        savelet.clear();
        aani->setCurrentIndex(soitin);
        const QList<std::array<int, 3>> esikuuntelu = savelet;
        savelet.clear();
        QTest::mouseClick(ohjain<QPushButton>(u"LopetaAani"), Qt::LeftButton);
        const QList<std::array<int, 3>> esikuuntelunLoppu = savelet;

        savelet.clear();
        const std::unique_ptr<aikalaskuriikkuna> munakello(aikalaskuriikkuna::uusiZidoziv(app));
        munakello->setAttribute(Qt::WA_DeleteOnClose, false);
        munakello->painikekangas_MouseUp(3); // the egg timer, its time 0
        munakello->painikekangas_MouseUp(1);
        kello.addMsecs(200);
        munakello->Timer1_Action();
        EXPECT_FALSE(munakello->kaynnissa());
        ASSERT_FALSE(savelet.isEmpty());
        EXPECT_EQ(esikuuntelu, savelet);
        savelet.clear();
        munakello->Timer2_Action();
        EXPECT_EQ(esikuuntelunLoppu, savelet);
    }
    EXPECT_EQ(app.munakellonAani, 128);
}

// The sound file's path and how to remove it are in the grey they were given on a light window and
// a lighter grey that reads on a dark one, opened so or turned while shown: still a dimmer grey
// than the name beside the button.
TEST_F(Asetukset, TheSoundFilesGreyPathReadsInBothAppearances)
{
    const testing_support::SharpText terava;
    using platform::painting::contrast;
    using testing_support::Appearance;
    app.a_varoitusAaniTiedosto = u"/tmp/kello.ogg"_s;
    for (const Appearance::Kind avattu : {Appearance::Light, Appearance::Dark}) {
        Appearance ulkoasu(avattu);
        auto *polku = ohjainSivulla<QLabel>(3, u"ST_aanitiedostonnimi", 1);
        ASSERT_TRUE(polku && polku->isVisible());
        ASSERT_FALSE(polku->text().isEmpty());
        for (const Appearance::Kind vaihe : Appearance::turnsFrom(avattu)) {
            SCOPED_TRACE(Appearance::turnName(avattu, vaihe));
            ulkoasu.set(vaihe);
            const auto [pohja, muste] = testing_support::shownInk(polku);
            if (vaihe == Appearance::Light) {
                EXPECT_EQ(muste, QColor(127, 127, 127));
                continue;
            }
            EXPECT_GE(contrast(muste, pohja), 4.5) << muste.name().toStdString();
            EXPECT_TRUE(muste.red() == muste.green() && muste.green() == muste.blue()) << muste.name().toStdString();
            const QImage nimi = testing_support::shownInWindow(ohjain<QLabel>(u"ST_aanitiedostonnimi", 0));
            EXPECT_LT(contrast(muste, pohja), contrast(testing_support::strongestInk(nimi, nimi.rect()), pohja) - 3);
        }
    }
}

TEST_F(Asetukset, SoundFileComesFromTheDialogAndGoesWithTheModifier)
{
    int kysytty = 0;
    const QString tiedosto = u"/tmp/Omat äänet/kello's.ogg"_s;
    platform::dialogs::setFileDialogHandler([&](const platform::dialogs::FileDialog &d) {
        ++kysytty;
        EXPECT_EQ(d.folder, u"/usr/share/sounds"_s);
        // The sound kinds, as the stopwatch's sound choice offers them.
        EXPECT_EQ(d.filter, Aanityypit::aaniSuodatin());
        EXPECT_TRUE(d.filter.startsWith(u"Kaikki tuetut tiedostot ("_s)) << d.filter.toStdString();
        return tiedosto;
    });
    avaa();
    auto *nappi = ohjain<QPushButton>(u"PushButton2");
    nappi->setFocus();
    QTest::mouseClick(nappi, Qt::LeftButton);
    EXPECT_EQ(app.a_varoitusAaniTiedosto, tiedosto);
    EXPECT_EQ(ohjain<QLabel>(u"ST_aanitiedostonnimi", 0)->text(), u"kello's.ogg"_s);
    // The path as a shell takes it, and the key that the removal takes.
    EXPECT_EQ(ohjain<QLabel>(u"ST_aanitiedostonnimi", 1)->text(), u"/tmp/Omat\\ äänet/kello\\'s.ogg\nPoista äänitiedosto vaihto-klikkauksella"_s);

    // Entering with the key held names the removal; leaving names the choice again.
    const auto tulee = [nappi] {
        QEnterEvent tulo(QPointF(5, 5), QPointF(5, 5), nappi->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(nappi, &tulo);
    };
    const auto lahtee = [nappi] {
        QEvent lahto(QEvent::Leave);
        QCoreApplication::sendEvent(nappi, &lahto);
    };
    tulee();
    EXPECT_EQ(nappi->text(), u"Valitse äänitiedosto"_s);
    lahtee();
    QTest::keyPress(nappi, Qt::Key_Shift, Qt::ShiftModifier);
    tulee();
    EXPECT_EQ(nappi->text(), u"Poista äänitiedosto"_s);
    lahtee();
    EXPECT_EQ(nappi->text(), u"Valitse äänitiedosto"_s);
    QTest::keyRelease(nappi, Qt::Key_Shift, Qt::ShiftModifier);

    QTest::mouseClick(nappi, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(kysytty, 1);
    EXPECT_TRUE(app.a_varoitusAaniTiedosto.isEmpty());
    EXPECT_TRUE(ohjain<QLabel>(u"ST_aanitiedostonnimi", 0)->text().isEmpty());
    EXPECT_TRUE(ohjain<QLabel>(u"ST_aanitiedostonnimi", 1)->text().isEmpty());
}

TEST_F(Asetukset, AutomaticDesktopPictureOffClearsItsButtonsAsItClearsTheSettings)
{
    app.TeeTyopoydanTaustakuvaAutomaattisesti = true;
    app.TyopoydanTaustaKalenteri = 2;
    app.TyopoydanTaustakalenteriTaajuus = 1;
    avaa();
    EXPECT_TRUE(ohjain<QRadioButton>(u"RB_tyopoydanTaustakuva", 1)->isChecked());
    EXPECT_TRUE(ohjain<QRadioButton>(u"RB_ttk_taajuus", 0)->isChecked());
    ohjain<QCheckBox>(u"CB_automaattinenTyopoydanTausta")->click();
    EXPECT_EQ(app.TyopoydanTaustaKalenteri, 0);
    EXPECT_EQ(app.TyopoydanTaustakalenteriTaajuus, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(ohjain<QRadioButton>(u"RB_tyopoydanTaustakuva", i)->isChecked()) << i;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ohjain<QRadioButton>(u"RB_ttk_taajuus", i)->isChecked()) << i;
    }
}

TEST_F(Asetukset, SwatchesRecolourTheOpenPlannerAndWeekCalendarAtOnce)
{
    PaivyriKalenteriIkkuna paivyri(app);
    IsoKalenteriIkkuna viikko(app);
    paivyri.show();
    viikko.show();
    avaa();
    const auto pudota = [this](int indeksi, const QString &teksti) {
        QMimeData data;
        data.setText(teksti);
        auto *kangas = ohjain<::varikangas>(u"varikangas", indeksi);
        QDragEnterEvent tulo(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(kangas, &tulo);
        QDropEvent pudotus(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(kangas, &pudotus);
    };
    pudota(1, u"200,10,10"_s);
    pudota(0, u"10,200,10"_s);
    const QImage p = paivyri.findChild<TaustaVariCanvas *>()->grab().toImage();
    const QImage v = viikko.findChild<TaustaVariCanvas *>()->grab().toImage();
    p.save(testing_support::outputDir() + u"/asetukset-paivyri.png"_s);
    v.save(testing_support::outputDir() + u"/asetukset-viikko.png"_s);
    EXPECT_EQ(p.pixelColor(1, 1), QColor(200, 10, 10));
    EXPECT_EQ(v.pixelColor(1, 1), QColor(10, 200, 10));
    paivyri.close();
    viikko.close();
}

// The day's events window steps off the screen while the settings are open and comes back after.
TEST_F(Asetukset, TheDayEventsWindowHidesWhileTheSettingsAreOpen)
{
    paivatapahtumaikkuna *paiva = paivatapahtumaikkuna::instanssi(app);
    ASSERT_TRUE(paiva->isVisible());
    avaa();
    EXPECT_FALSE(paiva->isVisible());
    EXPECT_TRUE(app.avaaPaivaTapahtumaIkkuna);
    ikkuna->close();
    EXPECT_TRUE(paiva->isVisible());
    EXPECT_FALSE(app.avaaPaivaTapahtumaIkkuna);
    EXPECT_EQ(paivatapahtumaikkuna::avoin(), paiva);
    delete paiva;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(Asetukset, HourFieldsApplyTheNewHoursToTheOpenWeekCalendars)
{
    IsoKalenteriIkkuna viikko(app);
    viikko.show();
    avaa();
    kirjoita(u"ViikkoKaleTuntijako", 0, u"12"_s);
    kirjoita(u"ViikkoKaleTuntijako", 1, u"6"_s);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_tuntejaKerralla, 12);
    EXPECT_EQ(app.Viikkokalenteri_paivittais_AikaAlkaa, 6);
    const auto palkit = viikko.findChildren<QScrollBar *>();
    const bool tuntipalkki = std::any_of(palkit.cbegin(), palkit.cend(), [](const QScrollBar *s) {
        return s->maximum() == 12 && s->value() == 6;
    });
    EXPECT_TRUE(tuntipalkki);
    viikko.close();
}

TEST_F(Asetukset, MemoHeadingColourFollowsItsSlidersAndFieldsWithinRange)
{
    app.pohjavari = QColor(10, 20, 30);
    app.otsikkoFontinKoko = 14; // names no button
    avaa();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(ohjain<QRadioButton>(u"RadBut", i)->isChecked()) << i;
    }
    EXPECT_EQ(ohjain<QLineEdit>(u"varikentta", 1)->text(), u"20"_s);
    ohjain<QSlider>(u"variliuku", 0)->setValue(100);
    EXPECT_EQ(app.pohjavari, QColor(100, 20, 30));
    EXPECT_EQ(ohjain<QLineEdit>(u"varikentta", 0)->text(), u"100"_s);
    ohjain<QLineEdit>(u"varikentta", 2)->setText(u"300"_s);
    EXPECT_EQ(ohjain<QLineEdit>(u"varikentta", 2)->text(), u"255"_s);
    EXPECT_EQ(app.pohjavari, QColor(100, 20, 255));
    ohjain<QRadioButton>(u"RadBut", 2)->click();
    EXPECT_EQ(app.otsikkoFontinKoko, 15);
}

TEST_F(Asetukset, UpdateCheckOffClearsHowOftenAndOnTakesItsRow)
{
    app.tarkistaUusiVersio = true;
    app.tarkistauusiVersioi = 2;
    avaa();
    auto *kuinka = ohjain<QComboBox>(u"PopPaivitys");
    EXPECT_EQ(kuinka->currentIndex(), 2);
    ohjain<QCheckBox>(u"CBox", 1)->click();
    EXPECT_FALSE(app.tarkistaUusiVersio);
    EXPECT_EQ(kuinka->currentIndex(), -1);
    kuinka->setCurrentIndex(0);
    EXPECT_EQ(app.tarkistauusiVersioi, 0);
}

TEST_F(Asetukset, OpensWhereItWasLastMovedAndRecordsANewPlace)
{
    app.asetuksetSivu = 3; // short enough for the test screen
    app.asetuksetIkkunanPaikka = {120, 140};
    asetukset &w = avaa();
    EXPECT_EQ(w.pos(), QPoint(120, 140));
    w.move(200, 210);
    EXPECT_EQ(app.asetuksetIkkunanPaikka, (std::array<qint64, 2> {200, 210}));
}

// A window left at the screen's right edge on a narrow page stays whole on the screen when the
// wide colour page widens it.
TEST_F(Asetukset, TheWideColourPageKeepsAWindowAtTheRightEdgeOnTheScreen)
{
    const testing_support::ScreenAreas naytto({QRect(0, 0, 1366, 768)});
    app.asetuksetSivu = 3;
    app.asetuksetIkkunanPaikka = {1366 - 420, 30};
    asetukset &w = avaa();
    ASSERT_TRUE(QRect(0, 0, 1366, 768).contains(w.frameGeometry()));
    QTest::mouseClick(ohjain<QWidget>(u"PainikeKangas", 2), Qt::LeftButton, {}, QPoint(19, 19));
    QCoreApplication::processEvents();
    EXPECT_EQ(w.content()->width(), 508);
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(w.frameGeometry())) << w.frameGeometry().x() << " " << w.frameGeometry().width();
}

// Without a top of its own the window is centred at its laid-out size of 415 by 801, whatever
// its page and whatever left was recorded.
TEST_F(Asetukset, OpensCentredAtItsLaidOutSizeWithoutATop)
{
    const QRect alue = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint keskella = alue.topLeft() + keskitettyPaikka({415, 801}, alue.size());
    for (const std::array<qint64, 2> paikka : {std::array<qint64, 2> {0, 0}, std::array<qint64, 2> {300, 0}, std::array<qint64, 2> {300, -20}}) {
        SCOPED_TRACE(paikka[0]);
        app.asetuksetSivu = 3;
        app.asetuksetIkkunanPaikka = paikka;
        EXPECT_EQ(avaa().pos(), keskella);
        ikkuna.reset();
    }
}

// On a screen lower than the tall pages the window stays within the free area, keeps each page's
// content size and scrolls to its lowest controls; on a large screen it is the page's own size.
TEST_F(Asetukset, OnALowScreenThePagesScrollAndOnALargeOneTheWindowKeepsItsSize)
{
    struct Naytto
    {
        QRect alue;
        bool matala;
    };
    // 683 × 357 is a 1366 × 768 screen at twice the scale, under a panel.
    for (const Naytto n : {Naytto {QRect(0, 27, 1280, 693), true}, Naytto {QRect(0, 27, 683, 357), true}, Naytto {QRect(0, 0, 1920, 1200), false}}) {
        SCOPED_TRACE(n.alue.height());
        const testing_support::ScreenAreas naytto({n.alue});
        app.asetuksetSivu = 0;
        asetukset &w = avaa();
        auto *vieritys = w.findChild<QScrollArea *>(u"contentScroll"_s);
        ASSERT_TRUE(vieritys);
        for (int sivu = 0; sivu < asetusasettelu::sivujenMaara; ++sivu) {
            SCOPED_TRACE(sivu);
            kaanna(sivu);
            QCoreApplication::processEvents();
            const QSize koko = asetusasettelu::sivunKoko(sivu);
            EXPECT_EQ(w.content()->size(), koko);
            EXPECT_TRUE(n.alue.contains(w.frameGeometry())) << w.frameGeometry().y() << " " << w.frameGeometry().height();
            EXPECT_EQ(w.minimumSize(), w.maximumSize());
            EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
            EXPECT_FALSE(vieritys->horizontalScrollBar()->isVisible());
            const bool vierittyy = koko.height() + w.height() - vieritys->height() + w.titleBarHeight() > n.alue.height();
            EXPECT_EQ(vieritys->verticalScrollBar()->isVisible(), vierittyy);
            if (!n.matala) {
                EXPECT_EQ(vieritys->viewport()->size(), koko);
            }
            EXPECT_TRUE(testing_support::farCornerReachable(vieritys));
        }
        ikkuna.reset();
    }
}

namespace
{

// Counts the paints a widget gets: a view that follows a setting at once repaints by itself.
class Maalaukset : public QObject
{
public:
    explicit Maalaukset(QWidget *nakyma)
    {
        if (nakyma) {
            nakyma->installEventFilter(this);
        }
    }
    int maara = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++maara;
        }
        return false;
    }
};

// What a visible widget shows on the screen, as it was last painted there.
QImage naytolla(QWidget *nakyma)
{
    const QPoint kohta = nakyma->mapTo(nakyma->window(), QPoint());
    return nakyma->screen()->grabWindow(nakyma->window()->winId(), kohta.x(), kohta.y(), nakyma->width(), nakyma->height()).toImage();
}

// Whether a widget shows the colour anywhere: on the screen as it was last painted there, or
// drawn afresh while it is hidden.
bool sisaltaa(QWidget *nakyma, const QColor &vari)
{
    const QImage kuva = nakyma->isVisible() ? naytolla(nakyma) : nakyma->grab().toImage();
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (kuva.pixelColor(x, y) == vari) {
                return true;
            }
        }
    }
    return false;
}

// The pixels of a widget's paint in the yellow of the moon emoji, from x `alkaen` on; the glyph
// look and the calendars have none of it.
int keltaista(QWidget *nakyma, int alkaen = 0)
{
    const QImage kuva = nakyma->grab().toImage();
    int maara = 0;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = alkaen; x < kuva.width(); ++x) {
            const QColor c = kuva.pixelColor(x, y);
            maara += c.hsvHue() >= 35 && c.hsvHue() <= 60 && c.hsvSaturation() > 120 && c.value() > 150 ? 1 : 0;
        }
    }
    return maara;
}

// An event on 24 March and a recurring day on 25 March 2027, the month the clock shows, and the
// backgrounds that show the colours of the printable calendars and the stopwatch.
void valmisteleKalenterit(App &app)
{
    ASSERT_TRUE(app.tapahtumavarasto.korvaaKaikki(u"20270324¶¶09:00†Kokous†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†\n"_s));
    app.tapahtumavarasto.lahteet.merkkiPaivat = [](int kuukausi, int paiva) {
        return kuukausi == 3 && paiva == 25 ? u"0325\tMummon synttärit"_s : QString();
    };
    app.VuosikalellaOnPohjavari = true;
    app.SeinaKalenterillaOnPohjavari = true;
    app.sekkarillaOnPohjakuva = false; // the stopwatch's colour is not under its picture
}

// Every window whose colours the settings window sets, open on one set of settings.
struct Kalenterit {
    App &app;
    std::unique_ptr<PaivyriKalenteriIkkuna> paivyri;
    std::unique_ptr<IsoKalenteriIkkuna> viikko;
    std::unique_ptr<aikalaskuriikkuna> kello;
    std::unique_ptr<vuosikale> vuosi;
    std::unique_ptr<seinakalenteriIkkuna> seina;

    explicit Kalenterit(App &a)
        : app(a)
        , paivyri(std::make_unique<PaivyriKalenteriIkkuna>(a))
        , viikko(std::make_unique<IsoKalenteriIkkuna>(a))
        , kello(aikalaskuriikkuna::uusiZidoziv(a))
        , vuosi(std::make_unique<vuosikale>(a))
        , seina(std::make_unique<seinakalenteriIkkuna>(a))
    {
        for (QWidget *w : std::initializer_list<QWidget *> {paivyri.get(), viikko.get(), kello.get(), vuosi.get(), seina.get()}) {
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            w->show();
        }
        QCoreApplication::processEvents();
    }
    ~Kalenterit()
    {
        for (QWidget *w : std::initializer_list<QWidget *> {paivyri.get(), viikko.get(), kello.get(), vuosi.get(), seina.get()}) {
            w->close();
        }
    }
    Kalenterit(const Kalenterit &) = delete;
    Kalenterit &operator=(const Kalenterit &) = delete;

    [[nodiscard]] SkaalautuvaKalenteriCanvas *kuukausi() const
    {
        return paivyri->findChild<SkaalautuvaKalenteriCanvas *>(u"Kuukausikalenteri"_s);
    }
    [[nodiscard]] PaivaKalenteriCanvas *lohko() const
    {
        return paivyri->findChild<PaivaKalenteriCanvas *>(u"Paivittaistapahtumat"_s);
    }
    // The week calendar's day header of a weekday, 1 = Sunday … 7 = Saturday.
    [[nodiscard]] PaivaKalenteriCanvas *otsake(int viikonpaiva) const
    {
        for (int i = 1; i <= 7; ++i) {
            auto *o = viikko->findChild<PaivaKalenteriCanvas *>(u"Nimipaivatiedot%1"_s.arg(i));
            if (o && o->KerroPaivaysTiedot().dayOfWeek() == viikonpaiva) {
                return o;
            }
        }
        return nullptr;
    }
    [[nodiscard]] SkaalautuvaKalenteriCanvas *pieni() const
    {
        return viikko->findChild<SkaalautuvaKalenteriCanvas *>(u"pieniKuukausiKalenteri0"_s);
    }
    [[nodiscard]] SkaalautuvaKalenteriCanvas *iso() const
    {
        return viikko->findChild<SkaalautuvaKalenteriCanvas *>(u"IsoKuukausiKangas"_s);
    }
    [[nodiscard]] PaivaTapahtumaCanvas *ruudukko() const
    {
        return viikko->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas1"_s);
    }
    [[nodiscard]] QWidget *sekuntikello() const
    {
        return kello->findChild<QWidget *>(u"tausta"_s);
    }
};

// The text colour a day block draws a day with.
QColor tekstinVari(PaivaKalenteriCanvas *lohko, int paiva)
{
    lohko->Aseta_kalenteriPaivays(paiva, 3, 2027);
    lohko->Merkitse_kaikki();
    return lohko->laskeAsettelu(lohko->width(), lohko->height(), paivakalenteri::fonttiMittari()).tekstinVari;
}

bool pohjana(QWidget *ikkuna, const QColor &vari)
{
    return ikkuna->autoFillBackground() && ikkuna->palette().color(QPalette::Window) == vari;
}

class AsetuksetJaKalenterit : public Asetukset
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
    }

    // Drops colour text on a swatch, as a drag from another program does.
    void pudota(int indeksi, const QColor &vari)
    {
        QMimeData data;
        data.setText(u"%1,%2,%3"_s.arg(vari.red()).arg(vari.green()).arg(vari.blue()));
        auto *kangas = ohjain<::varikangas>(u"varikangas", indeksi);
        ASSERT_TRUE(kangas);
        QDragEnterEvent tulo(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(kangas, &tulo);
        QDropEvent pudotus(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(kangas, &pudotus);
    }

    // Wednesday 17 March 2027 at noon.
    TestClock kello {QDateTime(QDate(2027, 3, 17), QTime(12, 0))};
};

} // namespace

// Each swatch of the colour pages recolours the view its labels name, at once, and the colour
// comes back with the preferences at the next start.
TEST_F(AsetuksetJaKalenterit, EverySwatchColoursItsOwnViewNowAndAfterARestart)
{
    valmisteleKalenterit(app);
    struct Rivi {
        const char *nimi;
        int vari; // the swatch's colour number
        std::function<QWidget *(const Kalenterit &)> nakyma; // none: no view draws the colour
        std::function<bool(const Kalenterit &, const QColor &)> nayttaa; // none: the view shows it somewhere
    };
    const auto varasto = [](QColor prefs::ViikkokalenteriModuuli::*jasen) {
        return [jasen](const Kalenterit &k, const QColor &c) {
            return k.app.viikkokalenteri.*jasen == c;
        };
    };
    const Rivi rivit[] = {
        {"Ikkunan pohjavärit > Viikkokalenteri", 0, [](const Kalenterit &k) { return k.viikko->findChild<TaustaVariCanvas *>(); }, {}},
        {"Ikkunan pohjavärit > Päivyri", 1, [](const Kalenterit &k) { return k.paivyri->findChild<TaustaVariCanvas *>(); }, {}},
        {"Kuukausikalentereissa > Kuluva päivä", 2, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"Kuukausikalentereissa > Tapahtumat", 3, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"Kuukausikalentereissa > Kestomerkinnät", 4, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"Viikkotiedoissa > Kuluva päivä", 5, [](const Kalenterit &k) { return k.otsake(4); }, {}},
        {"Viikkotiedoissa > Muut päivät", 6, [](const Kalenterit &k) { return k.otsake(2); }, {}},
        {"Kuluva viikko > Pohjaväri", 7, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_viikkonumeropohja)},
        {"Kuluva viikko > Tekstinväri", 8, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_kuluvaViikkonumeroTeksti)},
        {"Viikkotiedoissa > Tapahtumakentät", 9, [](const Kalenterit &k) { return k.ruudukko(); }, {}},
        // The week calendar's text colours are drawn by no view: its day headers draw with the
        // planner's, which the rows below check in both windows.
        {"Viikkokalenterissa > Normaaliteksti", 10, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_teksti_normaali)},
        {"Viikkokalenterissa > Lauantai", 11, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_teksti_lauantai)},
        {"Viikkokalenterissa > Pyhä", 12, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_teksti_pyha)},
        {"Päivyrissä > Normaaliteksti", 13, [](const Kalenterit &k) { return k.lohko(); },
            [](const Kalenterit &k, const QColor &c) { return tekstinVari(k.lohko(), 17) == c && tekstinVari(k.otsake(2), 22) == c; }},
        {"Päivyrissä > Lauantai", 14, [](const Kalenterit &k) { return k.lohko(); },
            [](const Kalenterit &k, const QColor &c) { return tekstinVari(k.lohko(), 20) == c && tekstinVari(k.otsake(7), 20) == c; }},
        {"Päivyrissä > Pyhä", 15, [](const Kalenterit &k) { return k.lohko(); },
            [](const Kalenterit &k, const QColor &c) { return tekstinVari(k.lohko(), 28) == c && tekstinVari(k.otsake(1), 21) == c; }},
        {"Viikkokalenteri, pienet > Numerot", 16, [](const Kalenterit &k) { return k.pieni(); }, {}},
        {"Päivyri > Numerot", 17, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"the tool palette", 18, {}, varasto(&prefs::ViikkokalenteriModuuli::gvari_palettiIkkuna_pohja)},
        {"Sekuntikellon värit > Pohjaväri", 19, [](const Kalenterit &k) { return k.sekuntikello(); }, {}},
        {"Viikkokalenteri, pienet > Viikonpäivät", 20, [](const Kalenterit &k) { return k.pieni(); }, {}},
        {"Viikkokalenteri, pienet > Viikkonumerot", 21, [](const Kalenterit &k) { return k.pieni(); }, {}},
        {"Päivyri > Viikonpäivät", 22, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"Päivyri > Viikkonumerot", 23, [](const Kalenterit &k) { return k.kuukausi(); }, {}},
        {"Viikkokalenteri, iso > Numerot", 24, [](const Kalenterit &k) { return k.iso(); }, {}},
        {"Viikkokalenteri, iso > Viikonpäivät", 25, [](const Kalenterit &k) { return k.iso(); }, {}},
        {"Viikkokalenteri, iso > Viikkonumerot", 26, [](const Kalenterit &k) { return k.iso(); }, {}},
        {"Reunalinjat > Päivät ja tapahtumat", 27, [](const Kalenterit &k) { return k.ruudukko(); },
            [](const Kalenterit &k, const QColor &c) { return k.ruudukko()->ohutLinjavari == c && k.otsake(2)->ohutLinjavari == c; }},
        {"Reunalinjat > Iso kuukausikalenteri", 28, [](const Kalenterit &k) { return k.iso(); },
            [](const Kalenterit &k, const QColor &c) { return k.iso()->linjavari == c; }},
        {"Tulostettavat kalenterit: the year calendar", 29, [](const Kalenterit &k) { return k.vuosi->content(); },
            [](const Kalenterit &k, const QColor &c) { return pohjana(k.vuosi->content(), c); }},
        {"Tulostettavat kalenterit: the wall calendar", 29, [](const Kalenterit &k) { return k.seina->content(); },
            [](const Kalenterit &k, const QColor &c) { return pohjana(k.seina->content(), c); }},
    };
    const auto variNumerolle = [](int n) {
        return QColor(20 + n, 200 - 3 * n, 97);
    };
    {
        Kalenterit kalenterit(app);
        avaa();
        for (const Rivi &r : rivit) {
            SCOPED_TRACE(r.nimi);
            QWidget *nakyma = r.nakyma ? r.nakyma(kalenterit) : nullptr;
            if (r.nakyma) {
                ASSERT_TRUE(nakyma);
            }
            Maalaukset maalaukset(nakyma);
            const QColor vari = variNumerolle(r.vari);
            pudota(r.vari, vari);
            QCoreApplication::processEvents();
            if (nakyma && nakyma->isVisible()) {
                EXPECT_GT(maalaukset.maara, 0) << "the view waits for another reason to repaint";
            }
            EXPECT_TRUE(r.nayttaa ? r.nayttaa(kalenterit, vari) : sisaltaa(nakyma, vari));
        }
        ikkuna->close();
    }
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    valmisteleKalenterit(luettu);
    Kalenterit kalenterit(luettu);
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const QColor vari = variNumerolle(r.vari);
        EXPECT_TRUE(r.nayttaa ? r.nayttaa(kalenterit, vari) : sisaltaa(r.nakyma(kalenterit), vari)) << "after reading the preferences";
    }
}

// Assistive technology meets the window's radio buttons as radio buttons, the caption-less moon
// buttons and the page buttons by name, and the fields and swatches by the captions beside them.
TEST_F(Asetukset, AssistiveTechnologyReadsRolesAndNames)
{
    avaa();
    const auto rooli = [](QWidget *w) {
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(w);
        return liittyma ? liittyma->role() : QAccessible::NoRole;
    };
    const auto nimi = [](QWidget *w) {
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(w);
        return liittyma ? liittyma->text(QAccessible::Name) : QString();
    };
    const auto napit = ikkuna->findChildren<QRadioButton *>();
    ASSERT_GT(napit.size(), 30);
    for (QRadioButton *nappi : napit) {
        SCOPED_TRACE(nappi->objectName().toStdString());
        EXPECT_EQ(rooli(nappi), QAccessible::RadioButton);
        EXPECT_FALSE(nimi(nappi).isEmpty());
    }
    EXPECT_EQ(nimi(ohjain<QWidget>(u"RadioButtonKuunvaihevalinta", 0)), u"Kuun vaiheet harmaina merkkeinä"_s);
    EXPECT_EQ(nimi(ohjain<QWidget>(u"RadioButtonKuunvaihevalinta", 1)), u"Kuun vaiheet emojeina"_s);
    // The buttons of a set still keep one on between them.
    ohjain<QRadioButton>(u"tehtavaLajitteluSuunta", 1)->click();
    EXPECT_FALSE(ohjain<QRadioButton>(u"tehtavaLajitteluSuunta", 0)->isChecked());
    EXPECT_EQ(app.tehtavaLajitteluSuunta, 1);

    // The transfer page's name speaks of the desktop's calendar.
    const QStringList sivut {u"Yleistä"_s,
        u"Päivittäistapahtumat"_s,
        u"Värit"_s,
        u"Sekuntikello"_s,
        u"Tehtävälista"_s,
        u"Muistio"_s,
        text::t(u"globaalitTermit.Siirto_iCaliin_ja_iPhone"),
        u"Kalenterinäkymä työpöydän taustakuvaksi automaattisesti"_s};
    for (int i = 0; i < sivut.size(); ++i) {
        SCOPED_TRACE(i);
        QWidget *painike = ohjain<QWidget>(u"PainikeKangas", i);
        ASSERT_TRUE(painike);
        EXPECT_EQ(rooli(painike), QAccessible::Button);
        EXPECT_EQ(nimi(painike), sivut[i]);
    }

    struct Kentta {
        const char16_t *nimi;
        int indeksi;
        QString odotus;
    };
    const Kentta kentat[] = {
        {u"aanenKestoKentta", -1, u"Äänen maksimikesto (sekuntia)"_s},
        {u"PopupMenu1", -1, u"Soitin"_s},
        {u"ViikkoKaleTuntijako", 0, text::t(u"globaalitTermit.Viikkokalenterissa_nakyy")},
        {u"varikentta", 1, u"G"_s},
        {u"varikangas", 19, u"Pohjaväri"_s},
        {u"varikangas", 22, text::t(u"globaalitTermit.Viikonpaivat")},
        {u"varikangas", 29, text::t(u"globaalitTermit.Tulostettavat_kalenterit")},
    };
    // The caption that labels a control, as the accessibility tree relates them.
    const auto nimio = [](QWidget *w) {
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(w);
        const auto suhteet = liittyma ? liittyma->relations(QAccessible::Label) : decltype(liittyma->relations()) {};
        return suhteet.isEmpty() ? QString() : suhteet.first().first->text(QAccessible::Name);
    };
    for (const Kentta &k : kentat) {
        SCOPED_TRACE(QString::fromUtf16(k.nimi).toStdString());
        EXPECT_EQ(nimio(ohjain<QWidget>(k.nimi, k.indeksi)), k.odotus);
    }
    EXPECT_EQ(nimi(ohjain<QWidget>(u"aanenKestoKentta")), u"Äänen maksimikesto (sekuntia)"_s);
}

// The two moon-phase samples show their looks whatever is chosen: the grey glyphs, and the four
// emoji whole within their canvas.
TEST_F(Asetukset, TheMoonSamplesShowTheGreyGlyphsAndTheEmoji)
{
    for (const bool harmaa : {true, false}) {
        SCOPED_TRACE(harmaa ? "glyphs chosen" : "emoji chosen");
        app.HarmaaKuuntila = harmaa;
        app.asetuksetSivu = 0;
        avaa();
        auto *glyfit = ohjain<QWidget>(u"CanvasKuunvaiheNaytto", 0);
        auto *emojit = ohjain<QWidget>(u"CanvasKuunvaiheNaytto", 1);
        ASSERT_TRUE(glyfit && emojit);
        EXPECT_EQ(keltaista(glyfit), 0);
        const QImage kuva = glyfit->grab().toImage();
        int harmaata = 0;
        for (int y = 0; y < kuva.height(); ++y) {
            for (int x = 0; x < kuva.width(); ++x) {
                harmaata += kuva.pixelColor(x, y) == QColor(34, 34, 34) ? 1 : 0;
            }
        }
        EXPECT_GT(harmaata, 20);
        // The full moon and the last quarter, the row's third and fourth, are yellow.
        EXPECT_GT(keltaista(emojit, emojit->width() / 2), 50);
        EXPECT_GT(keltaista(emojit, emojit->width() * 3 / 4), 20);
        ikkuna.reset();
    }
}

// The grey glyphs of their sample are dark ink: on a dark desktop they stand on paper, as in the
// calendars, also when the desktop turns while the page is shown; the light page keeps its ground.
TEST_F(Asetukset, TheGreyMoonSampleShowsInBothAppearances)
{
    using testing_support::Appearance;
    Appearance ulkoasu(Appearance::Light);
    app.asetuksetSivu = 0;
    avaa();
    auto *glyfit = ohjain<QWidget>(u"CanvasKuunvaiheNaytto", 0);
    ASSERT_TRUE(glyfit);
    const QRect alue = glyfit->geometry();
    for (const Appearance::Kind vaihe : {Appearance::Light, Appearance::Dark, Appearance::Light}) {
        SCOPED_TRACE(vaihe == Appearance::Dark ? "dark" : "light");
        ulkoasu.set(vaihe);
        const QImage kuva = glyfit->parentWidget()->grab().toImage();
        EXPECT_GE(testing_support::inkContrast(kuva, alue), 4.5);
        // The light page's ground is the group's, beside the sample over its button.
        const QColor ryhma = testing_support::ground(kuva, QRect(alue.left() - 30, alue.top(), 25, alue.height()));
        EXPECT_EQ(testing_support::ground(kuva, alue), vaihe == Appearance::Dark ? paper::colour : ryhma);
    }
}

// The emoji look of the moon phases reaches the wall and picture month calendars, whose moons
// then come in the emoji's colours, and comes back with the preferences after a restart.
TEST_F(AsetuksetJaKalenterit, TheEmojiMoonsReachTheMonthCalendarsAndComeBackAfterARestart)
{
    struct Kuukaudet {
        std::unique_ptr<seinakalenteriIkkuna> seina;
        std::unique_ptr<seinakuvakalenteriIkkuna> kuva;
        explicit Kuukaudet(App &a)
            : seina(std::make_unique<seinakalenteriIkkuna>(a))
            , kuva(std::make_unique<seinakuvakalenteriIkkuna>(a))
        {
            for (platform::Window *w : std::initializer_list<platform::Window *> {seina.get(), kuva.get()}) {
                w->setAttribute(Qt::WA_DeleteOnClose, false);
                w->show();
            }
            QCoreApplication::processEvents();
        }
        [[nodiscard]] std::array<QWidget *, 2> kankaat() const
        {
            return {seina->findChild<kuukausikangas *>(), kuva->findChild<kuukausikangas *>()};
        }
    };
    valmisteleKalenterit(app);
    {
        Kuukaudet kuukaudet(app);
        for (QWidget *kangas : kuukaudet.kankaat()) {
            ASSERT_TRUE(kangas);
            EXPECT_EQ(keltaista(kangas), 0);
        }
        avaa();
        ohjain<QAbstractButton>(u"RadioButtonKuunvaihevalinta", 1)->click();
        EXPECT_FALSE(app.HarmaaKuuntila);
        for (QWidget *kangas : kuukaudet.kankaat()) {
            EXPECT_GT(keltaista(kangas), 10) << kangas->window()->metaObject()->className();
        }
        ikkuna->close();
    }
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    App luettu;
    ASSERT_EQ(prefs::luePreferenssit(luettu).tila, prefs::Lukutulos::Tila::Luettu);
    EXPECT_FALSE(luettu.HarmaaKuuntila);
    valmisteleKalenterit(luettu);
    Kuukaudet kuukaudet(luettu);
    for (QWidget *kangas : kuukaudet.kankaat()) {
        EXPECT_GT(keltaista(kangas), 10) << kangas->window()->metaObject()->className() << " after reading the preferences";
    }
}

// Every display setting of the settings window reaches the open windows as soon as it changes,
// without closing the settings window.
TEST_F(AsetuksetJaKalenterit, DisplaySettingsReachTheOpenWindowsAtOnce)
{
    kello.set(QDateTime(QDate(2027, 3, 27), QTime(12, 0))); // a Saturday with a Swedish name day, Torvald
    struct Rivi {
        const char *nimi;
        std::function<void()> muuta;
        std::function<QWidget *(const Kalenterit &)> nakyma;
        std::function<QString(const Kalenterit &)> havainto; // none: the view's pixels on the screen
        std::function<bool(const QString &)> odotus; // none: only that it changed
    };
    const auto napsauta = [this](QStringView nimi, int indeksi) {
        return [this, nimi = nimi.toString(), indeksi] {
            ohjain<QAbstractButton>(nimi, indeksi)->click();
        };
    };
    const auto paivyrinTeksti = [](const Kalenterit &k) {
        return k.lohko()->kokoaTeksti();
    };
    const auto lauantainTeksti = [](const Kalenterit &k) {
        return k.otsake(7)->kokoaTeksti();
    };
    const auto lauantainRuudukko = [](const Kalenterit &k) -> PaivaTapahtumaCanvas * {
        for (auto *r : k.viikko->findChildren<PaivaTapahtumaCanvas *>()) {
            if (r->kalenterinPaivays.dayOfWeek() == 7 && !r->onKellonAikaLista) {
                return r;
            }
        }
        return nullptr;
    };
    const auto ilman = [](const QString &sana) {
        return [sana](const QString &teksti) {
            return !teksti.contains(sana);
        };
    };
    const auto kanssa = [](const QString &sana) {
        return [sana](const QString &teksti) {
            return teksti.contains(sana);
        };
    };
    const Rivi rivit[] = {
        {"Swedish name days in the planner", napsauta(u"nimipaivatPaivyrissa", 1), [](const Kalenterit &k) { return k.lohko(); }, paivyrinTeksti,
            ilman(u"Torvald"_s)},
        {"Swedish name days in the week calendar", napsauta(u"nimipaivatViikkokalessa", 1), [](const Kalenterit &k) { return k.otsake(7); },
            lauantainTeksti, ilman(u"Torvald"_s)},
        {"Finnish name days in the planner", napsauta(u"nimipaivatPaivyrissa", 0), [](const Kalenterit &k) { return k.lohko(); }, paivyrinTeksti,
            ilman(u"Sauli"_s)},
        {"sunrise in the planner", napsauta(u"auringonnousu", 0), [](const Kalenterit &k) { return k.lohko(); }, paivyrinTeksti, {}},
        {"sunrise in the week calendar", napsauta(u"auringonnousu", 1), [](const Kalenterit &k) { return k.otsake(7); }, lauantainTeksti, {}},
        {"name-day separation", napsauta(u"RB_nimipaivaryhmienVali", 2), [](const Kalenterit &k) { return k.lohko(); }, paivyrinTeksti, {}},
        {"daily events in the planner", napsauta(u"CBox", 2), [](const Kalenterit &k) { return k.lohko(); }, paivyrinTeksti, kanssa(u"Kokous"_s)},
        {"daily events in the week calendar", napsauta(u"CBox", 4), lauantainRuudukko,
            [&](const Kalenterit &k) { return lauantainRuudukko(k)->paivittaistapahtumat().join(u'|'); }, kanssa(u"Kokous"_s)},
        {"short hour labels", napsauta(u"RadioButtonVKTNM", 0),
            [](const Kalenterit &k) { return k.viikko->findChild<PaivaTapahtumaCanvas *>(u"tapahtumaKangas0"_s); }, {}, {}},
        {"moon phases on the wall calendar", napsauta(u"CBkuunVaiheet", -1),
            [](const Kalenterit &k) { return k.seina->findChild<kuukausikangas *>(); }, {}, {}},
        {"the stopwatch's digits", napsauta(u"RBNumeropohjavalinta", 1), [](const Kalenterit &k) { return k.kello->content(); }, {}, {}},
        {"the stopwatch's backdrop picture", napsauta(u"ZidozivCB", 0), [](const Kalenterit &k) { return k.sekuntikello(); }, {}, {}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        App a;
        valmisteleKalenterit(a);
        ASSERT_TRUE(a.tapahtumavarasto.korvaaKaikki(u"20270327¶¶09:00†Kokous†0†0†0†PT1H†0f8fad5b-d9cb-469f-a165-70867728950e†\n"_s));
        a.sekkarillaOnPohjakuva = true;
        Kalenterit kalenterit(a);
        // The window goes before the settings it shows, also when an assertion ends the round.
        const auto sulje = qScopeGuard([this] {
            ikkuna.reset();
        });
        ikkuna = std::make_unique<asetukset>(a);
        ikkuna->setAttribute(Qt::WA_DeleteOnClose, false);
        ikkuna->show();
        QCoreApplication::processEvents();
        QWidget *nakyma = r.nakyma(kalenterit);
        ASSERT_TRUE(nakyma);
        const auto havaitse = [&] {
            if (r.havainto) {
                return r.havainto(kalenterit);
            }
            const QImage kuva = naytolla(nakyma);
            return QString::number(qHashBits(kuva.constBits(), std::size_t(kuva.sizeInBytes())));
        };
        const QString ennen = havaitse();
        Maalaukset maalaukset(nakyma);
        r.muuta();
        QCoreApplication::processEvents();
        EXPECT_GT(maalaukset.maara, 0) << "the view waits for another reason to repaint";
        const QString jalkeen = havaitse();
        EXPECT_NE(jalkeen, ennen);
        if (r.odotus) {
            EXPECT_TRUE(r.odotus(jalkeen)) << jalkeen.toStdString();
        }
    }
}

// The memo page's sample shows the heading colour with "Teksti" in the heading text colour as
// soon as the page opens.
TEST_F(Asetukset, TheMemoSampleOpensInTheStoredHeadingColours)
{
    struct Tapaus {
        const char *nimi;
        QColor pohja;
        bool musta;
    };
    const Tapaus tapaukset[] = {
        {"white on black", QColor(Qt::black), false},
        {"black on light blue", QColor(180, 210, 250), true},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        app.pohjavari = t.pohja;
        app.tekstivariMusta = t.musta;
        app.asetuksetSivu = 5;
        avaa();
        QWidget *malli = ohjain<QWidget>(u"mallivari");
        ASSERT_TRUE(malli);
        const QImage kuva = malli->grab().toImage();
        kuva.save(testing_support::outputDir() + u"/asetukset-muistiomalli-%1.png"_s.arg(t.musta ? u"musta"_s : u"valkoinen"_s));
        EXPECT_EQ(kuva.pixelColor(kuva.width() - 3, kuva.height() / 2), t.pohja);
        int tekstia = 0;
        const QColor teksti = t.musta ? QColor(Qt::black) : QColor(Qt::white);
        for (int y = 0; y < kuva.height(); ++y) {
            for (int x = 0; x < kuva.width() / 3; ++x) {
                tekstia += kuva.pixelColor(x, y) == teksti ? 1 : 0;
            }
        }
        EXPECT_GT(tekstia, 10);
        ikkuna.reset();
    }
}

// The menu offers the word and the eight markers; the one chosen by keys becomes the marker the
// calendars draw, and the label shows it.
TEST_F(Asetukset, TheToDoMarkerMenuOffersTheWordAndTheEightMarkers)
{
    app.asetuksetSivu = 4;
    avaa();
    auto *valikko = ohjain<QComboBox>(u"PopupMenuTehtavalistamerkki");
    ASSERT_TRUE(valikko);
    QStringList rivit;
    for (int i = 0; i < valikko->count(); ++i) {
        rivit.append(valikko->itemText(i));
    }
    const QStringList odotetut {u"Tehtävälista:"_s, u"⚑"_s, u"▶"_s, u"\uFE0E◉"_s, u"◎"_s, u"☸"_s, u"❖"_s, u"✸"_s, u"➔"_s};
    EXPECT_EQ(rivit, odotetut);
    EXPECT_EQ(valikko->currentIndex(), -1);
    valikko->setFocus();
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(valikko, Qt::Key_Down);
    }
    EXPECT_EQ(app.TehtavalistaMerkki, u"\uFE0E◉"_s);
    EXPECT_EQ(ohjain<QLabel>(u"LabelTehtavalistaMerkki")->text(), u"\uFE0E◉"_s);
}

// The line under the page buttons reaches past both sides of the window, narrow or wide.
TEST_F(Asetukset, TheLineUnderThePageButtonsWidensWithItsPage)
{
    asetukset &w = avaa();
    auto *viiva = ohjain<QWidget>(u"Separator2");
    ASSERT_TRUE(viiva);
    for (const int sivu : {0, 2, 4}) {
        SCOPED_TRACE(sivu);
        QTest::mouseClick(ohjain<QWidget>(u"PainikeKangas", sivu), Qt::LeftButton, {}, QPoint(19, 19));
        EXPECT_EQ(viiva->geometry().left(), -4);
        EXPECT_EQ(viiva->geometry().right(), w.content()->width() + 2);
    }
}

// The number fields of the memo heading colour and the deadline lead are right-aligned, as the
// numbers of the week calendar's hours are not.
TEST_F(Asetukset, NumberFieldsLaidOutRightAlignedShowTheirNumbersAtTheRight)
{
    struct Tapaus {
        const char *nimi;
        QString kentta;
        int indeksi;
        int sivu;
        bool oikealle;
    };
    const Tapaus tapaukset[] = {
        {"red byte", u"varikentta"_s, 0, 5, true},
        {"green byte", u"varikentta"_s, 1, 5, true},
        {"blue byte", u"varikentta"_s, 2, 5, true},
        {"deadline days", u"deadlineennakkokentta"_s, -1, 4, true},
        {"hours at once", u"ViikkoKaleTuntijako"_s, 0, 1, false},
        {"sound seconds", u"aanenKestoKentta"_s, -1, 3, false},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        auto *e = ohjainSivulla<QLineEdit>(t.sivu, t.kentta, t.indeksi);
        ASSERT_TRUE(e);
        EXPECT_EQ(bool(e->alignment() & Qt::AlignRight), t.oikealle);
        ikkuna.reset();
    }
}

namespace
{
// What a widget paints itself, on nothing.
QImage omaPiirros(QWidget *w, QSize koko)
{
    QImage kuva(koko, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    w->render(&kuva, QPoint(), QRegion(QRect(QPoint(0, 0), koko)), QWidget::DrawChildren);
    return kuva;
}
} // namespace

// Each digit sample beside its radio button is the stopwatch's own small digit 2 of that style on
// its background, as a small display of the stopwatch shows it.
TEST_F(Asetukset, TheDigitSamplesShowTheStopwatchsSmallTwoOfEachStyle)
{
    app.asetuksetSivu = 3;
    avaa();
    for (const bool mustat : {false, true}) {
        SCOPED_TRACE(mustat ? "black-based" : "blue-based");
        auto *nayte = ohjain<QWidget>(u"numerovalintakangas", mustat ? 1 : 0);
        ASSERT_TRUE(nayte);
        app.zivoziroKeltaMustaNumerot = mustat;
        kaksoisnumerokangasPieni naytto(app);
        naytto.resize(27, 23);
        naytto.asetaNumero(2, 2);
        const QImage odotettu = omaPiirros(&naytto, nayte->size());
        // Painted alike whichever style the stopwatch uses.
        for (const bool kaytossa : {false, true}) {
            app.zivoziroKeltaMustaNumerot = kaytossa;
            EXPECT_TRUE(omaPiirros(nayte, nayte->size()) == odotettu);
        }
    }
}

// The opacity slider steps by one per cent on an arrow key and by two on Page Up and Page Down;
// a memo heading colour slider by one on both.
TEST_F(Asetukset, SlidersStepByTheirOwnAmountsOnTheKeys)
{
    struct Tapaus {
        const char *nimi;
        QString liuku;
        int indeksi;
        int sivu;
        Qt::Key nappain;
        int muutos;
    };
    const Tapaus tapaukset[] = {
        {"opacity, Page Up", u"Slider2"_s, -1, 2, Qt::Key_PageUp, 2},
        {"opacity, Page Down", u"Slider2"_s, -1, 2, Qt::Key_PageDown, -2},
        {"opacity, an arrow", u"Slider2"_s, -1, 2, Qt::Key_Right, 1},
        {"red, Page Up", u"variliuku"_s, 0, 5, Qt::Key_PageUp, 1},
        {"red, Page Down", u"variliuku"_s, 0, 5, Qt::Key_PageDown, -1},
    };
    app.ikkunaAlpha = 0.5;
    app.pohjavari = QColor(100, 100, 100);
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        auto *liuku = ohjainSivulla<QSlider>(t.sivu, t.liuku, t.indeksi);
        ASSERT_TRUE(liuku);
        const int ennen = liuku->value();
        liuku->setFocus();
        QTest::keyClick(liuku, t.nappain);
        EXPECT_EQ(liuku->value(), ennen + t.muutos);
        ikkuna.reset();
    }
    // Each window opened on the value the steps before it stored.
    EXPECT_NEAR(app.ikkunaAlpha, 0.51, 0.001);
    EXPECT_EQ(app.pohjavari, QColor(100, 100, 100));
}

// Each field takes as many digits as its setting needs: the week calendar's return minutes four,
// the hours two; the transfer's fields take what is typed and keep its number when left.
TEST_F(Asetukset, EachFieldTakesItsOwnNumberOfDigits)
{
    struct Tapaus {
        const char *nimi;
        QString kentta;
        int indeksi;
        int sivu;
        QString kirjoitettu;
        QString jaa;
    };
    const Tapaus tapaukset[] = {
        {"return minutes", u"selaimenPalautusAika"_s, -1, 1, u"12345"_s, u"1234"_s},
        {"hours at once", u"ViikkoKaleTuntijako"_s, 0, 1, u"123"_s, u"12"_s},
        {"sound seconds", u"aanenKestoKentta"_s, -1, 3, u"12345"_s, u"123"_s},
        {"deadline days", u"deadlineennakkokentta"_s, -1, 4, u"12345"_s, u"123"_s},
        {"a colour byte", u"varikentta"_s, 0, 5, u"2a55"_s, u"255"_s},
        {"transfer interval", u"Kentta_iCal_siirtotaajuus"_s, -1, 6, u"1234"_s, u"1234"_s},
    };
    app.selainNykypaivaanEpaAktiivisena = true;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        auto *e = ohjainSivulla<QLineEdit>(t.sivu, t.kentta, t.indeksi);
        ASSERT_TRUE(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t.kirjoitettu);
        EXPECT_EQ(e->text(), t.jaa);
        ikkuna.reset();
    }
    // Four digits of minutes are taken as typed.
    app.asetuksetSivu = 1;
    avaa();
    kirjoita(u"selaimenPalautusAika", -1, u"1440"_s);
    EXPECT_EQ(app.selainNykypaivaanEpaAktiivisenaAika, 1440);
}

// The label beside the automatic transfer tells when the last transfer was made, once there was one.
TEST_F(Asetukset, TheTransferPageTellsWhenTheLastTransferWasMade)
{
    app.asetuksetSivu = 6;
    avaa();
    EXPECT_EQ(ohjain<QLabel>(u"Label_iCal_viimeksiSiirretty")->text(), QString());
    ikkuna.reset();
    app.iCal_siirto_viimeksiSiirretty = platform::Date(2025, 3, 7, 14, 5, 9).totalSeconds();
    avaa();
    EXPECT_EQ(ohjain<QLabel>(u"Label_iCal_viimeksiSiirretty")->text(), u"Viimeksi siirretty 7.3.2025  14:05:09"_s);
    ohjain<QLabel>(u"Label_iCal_viimeksiSiirretty")->grab().save(testing_support::outputDir() + u"/asetukset-viimeksi-siirretty.png"_s);
}

TEST_F(Asetukset, TheUpdateGroupTellsWhenUpdatesWereLastChecked)
{
    avaa();
    EXPECT_EQ(ohjain<QLabel>(u"StaticText2")->text(), u"Päivityksiä ei ole vielä aikaisemmin tarkistettu."_s);
    ikkuna.reset();
    app.tarkistaUusiVersiod = double(platform::Date(2025, 3, 7, 14, 5, 9).totalSeconds());
    avaa();
    EXPECT_EQ(ohjain<QLabel>(u"StaticText2")->text(), u"Viimeksi tarkistettu: 7.3.2025  klo 14:05:09"_s);
}
