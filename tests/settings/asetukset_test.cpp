#include "settings/asetukset.h"

#include "app/app.h"
#include "canvases/varikangas.h"
#include "common/printers.h"
#include "common/testhome.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "settings/asetusasettelu.h"
#include "ui/menubar12.h"
#include "ui/pictures.h"
#include "ui/taustavaricanvas.h"
#include "windows/isokalenteriikkuna.h"
#include "windows/paivyrikalenteriikkuna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>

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

TEST_F(Asetukset, EveryPageIsReachedByItsButtonAndTheBarShowsThePicturesAndWhichPageShows)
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
        ASSERT_TRUE(painike->isVisible());
        QTest::mouseClick(painike, Qt::LeftButton, {}, QPoint(19, 19));
        EXPECT_EQ(w.sivu(), sivu);
        EXPECT_EQ(app.asetuksetSivu, sivu);
        EXPECT_EQ(w.content()->size(), asetusasettelu::sivunKoko(sivu));
        const QImage palkki = w.grab().toImage();
        palkki.save(testing_support::outputDir() + u"/asetukset-sivu%1.png"_s.arg(sivu + 1));
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            const QPoint kulma = ohjain<QWidget>(u"PainikeKangas", i)->mapTo(&w, QPoint(0, 0));
            // The picture inside the rings, the grey outer ring, and the inner ring green on the
            // button of the page shown, light on the others.
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 19)), sivunVari(i));
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 0)), QColor(136, 136, 136));
            EXPECT_EQ(palkki.pixelColor(kulma + QPoint(19, 3)), i == sivu ? QColor(0, 255, 0) : QColor(238, 238, 238));
        }
    }
    // The transfer page holds what the transfer asks for.
    QTest::mouseClick(ohjain<QWidget>(u"PainikeKangas", 6), Qt::LeftButton);
    EXPECT_TRUE(ohjain<QCheckBox>(u"CBox_iCal", 0)->isVisible());
    EXPECT_TRUE(ohjain<QCheckBox>(u"CBox_iCal_nimet", 2)->isVisible());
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

TEST_F(Asetukset, SoundPreviewEndsItsNotesOnAnotherChoiceAndOnClosing)
{
    QList<std::array<int, 3>> savelet;
    platform::sound::setNoteHandler([&](int soitin, int savel, int voimakkuus) {
        savelet.append({soitin, savel, voimakkuus});
    });
    avaa();
    auto *aani = ohjain<QComboBox>(u"PopupMenu1");
    aani->setCurrentIndex(5);
    EXPECT_EQ(app.munakellonAani, 5);
    ASSERT_EQ(savelet.size(), 4);
    EXPECT_EQ(savelet[0], (std::array<int, 3> {5, 40, 50}));
    EXPECT_TRUE(!ohjain<QWidget>(u"LopetaAani")->isHidden());
    aani->setCurrentIndex(20);
    // The four notes of the first sound end before the next begins.
    ASSERT_EQ(savelet.size(), 9);
    for (int i = 4; i < 8; ++i) {
        EXPECT_EQ(savelet[i][2], 0) << i;
    }
    EXPECT_EQ(savelet[8], (std::array<int, 3> {20, 60, 50}));
    ikkuna->close();
    EXPECT_GE(savelet.size(), 13);
    EXPECT_EQ(savelet.back()[2], 0);
}

TEST_F(Asetukset, SoundFileComesFromTheDialogAndGoesWithTheModifier)
{
    platform::dialogs::setFileDialogHandler([](const platform::dialogs::FileDialog &d) {
        EXPECT_EQ(d.folder, u"/usr/share/sounds"_s);
        return u"/tmp/kello.ogg"_s;
    });
    avaa();
    ohjain<QWidget>(u"PushButton2")->setFocus();
    QTest::mouseClick(ohjain<QWidget>(u"PushButton2"), Qt::LeftButton);
    EXPECT_EQ(app.a_varoitusAaniTiedosto, u"/tmp/kello.ogg"_s);
    EXPECT_EQ(ohjain<QLabel>(u"ST_aanitiedostonnimi", 0)->text(), u"kello.ogg"_s);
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
