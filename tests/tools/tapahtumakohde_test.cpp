#include "tools/tapahtumakohde.h"

#include "canvases/tallentavaalusta.h"
#include "common/filedrop.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "state/app.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/sarjaajastinikkuna.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace
{

// Steps in a series window on a 1440 × 700 screen, every sound caught.
class Askelohjain : public ::testing::Test
{
public:
    void SetUp() override
    {
        // A fixed screen makes the heights repeatable: the test with fifteen steps relies on 700
        // being too low for 15 × 50 = 750.
        platform::setScreenAreasSource([] {
            return QList<QRect> {QRect(0, 0, 1440, 700)};
        });
        platform::sound::setBeepHandler([this] {
            aanet << u"beep"_s;
        });
        // A note is kept as "soitin nuotti voima", for example "5 40 120", and the system sound as
        // "beep", so one list shows both what sounded and in which order.
        platform::sound::setNoteHandler([this](int soitin, int nuotti, int voima) {
            aanet << u"%1 %2 %3"_s.arg(soitin).arg(nuotti).arg(voima);
        });
        // The steps a test typed go with their window: its close's question is answered so.
        platform::dialogs::setHandler([](const platform::dialogs::Message &m) {
            return m.alternateCaption.isEmpty() ? platform::dialogs::Button::Action : platform::dialogs::Button::Alternate;
        });
    }
    void TearDown() override
    {
        // The windows close while the handlers still stand, so that a close's question is answered
        // and any sound is caught. Resetting the handlers first would let both through to the real
        // platform.
        for (SarjaAjastinIkkuna *w : platform::Window::openWindowsOf<SarjaAjastinIkkuna>()) {
            w->close();
        }
        platform::setScreenAreasSource({});
        platform::sound::setBeepHandler({});
        platform::sound::setNoteHandler({});
        platform::dialogs::setHandler({});
    }

    SarjaAjastinIkkuna *ikkuna(int askelia)
    {
        auto *w = new SarjaAjastinIkkuna(app);
        // A new window already has one step, so the count starts at 1: ikkuna(1) adds none and
        // ikkuna(3) adds two.
        for (int i = 1; i < askelia; ++i) {
            w->LisaaTapahtumakohde();
        }
        w->show();
        return w;
    }

    template<class T>
    static T *osa(const TapahtumaKohde *askel, const QString &nimi)
    {
        // The search stays inside the given step. The steps of a window use the same object names,
        // so a search from the window could find another step's control.
        return askel->findChild<T *>(nimi);
    }

    App app;
    QStringList aanet;
};

} // namespace

TEST_F(Askelohjain, LeavingADurationFieldNormalisesTheLength)
{
    SarjaAjastinIkkuna *w = ikkuna(1);
    TapahtumaKohde *askel = w->IkkunaLista().first();
    osa<QLineEdit>(askel, u"minuutit"_s)->setText(u"90"_s);
    osa<QLineEdit>(askel, u"Sekunnit"_s)->setText(u"75"_s);
    // The focus-out event is sent by hand, so the field need not have the focus and the window
    // need not be active.
    QFocusEvent pois(QEvent::FocusOut);
    QApplication::sendEvent(osa<QLineEdit>(askel, u"Sekunnit"_s), &pois);
    // 90 minutes and 75 seconds are 5400 + 75 = 5475 seconds, which is 1 h 31 min 15 s. The excess
    // seconds carry into the minutes and the minutes into the hours.
    EXPECT_EQ(osa<QLineEdit>(askel, u"tunnit"_s)->text(), u"1"_s);
    EXPECT_EQ(osa<QLineEdit>(askel, u"minuutit"_s)->text(), u"31"_s);
    EXPECT_EQ(osa<QLineEdit>(askel, u"Sekunnit"_s)->text(), u"15"_s);
    EXPECT_EQ(osa<QLineEdit>(askel, u"TextField1"_s)->text(), u"5475"_s);
    EXPECT_EQ(askel->naytto()->MaksimiSekunnit, 5475);
    // Emptying the field of total seconds takes the display's maximum to 0 at once, without a
    // focus-out.
    osa<QLineEdit>(askel, u"TextField1"_s)->clear();
    EXPECT_EQ(askel->naytto()->MaksimiSekunnit, 0);
}

// Digits dropped from another program on a duration field while the focus is elsewhere have no
// leaving of the field to come: the step's length is worked out from them as they come.
TEST_F(Askelohjain, DigitsDroppedOnADurationFieldSetTheLength)
{
    for (const char *nimi : {"tunnit", "minuutit", "Sekunnit"}) {
        SCOPED_TRACE(nimi);
        SarjaAjastinIkkuna *w = ikkuna(1);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        TapahtumaKohde *askel = w->IkkunaLista().first();
        // The focus is put in the text area so that the drop meets a field without it. With the
        // focus in the field, a later focus-out could set the length and hide a missing update.
        osa<QPlainTextEdit>(askel, u"TextArea1"_s)->setFocus();
        auto *kentta = osa<QLineEdit>(askel, QString::fromLatin1(nimi));
        kentta->clear();
        ASSERT_TRUE(testing_support::dropText(kentta, u"2"_s).dropped);
        EXPECT_FALSE(kentta->hasFocus());
        // The same digit counts by its field: 2 hours are 7200 seconds, 2 minutes 120, and 2
        // seconds 2.
        const qint64 odotettu = QByteArrayView(nimi) == "tunnit" ? 7200 : QByteArrayView(nimi) == "minuutit" ? 120 : 2;
        EXPECT_EQ(askel->pituus(), odotettu);
        w->close();
    }
}

// A click on a step's time display, as on its background, takes the focus from the duration field
// being typed, which is then normalised as on leaving it by Tab.
TEST_F(Askelohjain, AClickOnAStepsDisplayOrBackgroundNormalisesTheLength)
{
    // An empty name stands for the step itself, the background; the other name is the time
    // display.
    for (const char *kohde : {"AjanEsitysCanvasLuokka1", ""}) {
        SCOPED_TRACE(kohde);
        SarjaAjastinIkkuna *w = ikkuna(1);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        TapahtumaKohde *askel = w->IkkunaLista().first();
        auto *minuutit = osa<QLineEdit>(askel, u"minuutit"_s);
        QTest::mouseClick(minuutit, Qt::LeftButton);
        ASSERT_TRUE(minuutit->hasFocus());
        // Selecting first makes the typed digits replace what the field holds. The 90 minutes then
        // come out as 1 hour and 30 minutes once the click takes the focus away.
        minuutit->selectAll();
        QTest::keyClicks(minuutit, u"90"_s);
        QWidget *sivu = *kohde ? osa<QWidget>(askel, QString::fromLatin1(kohde)) : static_cast<QWidget *>(askel);
        QTest::mouseClick(sivu, Qt::LeftButton, {}, QPoint(2, 2));
        EXPECT_FALSE(minuutit->hasFocus());
        EXPECT_EQ(osa<QLineEdit>(askel, u"tunnit"_s)->text(), u"1"_s);
        EXPECT_EQ(minuutit->text(), u"30"_s);
        w->close();
    }
}

// A step typed as 0, 0 and 5 by clicking into each field lasts five seconds: the fields that
// leaving the hours filled with "00" take the digits typed into them.
TEST_F(Askelohjain, TypedDigitsLandInFieldsThatLeavingFilled)
{
    SarjaAjastinIkkuna *w = ikkuna(1);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    TapahtumaKohde *askel = w->IkkunaLista().first();
    const auto kirjoita = [&](const QString &nimi, QPoint kohta, const QString &numerot) {
        auto *kentta = osa<QLineEdit>(askel, nimi);
        QTest::mouseClick(kentta, Qt::LeftButton, {}, kohta);
        // Work queued by the click runs before typing starts, so the digits meet the selection and
        // cursor that a user would find.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), kentta) << nimi.toStdString();
        QTest::keyClicks(kentta, numerot);
    };
    kirjoita(u"tunnit"_s, QPoint(30, 10), u"0"_s);
    // Leaving the hours wrote "00" into both other fields; a click at the left edge puts the
    // cursor before the digits.
    kirjoita(u"minuutit"_s, QPoint(2, 10), u"0"_s);
    // The field held "00" and now holds a single "0": the digit replaced both, although the click
    // was at the left edge.
    EXPECT_EQ(osa<QLineEdit>(askel, u"minuutit"_s)->text(), u"0"_s);
    kirjoita(u"Sekunnit"_s, QPoint(2, 10), u"5"_s);
    // Moving the focus away normalises the last field too: the typed "5" becomes "05", and the
    // total is 5 seconds.
    osa<QPlainTextEdit>(askel, u"TextArea1"_s)->setFocus();
    EXPECT_EQ(osa<QLineEdit>(askel, u"Sekunnit"_s)->text(), u"05"_s);
    EXPECT_EQ(osa<QLineEdit>(askel, u"TextField1"_s)->text(), u"5"_s);
    EXPECT_EQ(askel->pituus(), 5);

    // With the cursor placed in a full field afterwards, a digit replaces the one at the cursor.
    auto *minuutit = osa<QLineEdit>(askel, u"minuutit"_s);
    minuutit->setFocus();
    // With nothing selected and the cursor at 0, "1" overwrites the first digit and "2" the
    // second. A selection left standing would be replaced as a whole and would not test this.
    minuutit->deselect();
    minuutit->setCursorPosition(0);
    QTest::keyClicks(minuutit, u"12"_s);
    EXPECT_EQ(minuutit->text(), u"12"_s);
    QTest::keyClick(minuutit, Qt::Key_A);
    EXPECT_EQ(minuutit->text(), u"12"_s) << "only digits";
}

TEST_F(Askelohjain, ANewStepTakesTheLastSoundAndOpensSilently)
{
    struct Rivi {
        const char *nimi;
        qint64 muistettu;
        int ikkunassa;
        int rivi;
    };
    const Rivi rivit[] = {
        {"windowsPositiveChoiceWins", 7, 12, 12},
        {"windowsZeroGivesWay", 7, 0, 7},
        {"sameChoice", 7, 7, 7},
        {"rememberedOutOfRange", 500, 0, 0},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        // Set anew for each row, because closing a window writes its own last sound into this
        // value.
        app.SarjaAjastimenViimeksiValittuAani = r.muistettu;
        SarjaAjastinIkkuna *w = ikkuna(1);
        // Set after the window has opened with its first step, so only the step added next chooses
        // by it. A positive value wins (12 over 7), 0 falls back on the app's 7, and a remembered
        // 500 that the box has no row for gives row 0.
        w->ViimeksiValittuAani = r.ikkunassa;
        w->LisaaTapahtumakohde();
        const TapahtumaKohde *uusi = w->IkkunaLista().last();
        EXPECT_EQ(osa<QComboBox>(uusi, u"PopupMenu1"_s)->currentIndex(), r.rivi);
        EXPECT_EQ(uusi->LopetusAani, r.rivi);
        // Presetting the new step's box does not count as a choice: the window's last sound stays
        // as it was.
        EXPECT_EQ(w->ViimeksiValittuAani, r.ikkunassa);
        w->close();
    }
    EXPECT_TRUE(aanet.isEmpty());
}

TEST_F(Askelohjain, ChoosingASoundPreviewsItAndTheBoxShowsTheChoice)
{
    SarjaAjastinIkkuna *w = ikkuna(1);
    TapahtumaKohde *askel = w->IkkunaLista().first();
    auto *valinta = osa<QComboBox>(askel, u"PopupMenu1"_s);
    // Row 0 is the system sound and rows 1 to 128 follow it, which makes 129. Row 5 therefore
    // sounds with soitin 5.
    ASSERT_EQ(valinta->count(), 129);
    EXPECT_EQ(valinta->itemText(0), u"Järjestelmän varoitusääni"_s);
    EXPECT_EQ(valinta->itemText(128), u"Laukaus"_s);
    valinta->setCurrentIndex(5);
    EXPECT_EQ(aanet, QStringList({u"5 40 120"_s, u"5 60 120"_s, u"5 70 90"_s, u"5 90 90"_s}));
    EXPECT_EQ(w->ViimeksiValittuAani, 5);
    aanet.clear();
    valinta->setCurrentIndex(0);
    EXPECT_EQ(aanet, QStringList {u"beep"_s});
    auto *ruutu = osa<QCheckBox>(askel, u"CheckBoxLopetusAani"_s);
    // While the checkbox is off, the sound box is hidden and the checkbox stands at 18. Ticking it
    // shows the box and moves the checkbox up to 5.
    EXPECT_FALSE(valinta->isVisibleTo(askel));
    EXPECT_EQ(ruutu->y(), 18);
    ruutu->setChecked(true);
    EXPECT_TRUE(valinta->isVisibleTo(askel));
    EXPECT_EQ(ruutu->y(), 5);
    w->close();
    // The close hands the window's last choice to the app: the 0 chosen last, not the 5 before it.
    EXPECT_EQ(app.SarjaAjastimenViimeksiValittuAani, 0);
}

TEST_F(Askelohjain, MinusEmptiesTheOnlyStepAndRemovesAnyOther)
{
    SarjaAjastinIkkuna *w = ikkuna(1);
    TapahtumaKohde *ainoa = w->IkkunaLista().first();
    ainoa->SyotaAjastustiedot(u"3725<OrveliaTabVali>SGVp<OrveliaTabVali>1<OrveliaTabVali>19"_s);
    osa<QPushButton>(ainoa, u"BBpoista"_s)->click();
    ASSERT_EQ(w->IkkunaLista().size(), 1);
    // Of the four values fed in, the first two come back empty and the third goes from 1 to 0,
    // while the sound, 19, survives. The step is emptied but not reset in full.
    EXPECT_EQ(ainoa->KeraaAjastusTiedot(), u"<OrveliaTabVali><OrveliaTabVali>0<OrveliaTabVali>19"_s);
    EXPECT_EQ(ainoa->naytto()->Jarjestysnumero, 1);
    EXPECT_TRUE(osa<QPushButton>(ainoa, u"BBlisaa"_s)->isVisibleTo(w));

    // Fifteen steps on a 700 screen: the window stops growing and the list scrolls.
    SarjaAjastinIkkuna *pitka = ikkuna(15);
    const int korkeus = pitka->content()->height();
    // A step is 50 high and the window grows by whole steps. With a content height of 600, for
    // instance, the scroll bar's maximum is 750 - 600 = 150.
    EXPECT_EQ(korkeus % 50, 0);
    EXPECT_LT(korkeus, 750);
    EXPECT_EQ(pitka->ScrollBarPysty()->maximum(), 750 - korkeus);
    EXPECT_TRUE(pitka->ScrollBarPysty()->isVisibleTo(pitka));
    // Scrolled to the end, a removal keeps the list as far down as the shorter list allows.
    pitka->ScrollBarPysty()->setValue(750 - korkeus);
    osa<QPushButton>(pitka->IkkunaLista()[1], u"BBpoista"_s)->click();
    // Deferred deletions wait for an event loop, which does not run here, so they are sent by hand
    // before the steps are counted and measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(pitka->IkkunaLista().size(), 14);
    // Fourteen steps are 700 high. With a content of 600 the value drops from 150 to 100, the
    // first step lies at -100 and the last at 650 - 100 = 550, ending on the bottom edge.
    const int arvo = 700 - korkeus;
    EXPECT_EQ(pitka->ScrollBarPysty()->value(), arvo);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(pitka->IkkunaLista()[i]->naytto()->Jarjestysnumero, i + 1);
        EXPECT_EQ(pitka->IkkunaLista()[i]->mapTo(pitka->content(), QPoint(0, 0)).y(), 50 * i - arvo);
    }
}

TEST_F(Askelohjain, TabGoesRoundTheStepsFields)
{
    SarjaAjastinIkkuna *w = ikkuna(3);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto fokus = [&](int askel, const QString &nimi) {
        return QApplication::focusWidget() == w->IkkunaLista()[askel]->findChild<QWidget *>(nimi);
    };
    // From the last field of the last step Tab wraps to the first field of the first step, and
    // Shift+Tab goes the same way back. The text area has to give up Tab for this.
    w->IkkunaLista()[2]->findChild<QWidget *>(u"TextArea1"_s)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(fokus(0, u"tunnit"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(fokus(0, u"minuutit"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(fokus(0, u"tunnit"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(fokus(2, u"TextArea1"_s));
}

TEST(AjanEsitysCanvas, ShowsTheNumberTheRingOrFinished)
{
    QImage kuva(46, 46, QImage::Format_ARGB32);
    AjanEsitysCanvasLuokka naytto;
    naytto.Jarjestysnumero = 3;
    naytto.MaksimiSekunnit = 3600;
    // Paints once and returns the texts in drawing order. The painter ends with the call, which
    // matters because an image takes one active painter at a time.
    const auto piirra = [&] {
        QPainter painter(&kuva);
        TallentavaAlusta g(painter);
        naytto.piirra(g, 46, 46);
        QStringList tekstit;
        for (const Piirto &p : g.piirrot) {
            if (p.laji == Piirto::Teksti) {
                tekstit << p.teksti;
            }
        }
        return tekstit;
    };
    EXPECT_EQ(piirra(), QStringList {u"3"_s});
    naytto.Piirretaanko = true;
    // No ring before the first second.
    EXPECT_EQ(piirra(), QStringList {});
    EXPECT_FALSE(naytto.OnkoPiirretty);
    naytto.KuluvatSekunnit = 1;
    // One second of 3600 has passed, so 3599 are left: 59:59.
    EXPECT_EQ(piirra(), QStringList {u"59:59"_s});
    EXPECT_TRUE(naytto.OnkoPiirretty);
    naytto.Piirretaanko = false;
    // Painting stopped after a ring had been drawn, which reads as finished: the number, then
    // "Valmis", which is drawn twice.
    EXPECT_EQ(piirra(), QStringList({u"3"_s, u"Valmis"_s, u"Valmis"_s}));
    naytto.Tyhjenna = true;
    EXPECT_EQ(piirra(), QStringList {u"3"_s});
    // Painting uses up the request to clear, so the flag holds for one painting.
    EXPECT_FALSE(naytto.Tyhjenna);
}
