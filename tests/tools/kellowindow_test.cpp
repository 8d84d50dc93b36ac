#include "tools/kellowindow.h"

#include "app/app.h"
#include "common/testhome.h"
#include "prefs/preferences.h"
#include "text/catalog.h"
#include "tools/kellonvalintaikkuna.h"
#include "tools/windowkellonaytonsaastaja.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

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
        platform::setScreenAreasSource({});
        const auto ikkunat = platform::Window::openWindows();
        qDeleteAll(ikkunat);
    }

    QStringList valikko(KelloWindow &kello)
    {
        std::unique_ptr<QMenu> m(kello.rakennaValikko(nullptr));
        QStringList tekstit;
        for (QAction *a : m->actions()) {
            tekstit << (a->isSeparator() ? u"-"_s : a->text());
        }
        return tekstit;
    }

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

    QRect alue {0, 0, 1440, 875};
    App app;
};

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
    const QStringList kotelolla = valikko(kello);
    EXPECT_EQ(kotelolla.size(), 11);
    EXPECT_EQ(kotelolla.mid(2, 2), (QStringList {u"Näytönsäästäjätila"_s, u"-"_s}));
}

TEST_F(KelloTest, HiddenNumbersHoldForTheNextClockAndTheNextRun)
{
    {
        KelloWindow kello(app);
        valitse(kello, u"KelloWindow.kkKellotaulunumerotPois");
        EXPECT_FALSE(kello.naytaNumerot());
        EXPECT_TRUE(valikko(kello).contains(u"Näytä numerot"_s));
    }
    KelloWindow seuraava(app);
    EXPECT_FALSE(seuraava.naytaNumerot());

    ASSERT_TRUE(prefs::talletapreferenssit(app));
    App seuraavaAjo;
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

TEST_F(KelloTest, ShiftDragResizesAndPlainDragMoves)
{
    KelloWindow kello(app);
    kello.show();
    const QRect alussa = kello.geometry();
    Qt::KeyboardModifiers nappaimet = Qt::ShiftModifier;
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
    app.KellotauluValinta = 7;
    KelloWindow kello(app);
    kello.show();
    valitse(kello, u"KelloWindow.kkKellonSaatoIkkuna");
    auto *arkki = kello.findChild<KellonValintaIkkuna *>();
    ASSERT_NE(arkki, nullptr);
    EXPECT_EQ(arkki->findChild<QSlider *>(u"SliderPuna"_s)->value(), 164);
    EXPECT_EQ(arkki->findChild<QSlider *>(u"SliderViher"_s)->value(), 0);
    EXPECT_EQ(arkki->findChild<QLabel *>(u"LabelPuna"_s)->text(), u"R: 164"_s);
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

TEST_F(KelloTest, FacePreviewKeepsTheNumberColour)
{
    app.KellotauluValinta = 7;
    KelloWindow kello(app);
    KellonValintaIkkuna arkki(app, &kello);
    arkki.show();
    auto *kangas = arkki.findChild<QWidget *>(u"ValintaKangasTaulu3"_s);
    ASSERT_NE(kangas, nullptr);
    QTest::mouseClick(kangas, Qt::LeftButton);
    EXPECT_EQ(app.KellotauluValinta, 8);
    EXPECT_TRUE(arkki.onValittu(KellonValintaIkkuna::Perhe::Taulu, 3));
    EXPECT_FALSE(arkki.onValittu(KellonValintaIkkuna::Perhe::Taulu, 2));

    auto *ryhma = arkki.findChild<QWidget *>(u"GroupBoxVariValinnat"_s);
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva0"_s), Qt::LeftButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 0);
    EXPECT_FALSE(ryhma->isVisibleTo(&arkki));
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva1"_s), Qt::RightButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 0) << "a contextual click on the colour background chooses nothing";
    QTest::mouseClick(arkki.findChild<QWidget *>(u"ValintaKangasPohjakuva1"_s), Qt::LeftButton);
    EXPECT_EQ(app.KellonPohjaTauluValinta, 1);
    EXPECT_TRUE(ryhma->isVisibleTo(&arkki));
}

TEST_F(KelloTest, FullScreenClockSurvivesASmallAreaAndHidesThePointerOnlyOverItself)
{
    alue = QRect(0, 0, 400, 300);
    auto *kokoNaytto = new WindowKelloNaytonSaastaja(app);
    kokoNaytto->show();
    kokoNaytto->uusiPaikka();
    EXPECT_EQ(kokoNaytto->paikka(), QPoint(0, 0));
    EXPECT_EQ(kokoNaytto->cursor().shape(), Qt::BlankCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no program-wide cursor to restore";
    EXPECT_FALSE(kokoNaytto->grab().isNull());
    kokoNaytto->close();
}
