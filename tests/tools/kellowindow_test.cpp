/*
 * Runs the clock window, its settings sheet and the full-screen clock as real widgets and checks
 * what the user sees, what is stored and what a screen reader is told. The fixture replaces the
 * desktop with a free area that tests can change, and holds the App that links the parts: the
 * windows read their choices from it and write new ones back, and two tests carry it through the
 * preferences into a second App. Where the result depends on the time, a TestClock sets it. Some
 * tests grab the windows and judge their pixels.
 */
#include "tools/kellowindow.h"

#include "common/testclock.h"
#include "common/testhome.h"
#include "prefs/preferences.h"
#include "state/app.h"
#include "text/catalog.h"
#include "tools/kellonvalintaikkuna.h"
#include "tools/kellopiirto.h"
#include "tools/windowkellonaytonsaastaja.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBitmap>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// A free area of 1440 × 875 for the windows of a test.
class KelloTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda reads alue through the fixture at each call, so a test may set alue after
        // SetUp and the windows still see the new area.
        platform::setScreenAreasSource([this] {
            return QList<QRect> {alue};
        });
        for (QImage &taulu : app.KelloTaulut) {
            taulu = QImage(300, 300, QImage::Format_ARGB32_Premultiplied);
            taulu.fill(Qt::darkGray);
        }
    }
    void TearDown() override
    {
        // The source holds a pointer to the fixture, so it is taken out before the fixture goes.
        // The windows deleted next are those a test made with new and left open; windows on a
        // test's stack are gone by now.
        platform::setScreenAreasSource({});
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    QStringList valikko(KelloWindow &kello)
    {
        // The menu is built afresh for each call, so its texts follow the clock's present state.
        // It gets no parent, which leaves the deleting to the unique_ptr.
        std::unique_ptr<QMenu> m(kello.rakennaValikko(nullptr));
        QStringList tekstit;
        for (QAction *a : m->actions()) {
            tekstit << (a->isSeparator() ? u"-"_s : a->text());
        }
        return tekstit;
    }

    // Finds the entry by its catalogue text and returns after the first match, with the menu still
    // alive while its action runs. An entry whose text depends on the state is found only under
    // the key for the present state, and no match fails the test instead of passing in silence.
    void valitse(KelloWindow &kello, QStringView avain)
    {
        std::unique_ptr<QMenu> m(kello.rakennaValikko(nullptr));
        for (QAction *a : m->actions()) {
            if (a->text() == text::t(avain)) {
                a->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no entry " << avain.toString().toStdString();
    }

    // The hand pictures as the program loads them, and no face, so that only the hands and the hub
    // stand out from the background.
    void viisarit()
    {
        const auto kuva = [](QStringView nimi) {
            return pictures::named(nimi).toImage();
        };
        // The order is the index that the hand choices use: 0 black and 1 grey, and for the second
        // hand 0 blue and 1 red.
        app.KelloMinViisari = {kuva(u"MinuuttiviisariMusta"), kuva(u"MinuuttiviisariHarmaa")};
        app.KelloTunViisari = {kuva(u"TuntiviisariMusta"), kuva(u"TuntiviisariHarmaa")};
        app.KelloSekViisari = {kuva(u"SekuntiviisariSininen"), kuva(u"SekuntiviisariPunainen")};
        for (QImage &taulu : app.KelloTaulut) {
            taulu.fill(Qt::transparent);
        }
    }

    QRect alue {0, 0, 1440, 875};
    App app;
};

// How far from the centre, along the direction of the angle (radians clockwise from 12), the
// pixels differ from the background without a break; a pixel counts when it or one beside it
// does, as a thin hand's antialiased line wavers by one.
int ulottuma(const QImage &kuva, QPointF keskus, double kulma, QRgb tausta)
{
    // A point outside the picture counts as undrawn, which ends the walk at the edge even where a
    // hand reaches it.
    const auto piirretty = [&](QPoint p) {
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                const QPoint q = p + QPoint(dx, dy);
                if (kuva.rect().contains(q) && kuva.pixel(q) != tausta) {
                    return true;
                }
            }
        }
        return false;
    };
    int r = 0;
    // Screen y grows downwards, hence the minus: angle 0 goes straight up and a quarter turn goes
    // right. The walk starts on the centre and gives 0 if nothing is drawn there.
    while (r < kuva.width() && piirretty((keskus + QPointF(r * std::sin(kulma), -r * std::cos(kulma))).toPoint())) {
        ++r;
    }
    return r;
}

} // namespace

TEST_F(KelloTest, ContextMenuHasNineOrElevenEntries)
{
    KelloWindow kello(app);
    app.KellonPohjaTauluValinta = 0;
    EXPECT_EQ(valikko(kello),
        (QStringList {u"Sulje kelloikkuna"_s,
            u"-"_s,
            u"Piilota päiväys"_s,
            u"Piilota numerot"_s,
            u"Asetukset…"_s,
            u"-"_s,
            u"Maksimikoko"_s,
            u"Keskikokoinen"_s,
            u"Minimikoko"_s}));
    app.KellonPohjaTauluValinta = 1;
    // Separators count as entries. With the watch case as background, the full-screen entry and
    // one more line are put in after the first line, at positions 2 and 3, which turns nine into
    // eleven.
    const QStringList kotelolla = valikko(kello);
    EXPECT_EQ(kotelolla.size(), 11);
    EXPECT_EQ(kotelolla.mid(2, 2), (QStringList {u"Näytönsäästäjätila"_s, u"-"_s}));
}

TEST_F(KelloTest, HiddenNumbersHoldForTheNextClockAndTheNextRun)
{
    {
        // This clock is destroyed at the end of the block, so the next one can learn of the choice
        // only through app.
        KelloWindow kello(app);
        valitse(kello, u"KelloWindow.kkKellotaulunumerotPois");
        EXPECT_FALSE(kello.naytaNumerot());
        EXPECT_TRUE(valikko(kello).contains(u"Näytä numerot"_s));
    }
    KelloWindow seuraava(app);
    EXPECT_FALSE(seuraava.naytaNumerot());

    ASSERT_TRUE(prefs::talletapreferenssit(app));
    App seuraavaAjo;
    // A new App starts with the numbers shown, so a false after reading must have come from the
    // stored preferences.
    ASSERT_TRUE(seuraavaAjo.NaytaNumerotKelloWindowssa);
    (void)prefs::luePreferenssit(seuraavaAjo);
    EXPECT_FALSE(seuraavaAjo.NaytaNumerotKelloWindowssa);
}

TEST_F(KelloTest, StandardSizesStoreTheSide)
{
    KelloWindow kello(app);
    struct Case {
        const char *name;
        QStringView avain;
        QRect odotettu;
    };
    const Case cases[] = {
        {"largest", u"KelloWindow.kkKellonkokoMaksimi", QRect(282, 0, 875, 875)},
        {"medium", u"KelloWindow.kkKellonkokoKeski", QRect(501, 219, 437, 437)},
        {"smallest", u"KelloWindow.kkKellonkokoMinimi", QRect(620, 337, 200, 200)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        valitse(kello, c.avain);
        EXPECT_EQ(kello.geometry(), c.odotettu);
        EXPECT_EQ(app.KelloIkkunanKoko, c.odotettu.width());
    }
}

TEST_F(KelloTest, ReopensWhereItWasMovedOnAnAreaBesidePanels)
{
    alue = QRect(64, 32, 1376, 843);
    app.KelloIkkunanKoko = 300;
    {
        KelloWindow kello(app);
        kello.show();
        // The activation is sent by hand, so the test does not wait for the window system to give
        // the window its focus before the move.
        QEvent aktiivinen(QEvent::WindowActivate);
        QApplication::sendEvent(&kello, &aktiivinen);
        kello.move(500, 200);
        EXPECT_EQ(app.KelloIkkunanLeft, 500);
        EXPECT_EQ(app.KelloIkkunanTop, 200);
    }
    ASSERT_TRUE(prefs::talletapreferenssit(app));
    App seuraavaAjo;
    (void)prefs::luePreferenssit(seuraavaAjo);
    // The first round reads the fields that the closed window left in app, the second those that
    // went through the preferences. Top 200 lies within the limits of avausPaikka for a side of
    // 300, above 32 - 75 = -43 and below 32 + 843 - 150 = 725, so it is used as stored.
    for (App *a : {&app, &seuraavaAjo}) {
        SCOPED_TRACE(a == &app ? "the next clock" : "the next run");
        KelloWindow kello(*a);
        EXPECT_EQ(kello.geometry(), QRect(500, 200, 300, 300));
    }
}

// The clock's full screen goes back to the window it was, and its place stays the one it comes
// back to while it fills the screen.
TEST_F(KelloTest, FullScreenKeepsThePlaceItComesBackTo)
{
    app.KelloIkkunanKoko = 300;
    KelloWindow kello(app);
    kello.show();
    QEvent aktiivinen(QEvent::WindowActivate);
    QApplication::sendEvent(&kello, &aktiivinen);
    kello.move(500, 200);
    QCoreApplication::processEvents();
    // The same command switches the full screen on and off. Events are run after each call, since
    // the window system may report the new state only later.
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, &kello));
    QCoreApplication::processEvents();
    ASSERT_TRUE(kello.isFullScreen());
    // While the clock fills the screen its own position is that of the screen. Were that stored,
    // the clock would come back there instead of at 500, 200.
    EXPECT_EQ(QPoint(int(app.KelloIkkunanLeft), int(app.KelloIkkunanTop)), QPoint(500, 200));
    ASSERT_TRUE(MenuBar12::shared().dispatch(u"SisaltoKokonaytto"_s, 0, &kello));
    QCoreApplication::processEvents();
    EXPECT_FALSE(kello.isFullScreen());
    EXPECT_EQ(kello.pos(), QPoint(500, 200));
}

TEST_F(KelloTest, ShiftDragResizesAndPlainDragMoves)
{
    KelloWindow kello(app);
    kello.show();
    const QRect alussa = kello.geometry();
    Qt::KeyboardModifiers nappaimet = Qt::ShiftModifier;
    // The window asks this function which keys are held, so the test can hold Shift without a
    // keyboard. It is set before the press, where the drag begins.
    kello.nappaimet = [&nappaimet] {
        return nappaimet;
    };
    QTest::mousePress(&kello, Qt::LeftButton, {}, QPoint(50, 50));
    QMouseEvent veto(QEvent::MouseMove, QPointF(60, 60), kello.mapToGlobal(QPointF(60, 60)), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&kello, &veto);
    EXPECT_EQ(kello.size(), alussa.size() + QSize(10, 10));
    EXPECT_EQ(app.KelloIkkunanKoko, alussa.width() + 10);
    QMouseEvent sama(QEvent::MouseMove, QPointF(60, 60), kello.mapToGlobal(QPointF(60, 60)), Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&kello, &sama);
    EXPECT_EQ(kello.size(), alussa.size() + QSize(10, 10)) << "the same pointer position changes nothing";
    QTest::mouseRelease(&kello, Qt::LeftButton, {}, QPoint(60, 60));
}

TEST_F(KelloTest, FaceAndHandIndicesOutsideThePicturesNeverCrash)
{
    // The choices lie past both ends of the picture lists, so using one unchecked as an index
    // would read outside them. Both clocks must still find a face, and grab() below makes the
    // drawing code meet the same choices.
    app.KellotauluValinta = 99;
    app.KelloviisariValinta = -3;
    app.KelloSekViisariValinta = 7;
    KelloWindow kello(app);
    EXPECT_FALSE(kello.kuvat().taulu.isNull());
    WindowKelloNaytonSaastaja kokoNaytto(app);
    EXPECT_FALSE(kokoNaytto.kuvat().taulu.isNull());
    EXPECT_FALSE(kello.grab().isNull());
    EXPECT_FALSE(kokoNaytto.grab().isNull());
}

TEST_F(KelloTest, RendersOffscreen)
{
    app.KellonPohjaTauluValinta = 1;
    KelloWindow kello(app);
    kello.resize(400, 400);
    const QImage kuva = kello.grab().toImage();
    EXPECT_EQ(kuva.size(), QSize(400, 400));
    EXPECT_TRUE(kuva.save(QDir(testing_support::outputDir()).filePath(u"kello.png"_s)));
}

TEST_F(KelloTest, SettingsSheetOpensWithoutWritingAndSetsTheNumberColour)
{
    // Faces are stored as one number, five per number colour: 7 = 1 * 5 + 2 is colour 1 and the
    // third model. Choosing colour 2 therefore gives 12 and colour 0 gives 2, with the model kept.
    app.KellotauluValinta = 7;
    KelloWindow kello(app);
    kello.show();
    valitse(kello, u"KelloWindow.kkKellonSaatoIkkuna");
    auto *arkki = kello.findChild<KellonValintaIkkuna *>();
    ASSERT_NE(arkki, nullptr);
    EXPECT_EQ(arkki->findChild<QSlider *>(u"SliderPuna"_s)->value(), 164);
    EXPECT_EQ(arkki->findChild<QSlider *>(u"SliderViher"_s)->value(), 0);
    EXPECT_EQ(arkki->findChild<QLabel *>(u"LabelPuna"_s)->text(), u"R: 164"_s);
    // Filling the sliders and radio buttons sets off their change signals, so the values in app
    // are checked after opening, to see that the sheet wrote nothing different back.
    EXPECT_EQ(app.KellonPohjaVari, QColor(0xA4, 0, 0));
    EXPECT_EQ(app.KellotauluValinta, 7);
    auto *musta = arkki->findChild<QRadioButton *>(u"RBKellotaulunNumerovari1"_s);
    EXPECT_TRUE(musta->isChecked());

    arkki->findChild<QRadioButton *>(u"RBKellotaulunNumerovari2"_s)->click();
    EXPECT_EQ(app.KellotauluValinta, 12);
    EXPECT_EQ(kello.kuvat().taulu, app.KelloTaulut[12]) << "the clock follows at once";
    arkki->findChild<QRadioButton *>(u"RBKellotaulunNumerovari0"_s)->click();
    EXPECT_EQ(app.KellotauluValinta, 2);

    arkki->findChild<QSlider *>(u"SliderPuna"_s)->setValue(255);
    EXPECT_EQ(app.KellonPohjaVari, QColor(255, 0, 0));
    EXPECT_EQ(arkki->findChild<QLabel *>(u"LabelPuna"_s)->text(), u"R: 255"_s);
}

// Before the opener puts the clock colour in, each slider's label names its component.
TEST_F(KelloTest, TheSliderLabelsNameTheirComponentsFromTheStart)
{
    KelloWindow kello(app);
    // Made directly and not through the menu, so no colour has been put into the sliders and the
    // labels hold the bare letter instead of a text such as R: 164.
    KellonValintaIkkuna arkki(app, &kello);
    const std::pair<const char16_t *, const char16_t *> nimikkeet[] = {{u"LabelPuna", u"R"}, {u"LabelViher", u"G"}, {u"LabelSini", u"B"}};
    for (const auto &[nimi, teksti] : nimikkeet) {
        const auto *nimike = arkki.findChild<QLabel *>(QString::fromUtf16(nimi));
        ASSERT_NE(nimike, nullptr) << QString::fromUtf16(nimi).toStdString();
        EXPECT_EQ(nimike->text(), QString::fromUtf16(teksti));
    }
}

TEST_F(KelloTest, FacePreviewKeepsTheNumberColour)
{
    app.KellotauluValinta = 7;
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    arkki.show();
    auto *kangas = arkki.findChild<QWidget *>(u"ValintaKangasTaulu3"_s);
    ASSERT_NE(kangas, nullptr);
    // Preview 3 in number colour 1 is 1 * 5 + 3 = 8, so the colour part of the old choice 7 has to
    // survive the click.
    QTest::mouseClick(kangas, Qt::LeftButton);
    EXPECT_EQ(app.KellotauluValinta, 8);
    EXPECT_TRUE(arkki.onValittu(KellonValintaIkkuna::Perhe::Taulu, 3));
    EXPECT_FALSE(arkki.onValittu(KellonValintaIkkuna::Perhe::Taulu, 2));

    auto *ryhma = arkki.findChild<QWidget *>(u"GroupBoxVariValinnat"_s);
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva0"_s), Qt::LeftButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 0);
    // The colour controls belong to background 1, so they go away with the sun picture.
    // isVisibleTo asks whether the group is shown within the sheet, not whether the sheet itself
    // is on the screen.
    EXPECT_FALSE(ryhma->isVisibleTo(&arkki));
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva1"_s), Qt::RightButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 0) << "a contextual click on the colour background chooses nothing";
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva1"_s), Qt::LeftButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 1);
    EXPECT_TRUE(ryhma->isVisibleTo(&arkki));
}

// The face, hands and second-hand previews show their whole 128-point pictures: a picture drawn
// at twice its size would show its top-left quarter, its middle at the preview's corner.
TEST_F(KelloTest, PreviewsShowTheirWholePictures)
{
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    arkki.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(arkki.grab().save(QDir(testing_support::outputDir()).filePath(u"kellon-valinta.png"_s)));
    struct Tapaus {
        const char *kangas;
        const char16_t *kuva;
    };
    const Tapaus tapaukset[] = {
        {"ValintaKangasTaulu0", u"Painikekuvat_taulu_A12_128"},
        {"ValintaKangasTaulu4", u"Painikekuvat_taulu_B4_128"},
        {"ValintaKangasViisarit0", u"Painikekuvat_viisarit_musta_128"},
        {"ValintaKangasSekuntiViisari1", u"Painikekuvat_viisarit_sekuntiPu_128"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.kangas);
        auto *kangas = arkki.findChild<QWidget *>(QString::fromLatin1(t.kangas));
        ASSERT_NE(kangas, nullptr);
        ASSERT_EQ(kangas->size(), QSize(128, 128));
        const QImage nakyva = kangas->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage kuva = pictures::named(QStringView(t.kuva)).toImage();
        ASSERT_FALSE(kuva.isNull());
        // The picture's points, whatever pixels it holds.
        ASSERT_EQ(kuva.deviceIndependentSize(), QSizeF(128, 128));
        // The picture as the preview should show it, on the white of the second-hand previews' own
        // shading left aside: only where the picture itself is opaque.
        QImage odotettu(nakyva.size(), QImage::Format_ARGB32);
        odotettu.fill(Qt::transparent);
        {
            QPainter p(&odotettu);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(0, 0, 128, 128), kuva);
        }
        int verrattuja = 0;
        int eroavia = 0;
        // Eight pixels are left out along each side. Points that are not fully opaque are skipped
        // as well, because their colour depends on what lies behind them.
        for (int y = 8; y < 120; ++y) {
            for (int x = 8; x < 120; ++x) {
                const QColor o = odotettu.pixelColor(x, y);
                if (o.alpha() < 255) {
                    continue;
                }
                ++verrattuja;
                const QColor n = nakyva.pixelColor(x, y);
                // Smoothing may give slightly different colours in the two paintings, so a point
                // counts as different only when its three components are off by more than 24
                // together.
                if (std::abs(n.red() - o.red()) + std::abs(n.green() - o.green()) + std::abs(n.blue() - o.blue()) > 24) {
                    ++eroavia;
                }
            }
        }
        // Without this floor a picture with nothing to compare would pass. Above it one point in
        // twenty may differ: 1000 compared points allow 50.
        ASSERT_GT(verrattuja, 10);
        EXPECT_LE(eroavia * 20, verrattuja) << eroavia << " of " << verrattuja;
    }
}

TEST_F(KelloTest, FullScreenClockSurvivesASmallAreaAndHidesThePointerOnlyOverItself)
{
    alue = QRect(0, 0, 400, 300);
    auto *kokoNaytto = new WindowKelloNaytonSaastaja(app);
    kokoNaytto->show();
    kokoNaytto->uusiPaikka();
    EXPECT_EQ(kokoNaytto->paikka(), QPoint(0, 0));
    EXPECT_EQ(kokoNaytto->cursor().shape(), Qt::BlankCursor);
    // The pointer is hidden by the window's own cursor. An override cursor would hide it over the
    // program's other windows too, and would have to be taken off on every way out.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no program-wide cursor to restore";
    EXPECT_FALSE(kokoNaytto->grab().isNull());
    kokoNaytto->close();
}

TEST_F(KelloTest, EachHandRunsOutFromTheHub)
{
    viisarit();
    TestClock kello(at(2026, 3, 2, 10, 10, 30));
    struct Case {
        const char *name;
        double kulma;
        double osuus; // the reach of the hand's tip, at least, as a share of half the picture's height
    };
    const Case cases[] = {
        {"hour hand", kellopiirto::tuntiKulma(10, 10), 0.55},
        {"minute hand", kellopiirto::minuuttiKulma(10, 30), 0.85},
        {"second hand", kellopiirto::sekuntiKulma(30), 0.85},
    };

    // Background 2 draws nothing, and numbers and date are off, so pixel 0, 0 holds the plain
    // background against which the hands are told apart.
    app.KellonPohjaTauluValinta = 2;
    app.NaytaNumerotKelloWindowssa = false;
    app.NaytaPaivaysKelloWindowssa = false;
    for (const int sivu : {200, 400, 600}) {
        KelloWindow ikkuna(app);
        ikkuna.resize(sivu, sivu);
        const QImage kuva = ikkuna.grab().toImage();
        ASSERT_EQ(kuva.size(), QSize(sivu, sivu));
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " on a clock of " << sivu);
            // Each hand picture is drawn half the clock's height high, its pivot on the centre.
            EXPECT_GE(ulottuma(kuva, QPointF(sivu / 2.0, sivu / 2.0), c.kulma, kuva.pixel(0, 0)), c.osuus * sivu / 4);
        }
    }

    WindowKelloNaytonSaastaja kokoNaytto(app);
    kokoNaytto.resize(1000, 800);
    // The place is counted within the content, so the content is grabbed and not the whole window.
    // The clock there has a side of 400, hence a centre 200, 200 from its place and a full reach
    // of 100.
    const QImage kuva = kokoNaytto.content()->grab().toImage();
    kuva.save(QDir(testing_support::outputDir()).filePath(u"kokonayton-kello.png"_s));
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " of the full-screen clock");
        EXPECT_GE(ulottuma(kuva, QPointF(kokoNaytto.paikka()) + QPointF(200, 200), c.kulma, kuva.pixel(0, 0)), c.osuus * 100);
    }
}

// Where the window is cut to the clock's shape, the shape is made anew with every paint: after
// midnight the new date line and the moved hands lie partly outside the shape of the second
// before, and would be cut there, with the old second hand left standing.
TEST_F(KelloTest, TheShapeFollowsEveryTickAlsoOverMidnight)
{
    viisarit();
    app.KellonPohjaTauluValinta = 2;
    app.NaytaNumerotKelloWindowssa = false;
    app.NaytaPaivaysKelloWindowssa = true;
    TestClock kello(at(2026, 3, 1, 23, 59, 59));
    KelloWindow ikkuna(app);
    // The window asks this function whether to cut itself to the clock's shape. Answering true
    // makes the test cover the cutting whatever the platform would choose.
    ikkuna.leikataanMuotoon = [] {
        return true;
    };
    ikkuna.resize(400, 400);
    auto *kangas = ikkuna.findChild<QWidget *>(u"Canvas1"_s);
    ASSERT_TRUE(kangas);
    // What the clock paints now, as a shape.
    const auto piirretty = [kangas] {
        // The canvas is rendered without its window background onto a transparent image, and what
        // is not transparent becomes the region to compare with the mask. The test clock stands
        // still meanwhile, so this extra painting shows the same second as the window's own.
        QImage kuva(kangas->size(), QImage::Format_ARGB32_Premultiplied);
        kuva.fill(Qt::transparent);
        kangas->render(&kuva, QPoint(), QRegion(), QWidget::DrawChildren);
        return QRegion(QBitmap::fromImage(kuva.createAlphaMask()));
    };
    ikkuna.PaivitaSaadot();
    EXPECT_EQ(kellopiirto::paivaysRivi(ikkuna.piirtohetki()).left(2), u"Su"_s);
    const QRegion sunnuntai = ikkuna.mask();
    EXPECT_TRUE(sunnuntai == piirretty()) << "the shape of Sunday's last second";

    kello.addSecs(1);
    // The tick is called by hand once the clock stands at 00:00:00 on Monday 2 March, so the date
    // line and the hands change in one step.
    ikkuna.Timer1_Action();
    EXPECT_EQ(kellopiirto::paivaysRivi(ikkuna.piirtohetki()).left(2), u"Ma"_s);
    EXPECT_FALSE(ikkuna.mask() == sunnuntai);
    EXPECT_TRUE(ikkuna.mask() == piirretty()) << "the shape of what the clock paints now";
    kello.addSecs(1);
    ikkuna.Timer1_Action();
    EXPECT_TRUE(ikkuna.mask() == piirretty()) << "the shape of what the clock paints now";
}

// A full screen shows no menu bar: the clock's black and its canvas cover the whole window, and
// File › Close still reaches it by its shortcut.
TEST_F(KelloTest, TheFullScreenClockShowsNoMenuBar)
{
    auto *kokoNaytto = new WindowKelloNaytonSaastaja(app);
    const QPointer<WindowKelloNaytonSaastaja> seurattu(kokoNaytto);
    kokoNaytto->show();
    QApplication::processEvents();
    for (const QMenuBar *palkki : kokoNaytto->findChildren<QMenuBar *>()) {
        EXPECT_FALSE(palkki->isVisible());
    }
    EXPECT_EQ(kokoNaytto->contentBackground(), QColor(Qt::black));
    EXPECT_EQ(kokoNaytto->content()->geometry(), kokoNaytto->rect());
    const QWidget *kangas = kokoNaytto->findChild<QWidget *>(u"Canvas1"_s);
    ASSERT_NE(kangas, nullptr);
    EXPECT_EQ(kangas->parentWidget(), kokoNaytto->content());
    EXPECT_EQ(kangas->geometry(), kokoNaytto->content()->rect());
    const QImage kuva = kokoNaytto->grab().toImage();
    EXPECT_EQ(QColor(kuva.pixel(kuva.width() - 2, 2)), QColor(Qt::black)) << "black up to the top edge";

    // The key goes to the native window and not to a widget, so it takes the path on which
    // shortcuts are looked up.
    QTest::keyClick(kokoNaytto->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    // Closing may delete the window, and the QPointer then turns null. Deleted or hidden both
    // count as closed, and null is tested first because the second half follows the pointer.
    EXPECT_TRUE(seurattu.isNull() || !seurattu->isVisible());
}

TEST_F(KelloTest, EscapeLeavesTheFullScreenClock)
{
    KelloWindow kello(app);
    kello.show();
    auto *kokoNaytto = new WindowKelloNaytonSaastaja(app);
    const QPointer<WindowKelloNaytonSaastaja> seurattu(kokoNaytto);
    kokoNaytto->show();
    EXPECT_EQ(kokoNaytto->windowTitle(), u"Orvelian kello"_s);
    // Other keys leave it be; Escape goes to it as the window system hands a key press over.
    QTest::keyClick(kokoNaytto->windowHandle(), Qt::Key_A);
    // Escape with Shift is not a bare Escape and must leave the clock open, just as the letter A
    // does.
    QTest::keyClick(kokoNaytto->windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
    ASSERT_FALSE(seurattu.isNull());
    EXPECT_TRUE(kokoNaytto->isVisible());
    QTest::keyClick(kokoNaytto->windowHandle(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(seurattu.isNull() || !seurattu->isVisible());
    EXPECT_TRUE(kello.isVisible()) << "the clock window stays";
}

TEST_F(KelloTest, SettingsSheetIsTitledInFinnish)
{
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    EXPECT_EQ(arkki.windowTitle(), u"Kellon asetukset"_s);
}

// The fixed-size sheet offers no minimise or maximise button that would do nothing useful.
TEST_F(KelloTest, SettingsSheetOffersOnlyClosingInItsTitleBar)
{
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    const Qt::WindowFlags liput = arkki.windowFlags();
    EXPECT_TRUE(liput.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(liput.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(liput.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(arkki.parentWidget(), &kello) << "still the clock's own sheet";
    EXPECT_EQ(arkki.size(), QSize(790, 448));
}

// The face is read on demand by the time it shows, which moves with the clock without a paint.
TEST_F(KelloTest, AssistiveTechnologyReadsTheTimeOnTheFace)
{
    TestClock nyt(QDateTime(QDate(2025, 3, 4), QTime(9, 5, 7)));
    KelloWindow kello(app);
    QAccessibleInterface *taulu = QAccessible::queryAccessibleInterface(kello.findChild<QWidget *>(u"Canvas1"_s));
    ASSERT_TRUE(taulu);
    EXPECT_EQ(taulu->text(QAccessible::Name), u"Kello"_s);
    EXPECT_EQ(taulu->text(QAccessible::Description), u"klo 9.05.07"_s);
    // The interface is the one fetched before the time changed, so it has to work the text out
    // when asked; a text stored at its making would still say 9.05.07.
    nyt.set(QDateTime(QDate(2025, 3, 4), QTime(23, 59, 59)));
    EXPECT_EQ(taulu->text(QAccessible::Description), u"klo 23.59.59"_s);
    // The full-screen clock reads as the same clock.
    WindowKelloNaytonSaastaja kokoNaytto(app);
    QAccessibleInterface *koko = QAccessible::queryAccessibleInterface(kokoNaytto.findChild<QWidget *>(u"Canvas1"_s));
    ASSERT_TRUE(koko);
    EXPECT_EQ(koko->text(QAccessible::Name), u"Kello"_s);
    EXPECT_EQ(koko->text(QAccessible::Description), u"klo 23.59.59"_s);
}

// Each preview reads as its family and the member it pictures, the current choice marked, and
// follows a new choice and a new clock colour without a paint.
TEST_F(KelloTest, AssistiveTechnologyReadsEachPreviewByItsFamily)
{
    // Face 7 is the third model in number colour 1, so preview 2 is the marked one; its text
    // counts from 1 and reads 3/5.
    app.KellotauluValinta = 7;
    app.KelloviisariValinta = 0;
    app.KelloSekViisariValinta = 1;
    app.KellonPohjaTauluValinta = 1;
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    const auto luettava = [&](const char *nimi) {
        return QAccessible::queryAccessibleInterface(arkki.findChild<QWidget *>(QString::fromLatin1(nimi)));
    };
    struct Tapaus {
        const char *kangas;
        const char16_t *nimi;
        const char16_t *kuvaus;
    };
    const Tapaus tapaukset[] = {
        {"ValintaKangasTaulu0", u"Kellotaulu", u"malli 1/5"},
        {"ValintaKangasTaulu2", u"Kellotaulu", u"malli 3/5, valittu"},
        {"ValintaKangasViisarit0", u"Viisarit", u"mustat, valittu"},
        {"ValintaKangasViisarit1", u"Viisarit", u"harmaat"},
        {"ValintaKangasSekuntiViisari1", u"Sekuntiviisari", u"punainen, valittu"},
        {"ValintaKangasPohjakuva0", u"Tausta", u"kuva"},
        {"ValintaKangasPohjakuva1", u"Tausta", u"kellon väri 164,0,0, valittu"},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.kangas);
        QAccessibleInterface *kangas = luettava(t.kangas);
        ASSERT_TRUE(kangas);
        EXPECT_EQ(kangas->role(), QAccessible::StaticText);
        EXPECT_EQ(kangas->text(QAccessible::Name), QString::fromUtf16(t.nimi));
        EXPECT_EQ(kangas->text(QAccessible::Description), QString::fromUtf16(t.kuvaus));
    }

    // Walked from the sheet down, as a screen reader meets them: the eleven previews by family.
    QAccessibleInterface *ikkuna = QAccessible::queryAccessibleInterface(&arkki);
    ASSERT_TRUE(ikkuna);
    QStringList perheet;
    for (int i = 0; i < ikkuna->childCount(); ++i) {
        // Plain labels are static text too, so a description that is not empty tells the previews
        // from them. The child is checked for null before it is asked anything.
        if (QAccessibleInterface *lapsi = ikkuna->child(i); lapsi && lapsi->role() == QAccessible::StaticText && !lapsi->text(QAccessible::Description).isEmpty()) {
            perheet << lapsi->text(QAccessible::Name);
        }
    }
    EXPECT_EQ(perheet.count(u"Kellotaulu"_s), 5);
    EXPECT_EQ(perheet.count(u"Viisarit"_s), 2);
    EXPECT_EQ(perheet.count(u"Sekuntiviisari"_s), 2);
    EXPECT_EQ(perheet.count(u"Tausta"_s), 2);

    // Choosing background 0 moves the mark there. The colour preview loses its mark but still
    // names the clock colour, which the slider changes even while that background is not chosen.
    arkki.valitse(KellonValintaIkkuna::Perhe::Pohjakuva, 0);
    EXPECT_EQ(luettava("ValintaKangasPohjakuva0")->text(QAccessible::Description), u"kuva, valittu"_s);
    arkki.findChild<QSlider *>(u"SliderPuna"_s)->setValue(255);
    EXPECT_EQ(luettava("ValintaKangasPohjakuva1")->text(QAccessible::Description), u"kellon väri 255,0,0"_s);
}
