#include "tools/sarjaajastinikkuna.h"

#include "common/activation.h"
#include "common/otherprogram.h"
#include "common/sqlitefaults.h"
#include "common/testclock.h"
#include "common/testhome.h"
#include "common/titlebuttons.h"
#include "common/unanswered.h"
#include "platform/dialogs.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/textfile.h"
#include "platform/toolbar.h"
#include "state/app.h"
#include "state/filetypes.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/ajanesitysikkuna.h"
#include "tools/ajankaksoisesityscanvasluokka.h"
#include "tools/sarjaajastintietokanta.h"
#include "tools/sarjaajastusdialogit.h"
#include "tools/tapahtumakohde.h"
#include "ui/menubar12.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using sarjaajastus::Askel;

namespace
{

Askel askel(const QString &pituus, const QString &puhe = {}, bool paalla = false, int aani = 0)
{
    return Askel {.pituus = pituus, .puhe = puhe, .lopetusAaniPaalla = paalla, .lopetusAani = aani};
}

// Series windows on a 1440 × 875 main screen whose free area starts at 25, with the clocks held
// and every sound, speech and message caught.
class SarjaAjastin : public ::testing::Test
{
public:
    void SetUp() override
    {
        FileTypes::Initialize();
        platform::setScreenAreasSource([] {
            return QList<QRect> {QRect(0, 25, 1440, 875)};
        });
        platform::sound::setBeepHandler([this] {
            nuotit << u"beep"_s;
        });
        platform::sound::setNoteHandler([this](int soitin, int nuotti, int voima) {
            nuotit << u"%1 %2 %3"_s.arg(soitin).arg(nuotti).arg(voima);
        });
        platform::speech::setHandler([this](const QString &teksti) {
            puhutut << teksti;
        });
        platform::dialogs::setHandler([this](const platform::dialogs::Message &m) {
            viestit << m.text + u' ' + m.explanation;
            // Only the close's question of a series not saved has a third button.
            return m.alternateCaption.isEmpty() ? platform::dialogs::Button::Action : sulkuvastaus;
        });
        platform::dialogs::setFileDialogHandler([this](const platform::dialogs::FileDialog &) {
            return valittuTiedosto;
        });
    }
    void TearDown() override
    {
        for (SarjaAjastinIkkuna *w : platform::Window::openWindowsOf<SarjaAjastinIkkuna>()) {
            w->close();
        }
        for (AjanEsitysIkkuna *w : platform::Window::openWindowsOf<AjanEsitysIkkuna>()) {
            w->close();
        }
        platform::setScreenAreasSource({});
        platform::sound::setBeepHandler({});
        platform::sound::setNoteHandler({});
        platform::speech::setHandler({});
        platform::dialogs::setHandler({});
        platform::dialogs::setFileDialogHandler({});
    }

    SarjaAjastinIkkuna *ikkuna(const QList<Askel> &askeleet = {})
    {
        auto *w = new SarjaAjastinIkkuna(app);
        if (!askeleet.isEmpty()) {
            w->SijoitaAvattuSarjaAjastusRyhma(askeleet);
        }
        w->show();
        return w;
    }

    // Time passes in the 100 ms looks of the window at the clock.
    void kulu(SarjaAjastinIkkuna *w, int sekunnit)
    {
        for (int i = 0; i < sekunnit * 10; ++i) {
            kello.addMsecs(100);
            w->Timer1_Action();
            if (AjanEsitysIkkuna *n = w->KohdeAjanEsitysIkkuna()) {
                n->Timer1_Action();
                n->Timer2_Action();
            }
            if (i % 10 == 9) {
                QCoreApplication::processEvents();
            }
        }
    }

    static QString kuvateksti(SarjaAjastinIkkuna *w, const QString &tunnus)
    {
        QAction *kohta = w->tv()->itemAction(tunnus);
        return kohta ? kohta->text() : QString();
    }

    static QStringList pituudet(SarjaAjastinIkkuna *w)
    {
        QStringList tulos;
        for (const Askel &a : w->sarja()) {
            tulos << a.pituus;
        }
        return tulos;
    }

    App app;
    TestClock kello {at(2025, 3, 30, 2, 58)};
    QStringList nuotit;
    QStringList puhutut;
    QStringList viestit;
    // The close's answer: what a test leaves in its windows goes unless it says otherwise.
    platform::dialogs::Button sulkuvastaus = platform::dialogs::Button::Alternate;
    QString valittuTiedosto;
};

} // namespace

TEST_F(SarjaAjastin, OpensWithOneEmptyStepCentredBelowTheScreensTop)
{
    SarjaAjastinIkkuna *w = ikkuna();
    ASSERT_EQ(w->IkkunaLista().size(), 1);
    EXPECT_EQ(w->content()->size(), QSize(680, 50));
    EXPECT_EQ(w->pos(), QPoint(380, 125));
    EXPECT_EQ(w->windowTitle(), u"Sarja-ajastin"_s);
    EXPECT_EQ(w->tv()->identifier(), u"com.norrvik.orvelia.toolbarsarjaajastin"_s);
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Aloita"_s);
    EXPECT_EQ(kuvateksti(w, u"SAkeskeyta"_s), u"Keskeytä"_s);
    EXPECT_EQ(w->IkkunaLista().first()->naytto()->Jarjestysnumero, 1);
    // White is the steps' ground: the menu bar and the toolbar keep the desktop's colours.
    EXPECT_EQ(w->contentBackground(), QColor(Qt::white));
    EXPECT_EQ(w->menuBar()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(w->tv()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

// The window has close and minimise buttons; the steps make its size, which the user cannot change:
// a drag to 900 wide left a blank band beside the steps.
TEST_F(SarjaAjastin, TheStepsSizeTheWindowAndTheUserCannot)
{
    SarjaAjastinIkkuna *w = ikkuna();
    EXPECT_EQ(testing_support::titleButtons(w), (QStringList {u"close"_s, u"minimise"_s}));
    struct Tapaus {
        const char *nimi;
        std::function<void()> muuta;
        int askeleita;
    };
    const Tapaus tapaukset[] = {
        {"one step at opening", [] {}, 1},
        {"a step added", [w] { w->LisaaTapahtumakohde(); }, 2},
        {"a series of four placed", [w] { w->SijoitaAvattuSarjaAjastusRyhma({askel(u"1"_s), askel(u"2"_s), askel(u"3"_s), askel(u"4"_s)}); }, 4},
        {"a step removed", [w] { w->poistaAskel(w->IkkunaLista().last()); }, 3},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        t.muuta();
        QCoreApplication::processEvents();
        const QSize koko = w->size();
        EXPECT_EQ(w->content()->size(), QSize(680, 50 * t.askeleita));
        EXPECT_EQ(w->minimumSize(), koko);
        EXPECT_EQ(w->maximumSize(), koko);
        w->resize(900, koko.height() + 100);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), koko);
        EXPECT_EQ(w->content()->size(), QSize(680, 50 * t.askeleita));
    }
}

// On 1366 × 768 the window, 100 below the screen's top, grew with each step until at twelve it
// ended below the screen, the last step's + out of reach: it ends on the screen, and the steps
// scroll inside it.
TEST_F(SarjaAjastin, OnASmallScreenTheWindowEndsOnItAndTheStepsScrollInsideIt)
{
    const QRect alue(0, 0, 1366, 768);
    platform::setScreenAreasSource([alue] {
        return QList<QRect> {alue};
    });
    SarjaAjastinIkkuna *w = ikkuna();
    QCoreApplication::processEvents();
    for (int askelia = 2; askelia <= 14; ++askelia) {
        SCOPED_TRACE(askelia);
        w->LisaaTapahtumakohde();
        QCoreApplication::processEvents();
        EXPECT_LE(w->geometry().bottom() + w->frameMargins().bottom(), alue.bottom());
        EXPECT_EQ(w->content()->height() % 50, 0);
    }
    EXPECT_TRUE(w->ScrollBarPysty()->isVisible());
    w->ScrollBarPysty()->setValue(w->ScrollBarPysty()->maximum());
    const TapahtumaKohde *viimeinen = w->IkkunaLista().last();
    EXPECT_EQ(viimeinen->mapTo(w->content(), QPoint(0, viimeinen->height())).y(), w->content()->height());
}

TEST_F(SarjaAjastin, ARunSkipsEmptyStepsAndSpeaksEachStepAsItStarts)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"10"_s, u"yksi"_s), askel({}), askel(u"10"_s, u"kolme"_s), askel(u"0"_s, u"neljä"_s), askel(u"10"_s, u"viisi"_s)});
    w->ToolbarAction(u"SAajannaytto"_s);
    AjanKaksoisEsitysCanvasLuokka *naytto = w->KohdeAjanEsitysIkkuna()->kangas();
    EXPECT_EQ(naytto->MaksimiSekunnit, 30);
    w->ToolbarAction(u"SAaloita"_s);
    EXPECT_EQ(puhutut, QStringList {u"yksi"_s});
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Lopeta"_s);
    QList<qint64> numerot {naytto->jarjestysnumero()};
    // The wall clock jumps an hour at the change of daylight saving time; the steps run on.
    kello.set(at(2025, 3, 30, 4, 0));
    kulu(w, 5);
    EXPECT_TRUE(w->IkkunaLista()[0]->naytto()->Piirretaanko);
    EXPECT_EQ(w->IkkunaLista()[0]->naytto()->KuluvatSekunnit, 5);
    EXPECT_EQ(naytto->KuluvatSekunnitSisa, 5);
    kulu(w, 5);
    numerot << naytto->jarjestysnumero();
    EXPECT_EQ(puhutut, QStringList({u"yksi"_s, u"kolme"_s}));
    EXPECT_EQ(w->SeuraavaAika(), 3);
    kulu(w, 10);
    numerot << naytto->jarjestysnumero();
    kulu(w, 10);
    EXPECT_EQ(puhutut, QStringList({u"yksi"_s, u"kolme"_s, u"viisi"_s}));
    EXPECT_EQ(numerot, QList<qint64>({1, 3, 5}));
    EXPECT_EQ(w->SeuraavaAika(), 0);
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Aloita"_s);
    EXPECT_TRUE(naytto->onkoPiirretty());
    EXPECT_TRUE(w->KohdeAjanEsitysIkkuna()->Timer3()->isActive());
    EXPECT_TRUE(w->IkkunaLista()[4]->naytto()->OnkoPiirretty);
    EXPECT_FALSE(w->IkkunaLista()[4]->naytto()->Piirretaanko);
    EXPECT_FALSE(w->IkkunaLista()[1]->naytto()->OnkoPiirretty);
}

// A start that starts nothing ends at once without a word: the start item reads Aloita again
// and the large display marks the series finished.
TEST_F(SarjaAjastin, AStartWithoutALengthEndsAtOnceWithoutAMessage)
{
    SarjaAjastinIkkuna *w = ikkuna({askel({}, u"yksi"_s), askel(u"0"_s)});
    w->ToolbarAction(u"SAajannaytto"_s);
    w->ToolbarAction(u"SAaloita"_s);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(w->SeuraavaAika(), 0);
    EXPECT_TRUE(puhutut.isEmpty());
    EXPECT_TRUE(nuotit.isEmpty());
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Aloita"_s);
    EXPECT_TRUE(w->KohdeAjanEsitysIkkuna()->kangas()->onkoPiirretty());

    // A fresh window's blank step too.
    SarjaAjastinIkkuna *tyhja = ikkuna({});
    tyhja->ToolbarAction(u"SAaloita"_s);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(tyhja->SeuraavaAika(), 0);

    // A series with a length somewhere starts, skipping the steps without one.
    SarjaAjastinIkkuna *toinen = ikkuna({askel({}), askel(u"5"_s, u"kaksi"_s)});
    toinen->ToolbarAction(u"SAaloita"_s);
    EXPECT_TRUE(viestit.isEmpty());
    EXPECT_EQ(puhutut, QStringList {u"kaksi"_s});
}

TEST_F(SarjaAjastin, ContinueRunsThePausedStepAgainForItsFullLength)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s), askel(u"120"_s), askel(u"60"_s, u"kolmas"_s)});
    w->ToolbarAction(u"SAajannaytto"_s);
    AjanEsitysIkkuna *naytto = w->KohdeAjanEsitysIkkuna();
    w->ToolbarAction(u"SAaloita"_s);
    kulu(w, 180 + 40);
    ASSERT_EQ(w->SeuraavaAika(), 3);
    w->ToolbarAction(u"SAkeskeyta"_s);
    EXPECT_EQ(kuvateksti(w, u"SAkeskeyta"_s), u"Jatka"_s);
    EXPECT_FALSE(naytto->Timer1()->isActive());
    kulu(w, 100);
    EXPECT_EQ(w->ajo().kuluneet(), 40);
    w->ToolbarAction(u"SAkeskeyta"_s);
    EXPECT_EQ(kuvateksti(w, u"SAkeskeyta"_s), u"Keskeytä"_s);
    // The display's series start moves back by the two steps before this one.
    EXPECT_EQ(naytto->AloitusaikaKoko, naytto->Aloitusaika - 180 * 1000);
    kulu(w, 59);
    EXPECT_EQ(w->SeuraavaAika(), 3);
    kulu(w, 1);
    EXPECT_EQ(w->SeuraavaAika(), 0);
    EXPECT_EQ(puhutut, QStringList {u"kolmas"_s});
}

TEST_F(SarjaAjastin, EachStepEndsWithItsOwnSound)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"1"_s, {}, true, 18), askel(u"1"_s, {}, true, 19), askel(u"1"_s, {}, false, 5), askel(u"1"_s, {}, true, 0)});
    EXPECT_TRUE(nuotit.isEmpty()) << "placing a series previews no sound";
    w->ToolbarAction(u"SAaloita"_s);
    kulu(w, 1);
    EXPECT_EQ(nuotit, QStringList({u"18 40 120"_s, u"18 60 120"_s, u"18 70 90"_s, u"18 90 90"_s}));
    nuotit.clear();
    kulu(w, 1);
    EXPECT_EQ(nuotit, QStringList {u"19 60 120"_s});
    nuotit.clear();
    kulu(w, 2);
    EXPECT_EQ(nuotit, QStringList {u"beep"_s});
    // The notes end three seconds after they began.
    nuotit.clear();
    auto *hiljennys = w->IkkunaLista()[1]->findChild<QTimer *>(u"AanenPituusTimeri"_s);
    ASSERT_TRUE(hiljennys && hiljennys->isActive());
    EXPECT_EQ(hiljennys->interval(), 3000);
    hiljennys->start(1);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !hiljennys->isActive();
    }));
    EXPECT_TRUE(nuotit.contains(u"19 60 0"_s));

    // A window closed while its step's chord still sounds ends the chord.
    SarjaAjastinIkkuna *urut = ikkuna({askel(u"1"_s, {}, true, 17)});
    urut->ToolbarAction(u"SAaloita"_s);
    kulu(urut, 1);
    nuotit.clear();
    urut->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(nuotit, QStringList({u"17 40 0"_s, u"17 60 0"_s, u"17 70 0"_s, u"17 90 0"_s}));
}

TEST_F(SarjaAjastin, DraggingMovesOrCopiesAStep)
{
    const QList<Askel> viisi {askel(u"1"_s), askel(u"2"_s, {}, false, 7), askel(u"3"_s), askel(u"4"_s), askel(u"5"_s)};
    struct Rivi {
        const char *nimi;
        int mista, minne;
        bool kopio;
        QStringList tulos;
    };
    const Rivi rivit[] = {
        {"bDownOntoD", 1, 3, false, {u"1"_s, u"3"_s, u"4"_s, u"2"_s, u"5"_s}},
        {"dUpOntoB", 3, 1, false, {u"1"_s, u"4"_s, u"2"_s, u"3"_s, u"5"_s}},
        {"bCopiedOntoD", 1, 3, true, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"2"_s, u"5"_s}},
        {"cUpOntoA", 2, 0, false, {u"3"_s, u"1"_s, u"2"_s, u"4"_s, u"5"_s}},
        {"aDownOntoE", 0, 4, false, {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"1"_s}},
        {"upPastTheTop", 1, -2, false, {u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        SarjaAjastinIkkuna *w = ikkuna(viisi);
        const QList<TapahtumaKohde *> ennen = w->IkkunaLista();
        w->ViimeksiValittuAani = 3;
        w->PohjaKangas_MouseDown(r.mista * 50 + 20);
        w->PohjaKangas_MouseDrag(r.minne * 50 + 30, r.kopio);
        if (r.minne >= 0 && r.minne < 5) {
            EXPECT_TRUE(w->IkkunaLista()[r.mista]->SiirtoMerkkiPaalla);
            EXPECT_TRUE(r.mista < r.minne ? w->IkkunaLista()[r.minne]->KohdeMerkkiAlasPaalla : w->IkkunaLista()[r.minne]->KohdeMerkkiYlosPaalla);
            EXPECT_EQ(w->IkkunaLista()[r.minne]->LisaysMerkkiPaalla, r.kopio);
        }
        w->PohjaKangas_MouseUp(r.kopio);
        EXPECT_EQ(pituudet(w), r.tulos);
        // A copy shows the end sound it plays and saves, without sounding it or changing the last choice.
        for (const TapahtumaKohde *a : w->IkkunaLista()) {
            if (!ennen.contains(a)) {
                EXPECT_EQ(a->askel(), viisi[r.mista]);
                EXPECT_EQ(a->findChild<QComboBox *>(u"PopupMenu1"_s)->currentIndex(), viisi[r.mista].lopetusAani);
            }
        }
        EXPECT_EQ(w->ViimeksiValittuAani, 3);
        EXPECT_TRUE(nuotit.isEmpty());
        for (int i = 0; i < w->IkkunaLista().size(); ++i) {
            const TapahtumaKohde *a = w->IkkunaLista()[i];
            EXPECT_EQ(a->naytto()->Jarjestysnumero, i + 1);
            EXPECT_FALSE(a->SiirtoMerkkiPaalla || a->KohdeMerkkiAlasPaalla || a->KohdeMerkkiYlosPaalla || a->LisaysMerkkiPaalla);
            EXPECT_EQ(a->findChild<QPushButton *>(u"BBlisaa"_s)->isVisibleTo(w), i == w->IkkunaLista().size() - 1);
        }
        w->close();
    }
}

TEST_F(SarjaAjastin, TheCountingStepKeepsCountingWhenTheListChangesUnderIt)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"10"_s, u"a"_s), askel(u"10"_s, u"b"_s), askel(u"10"_s, u"c"_s), askel(u"10"_s, u"d"_s)});
    w->kaynnistaSarja(2);
    EXPECT_EQ(puhutut, QStringList {u"c"_s});
    kulu(w, 3);
    TapahtumaKohde *laskeva = w->IkkunaLista()[2];
    // Dropped above the first step while it counts, it counts on from there.
    w->PohjaKangas_MouseDown(2 * 50 + 10);
    w->PohjaKangas_MouseDrag(10, false);
    w->PohjaKangas_MouseUp(false);
    ASSERT_EQ(w->IkkunaLista().first(), laskeva);
    EXPECT_EQ(w->SeuraavaAika(), 1);
    EXPECT_EQ(w->ajo().kuluneet(), 3);
    // A copy dropped above it pushes it down without stopping it.
    w->PohjaKangas_MouseDown(3 * 50 + 10);
    w->PohjaKangas_MouseDrag(10, true);
    w->PohjaKangas_MouseUp(true);
    EXPECT_EQ(w->IkkunaLista()[1], laskeva);
    EXPECT_EQ(w->SeuraavaAika(), 2);
    // Its minus button removes it, and the step that took its place runs at once.
    laskeva->findChild<QPushButton *>(u"BBpoista"_s)->click();
    EXPECT_EQ(puhutut, QStringList({u"c"_s, u"a"_s}));
    EXPECT_EQ(w->SeuraavaAika(), 2);
    EXPECT_EQ(w->ajo().kuluneet(), 0);
    EXPECT_EQ(pituudet(w).size(), 4);
    kulu(w, 10);
    EXPECT_EQ(puhutut.last(), u"b"_s);
}

// Open and save at the left, start and pause in the middle, clearing and the display at the
// right: the two spaces share the bar's free width.
TEST_F(SarjaAjastin, TheToolbarsSpacesPutStartAndPauseInTheMiddleAndTheRestAtTheRight)
{
    SarjaAjastinIkkuna *w = ikkuna();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    platform::Toolbar *palkki = w->tv();
    const QString vali = platform::Toolbar::flexibleSpaceItem.toString();
    EXPECT_EQ(palkki->arrangement(),
        (QStringList {u"SAavaa"_s, u"SAtallenna"_s, vali, u"SAaloita"_s, u"SAkeskeyta"_s, vali, u"SAtyhjenna"_s, u"SAajannaytto"_s}));
    const auto alue = [palkki](const char *tunnus) {
        return palkki->widgetForAction(palkki->itemAction(QString::fromLatin1(tunnus)))->geometry();
    };
    const int keski = (alue("SAaloita").left() + alue("SAkeskeyta").right()) / 2;
    const int vasen = alue("SAtallenna").right();
    const int oikea = alue("SAtyhjenna").left();
    EXPECT_NEAR(keski - vasen, oikea - keski, 2 * platform::Toolbar::spaceWidth);
    EXPECT_GE(alue("SAajannaytto").right(), palkki->contentsRect().right() - 12);
}

TEST_F(SarjaAjastin, TheToolbarShowsTheRunWhateverHappened)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"10"_s), askel(u"10"_s)});
    w->ToolbarAction(u"SAaloita"_s);
    w->ToolbarAction(u"SAkeskeyta"_s);
    // A change of appearance rebuilds the toolbar in the middle of the paused run.
    Q_EMIT app.ulkoasuMuuttui();
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Lopeta"_s);
    EXPECT_EQ(kuvateksti(w, u"SAkeskeyta"_s), u"Jatka"_s);
    // Stopped, the run starts again from the first step.
    w->ToolbarAction(u"SAaloita"_s);
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Aloita"_s);
    EXPECT_EQ(kuvateksti(w, u"SAkeskeyta"_s), u"Keskeytä"_s);
    EXPECT_EQ(w->SeuraavaAika(), 0);
    // A series without lengths ends at its start: the item reads Aloita again, nothing is said.
    SarjaAjastinIkkuna *tyhja = ikkuna({askel({}, u"ei"_s), askel(u"0"_s, u"ei"_s)});
    tyhja->ToolbarAction(u"SAaloita"_s);
    EXPECT_EQ(kuvateksti(tyhja, u"SAaloita"_s), u"Aloita"_s);
    EXPECT_TRUE(puhutut.isEmpty());
    EXPECT_TRUE(nuotit.isEmpty());
    // The start-from-here item is offered only while idle.
    EXPECT_EQ(w->kontekstivalikko(30).size(), 2);
    w->ToolbarAction(u"SAaloita"_s);
    EXPECT_EQ(w->kontekstivalikko(30), QStringList {u"Vie ajastussarja..."_s});
}

TEST_F(SarjaAjastin, ExportWritesOneLineThatImportReadsBack)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"90"_s, {}, true, 5), askel(u"3725"_s, u"Äiti's <\"aamu\">\nrivi"_s, false, 0), askel({})});
    valittuTiedosto = QDir(testing_support::home()).filePath(u"Ajastussarja.saeto"_s);
    w->ExportAjastusSarja();
    const std::optional<QByteArray> tavut = platform::textfile::readBytes(valittuTiedosto);
    ASSERT_TRUE(tavut);
    const QByteArray T = "<OrveliaTabVali>";
    const QByteArray V = "<OrveliaTietueVali>";
    EXPECT_EQ(*tavut,
        "U2FyamEtYWphc3Rpbg==<OrveliaOtsikkoVali>90" + T + T + "1" + T + "5" + V + "3725" + T + QByteArray("Äiti's <\"aamu\">\nrivi").toBase64() + T + "0" + T
            + "0" + V + T + T + "0" + T + "0\n");

    SarjaAjastinIkkuna *toinen = ikkuna({askel(u"1"_s), askel(u"2"_s), askel(u"3"_s), askel(u"4"_s), askel(u"5"_s)});
    toinen->ImportAjastusSarja(valittuTiedosto);
    EXPECT_EQ(toinen->sarja(), w->sarja());
    EXPECT_EQ(toinen->windowTitle(), u"Sarja-ajastin"_s);

    // A named series keeps its name alone, without the title's prefix doubling at each import.
    w->asetaTallennettu(0, u"Aamu"_s);
    w->ExportAjastusSarja();
    toinen->ImportAjastusSarja(valittuTiedosto);
    EXPECT_EQ(toinen->TallennetunAjastusRyhmanNimi(), u"Aamu"_s);
    EXPECT_EQ(toinen->windowTitle(), u"Sarja-ajastin: Aamu"_s);

    // A file that cannot be written is told of.
    valittuTiedosto = QDir(testing_support::home()).filePath(u"puuttuva/kansio/Ajastussarja.saeto"_s);
    w->ExportAjastusSarja();
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().contains(u"puuttuva/kansio"_s)) << viestit.first().toStdString();
}

// A file that is there but cannot be read is told in Finnish, with its name, and the window keeps
// its steps.
TEST_F(SarjaAjastin, AnImportThatCannotBeReadIsToldByTheFilesName)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s), askel(u"30"_s)});
    const auto sarja = w->sarja();
    const QString kansio = QDir(testing_support::home()).filePath(u"Ajastussarja.saeto"_s);
    ASSERT_TRUE(QDir().mkpath(kansio));
    w->ImportAjastusSarja(kansio);
    ASSERT_EQ(viestit.size(), 1);
    EXPECT_TRUE(viestit.first().startsWith(u"Ajastussarjaa ei voitu lukea tiedostosta "_s + kansio)) << viestit.first().toStdString();
    EXPECT_EQ(w->sarja(), sarja);
}

TEST_F(SarjaAjastin, SeriesAreSavedOpenedAndDeletedThroughTheSheets)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s, u"Äiti's"_s, true, 18), askel(u"30"_s)});
    for (int kerta = 0; kerta < 2; ++kerta) {
        auto *tallennus = new SarjaAjastusTallennusIkkuna(w);
        auto *tallenna = tallennus->findChild<QPushButton *>(u"PBtallenna"_s);
        EXPECT_FALSE(tallenna->isEnabled());
        tallennus->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"Äiti's"_s);
        EXPECT_TRUE(tallenna->isEnabled());
        tallenna->click();
    }
    EXPECT_EQ(w->windowTitle(), u"Sarja-ajastin: Äiti's"_s);
    ASSERT_EQ(sarjaajastintietokanta::sarjat(app).size(), 2);

    SarjaAjastinIkkuna *toinen = ikkuna();
    auto *avaus = new SarjaAjastuAvausIkkuna(toinen);
    auto *lista = avaus->findChild<QTreeWidget *>(u"Listbox1"_s);
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    EXPECT_EQ(lista->topLevelItem(1)->text(0), u"Äiti's"_s);
    EXPECT_FALSE(avaus->findChild<QPushButton *>(u"PBavaa"_s)->isEnabled());
    lista->topLevelItem(1)->setSelected(true);
    avaus->findChild<QPushButton *>(u"PBavaa"_s)->click();
    EXPECT_EQ(toinen->sarja(), w->sarja());
    EXPECT_EQ(toinen->windowTitle(), u"Sarja-ajastin: Äiti's"_s);
    EXPECT_EQ(toinen->TallennetunAjastusRyhmanID(), sarjaajastintietokanta::sarjat(app)[1].id);

    auto *poisto = new SarjaAjastuAvausIkkuna(toinen);
    poisto->findChild<QTreeWidget *>(u"Listbox1"_s)->topLevelItem(0)->setSelected(true);
    poisto->findChild<QPushButton *>(u"PBpoista"_s)->click();
    EXPECT_EQ(sarjaajastintietokanta::sarjat(app).size(), 1);
    EXPECT_TRUE(viestit.isEmpty());

    // A save that stored nothing says so, keeps its sheet open and leaves the title as it was.
    app.SarjaAjastinTiedosto = QDir(testing_support::home()).filePath(u"poistettu/OrveliaSarjaAjastus.ovsadb"_s);
    auto *epaonnistuva = new SarjaAjastusTallennusIkkuna(toinen);
    epaonnistuva->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"Ilta"_s);
    epaonnistuva->findChild<QPushButton *>(u"PBtallenna"_s)->click();
    ASSERT_EQ(viestit.size(), 2);
    EXPECT_TRUE(viestit[1].startsWith(u"Ajastussarjojen muutosta ei voitu tallentaa tiedostoon "_s)) << viestit[1].toStdString();
    EXPECT_NE(epaonnistuva->result(), QDialog::Accepted);
    EXPECT_EQ(toinen->windowTitle(), u"Sarja-ajastin: Äiti's"_s);
}

// A save or a delete of a stored series while a damaged file stands in the series database's place
// keeps its sheet open and changes nothing: the file's reason is told once, and that the change was
// not stored once however often the user tries. Once the program's file is back the change is
// stored and the sheet closes; a later failure is told again.
TEST_F(SarjaAjastin, ASeriesChangeTheFileDoesNotTakeKeepsItsSheetOpenAndIsToldOnce)
{
    struct Case {
        const char *name;
        bool poisto; // else a save
    };
    const Case cases[] = {{"a save", false}, {"a delete", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        viestit.clear();
        SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s)});
        for (const sarjaajastintietokanta::Tallennettu &sarja : sarjaajastintietokanta::sarjat(app)) {
            ASSERT_TRUE(sarjaajastintietokanta::poista(app, sarja));
        }
        ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, u"Aamu"_s, w->sarja()));
        const QString tiedosto = app.SarjaAjastinTiedosto;
        const QString oma = tiedosto + u".oma"_s;
        QFile::remove(oma);
        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        std::unique_ptr<QDialog> sivu;
        QPushButton *painike = nullptr;
        if (c.poisto) {
            auto *avaus = new SarjaAjastuAvausIkkuna(w);
            avaus->findChild<QTreeWidget *>(u"Listbox1"_s)->topLevelItem(0)->setSelected(true);
            sivu.reset(avaus);
            painike = avaus->findChild<QPushButton *>(u"PBpoista"_s);
        } else {
            auto *tallennus = new SarjaAjastusTallennusIkkuna(w);
            tallennus->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"Ilta"_s);
            sivu.reset(tallennus);
            painike = tallennus->findChild<QPushButton *>(u"PBtallenna"_s);
        }
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));
        for (int kerta = 0; kerta < 3; ++kerta) {
            painike->click();
            EXPECT_NE(sivu->result(), QDialog::Accepted);
        }
        const QString eiTallessa = u"Ajastussarjojen muutosta ei voitu tallentaa tiedostoon "_s + QDir::toNativeSeparators(tiedosto)
            + u". Ikkunan askeleet säilyvät, ja tallennetut sarjat ovat ennallaan."_s;
        ASSERT_EQ(viestit.size(), 2);
        EXPECT_TRUE(viestit[0].startsWith(u"Tiedostoa ei voitu avata. "_s)) << viestit[0].toStdString();
        EXPECT_EQ(viestit[1], eiTallessa);
        EXPECT_EQ(w->windowTitle(), u"Sarja-ajastin"_s);

        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
        painike->click();
        EXPECT_EQ(sivu->result(), QDialog::Accepted);
        QStringList nimet;
        for (const sarjaajastintietokanta::Tallennettu &sarja : sarjaajastintietokanta::sarjat(app)) {
            nimet << sarja.nimi;
        }
        EXPECT_EQ(nimet, c.poisto ? QStringList() : (QStringList {u"Aamu"_s, u"Ilta"_s}));
        EXPECT_EQ(viestit.size(), 2);

        ASSERT_TRUE(QFile::copy(tiedosto, oma));
        ASSERT_NO_FATAL_FAILURE(testing_support::renamedOver(tiedosto, testing_support::randomBytes()));
        auto *uusi = new SarjaAjastusTallennusIkkuna(w);
        uusi->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"Yö"_s);
        uusi->findChild<QPushButton *>(u"PBtallenna"_s)->click();
        ASSERT_EQ(viestit.size(), 4);
        EXPECT_EQ(viestit[3], eiTallessa);
        ASSERT_TRUE(testing_support::renameInPlace(oma, tiedosto));
        sivu.reset();
        w->close();
    }
}

// Return presses each sheet's default button: Tallenna from the name field, Avaa from the list.
TEST_F(SarjaAjastin, ReturnPressesTheSheetsDefaultButtons)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s, u"yksi"_s)});
    auto *tallennus = new SarjaAjastusTallennusIkkuna(w);
    tallennus->open();
    auto *nimi = tallennus->findChild<QLineEdit *>(u"TextField1"_s);
    nimi->setFocus();
    QTest::keyClicks(nimi, u"Aamu"_s);
    QTest::keyClick(nimi, Qt::Key_Return);
    ASSERT_EQ(sarjaajastintietokanta::sarjat(app).size(), 1);
    EXPECT_EQ(w->windowTitle(), u"Sarja-ajastin: Aamu"_s);

    SarjaAjastinIkkuna *toinen = ikkuna();
    auto *avaus = new SarjaAjastuAvausIkkuna(toinen);
    avaus->open();
    auto *lista = avaus->findChild<QTreeWidget *>(u"Listbox1"_s);
    lista->setCurrentItem(lista->topLevelItem(0));
    lista->setFocus();
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(toinen->sarja(), w->sarja());
}

TEST_F(SarjaAjastin, TheLargeDisplayOpensNearlyAsHighAsTheScreen)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"60"_s), askel(u"30"_s)});
    w->ToolbarAction(u"SAajannaytto"_s);
    AjanEsitysIkkuna *naytto = w->KohdeAjanEsitysIkkuna();
    ASSERT_TRUE(naytto);
    EXPECT_EQ(naytto->content()->size(), QSize(795, 795));
    EXPECT_EQ(naytto->pos(), QPoint(322, 55));
    EXPECT_EQ(naytto->kangas()->geometry(), QRect(0, 0, 795, 795));
    EXPECT_EQ(naytto->kangas()->jarjestysnumero(), 1);
    EXPECT_EQ(naytto->kangas()->MaksimiSekunnitSisa, 60);
    EXPECT_FALSE(naytto->Timer1()->isActive());
    // A second click only brings it forward; closed, it lets go of its window.
    w->ToolbarAction(u"SAajannaytto"_s);
    EXPECT_EQ(w->KohdeAjanEsitysIkkuna(), naytto);
    // File > Close in the display closes the display alone.
    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, naytto));
    EXPECT_EQ(w->KohdeAjanEsitysIkkuna(), nullptr);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(SarjaAjastin, TheContextMenuStartsFromTheStepUnderTheClick)
{
    QList<Askel> pitka;
    for (int i = 1; i <= 20; ++i) {
        pitka.append(askel(u"10"_s, QString::number(i)));
    }
    SarjaAjastinIkkuna *w = ikkuna(pitka);
    // As many rows as fit the screen with its bars and 50 to spare; the rest scroll.
    const int korkeus = w->content()->height();
    EXPECT_EQ(korkeus % 50, 0);
    EXPECT_GE(korkeus, 600);
    EXPECT_LT(w->frameGeometry().bottom(), 900);
    EXPECT_EQ(w->ScrollBarPysty()->maximum(), 1000 - korkeus);
    w->ScrollBarPysty()->setValue(100);
    w->IkkunaLista()[0]->naytto()->Tyhjenna = false;
    const QStringList kohdat = w->kontekstivalikko(30);
    ASSERT_EQ(kohdat.size(), 2);
    w->kontekstivalinta(kohdat.last());
    EXPECT_EQ(puhutut, QStringList {u"3"_s});
    EXPECT_EQ(w->SeuraavaAika(), 3);
    EXPECT_EQ(kuvateksti(w, u"SAaloita"_s), u"Lopeta"_s);
    // The steps above were not cleared for the run.
    EXPECT_FALSE(w->IkkunaLista()[0]->naytto()->Tyhjenna);
    // A display opened now counts the two steps above as passed.
    w->ToolbarAction(u"SAaloita"_s);
    w->ToolbarAction(u"SAajannaytto"_s);
    w->ScrollBarPysty()->setValue(100);
    w->kontekstivalinta(w->kontekstivalikko(30).last());
    kulu(w, 5);
    EXPECT_EQ(w->KohdeAjanEsitysIkkuna()->kangas()->KuluvatSekunnit, 25);
    EXPECT_EQ(w->KohdeAjanEsitysIkkuna()->kangas()->KuluvatSekunnitSisa, 5);
}

TEST_F(SarjaAjastin, ADroppedExportFileReplacesTheSteps)
{
    const QString tiedosto = QDir(testing_support::home()).filePath(u"Aamu.saeto"_s);
    ASSERT_TRUE(platform::textfile::writeBytes(
        tiedosto, sarjaajastus::vientiTiedosto(u"Sarja-ajastin: Aamu"_s, {askel(u"90"_s, {}, true, 5), askel(u"30"_s, u"Venyttely"_s)})));
    SarjaAjastinIkkuna *w = ikkuna({askel(u"1"_s), askel(u"2"_s), askel(u"3"_s)});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(tiedosto)});
    QDragEnterEvent sisaan(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &sisaan);
    EXPECT_TRUE(sisaan.isAccepted());
    QDropEvent pudotus(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &pudotus);
    EXPECT_EQ(pituudet(w), QStringList({u"90"_s, u"30"_s}));
    EXPECT_EQ(w->windowTitle(), u"Sarja-ajastin: Aamu"_s);
    // Other files are not taken.
    QMimeData muu;
    muu.setUrls({QUrl::fromLocalFile(QDir(testing_support::home()).filePath(u"kuva.png"_s))});
    QDragEnterEvent toinen(QPoint(10, 10), Qt::CopyAction, &muu, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &toinen);
    EXPECT_FALSE(toinen.isAccepted());
}

TEST_F(SarjaAjastin, AnExportIsNamedAsTheImportTakesItAndComesBackByADrop)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"90"_s, {}, true, 5), askel(u"30"_s, u"Venyttely"_s)});
    w->asetaTallennettu(0, u"Aamu"_s);
    platform::dialogs::FileDialog kysytty;
    platform::dialogs::setFileDialogHandler([&](const platform::dialogs::FileDialog &d) {
        kysytty = d;
        return valittuTiedosto;
    });
    const QDir koti(testing_support::home());
    valittuTiedosto = koti.filePath(u"Aamu"_s);
    w->ExportAjastusSarja();
    EXPECT_EQ(kysytty.filter, u"Orvelian ajastussarja (*.saeto)"_s);
    EXPECT_FALSE(QFileInfo::exists(valittuTiedosto));
    const QString vienti = koti.filePath(u"Aamu.saeto"_s);
    ASSERT_TRUE(QFileInfo::exists(vienti)) << "the name the user typed, with the export's extension";
    valittuTiedosto = koti.filePath(u"Ilta.SAETO"_s);
    w->ExportAjastusSarja();
    EXPECT_TRUE(QFileInfo::exists(valittuTiedosto)) << "an extension already there is not doubled";

    // An export that lost its extension or got another one is known by what it holds.
    ASSERT_TRUE(QFile::copy(vienti, koti.filePath(u"aamusarja"_s)));
    ASSERT_TRUE(QFile::copy(vienti, koti.filePath(u"aamusarja.txt"_s)));
    ASSERT_TRUE(platform::textfile::writeBytes(koti.filePath(u"muistiinpano"_s), "Venyttely 30 s\n"));
    struct Case {
        const char *name;
        QString tiedosto;
        bool otetaan;
    };
    const Case cases[] = {
        {"the export by its extension", vienti, true},
        {"the export without an extension", koti.filePath(u"aamusarja"_s), true},
        {"the export with another extension", koti.filePath(u"aamusarja.txt"_s), true},
        {"another text", koti.filePath(u"muistiinpano"_s), false},
        {"a folder", koti.path(), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SarjaAjastinIkkuna *toinen = ikkuna({askel(u"1"_s)});
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(c.tiedosto)});
        QDragEnterEvent sisaan(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(toinen, &sisaan);
        EXPECT_EQ(sisaan.isAccepted(), c.otetaan);
        if (c.otetaan) {
            QDropEvent pudotus(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(toinen, &pudotus);
            EXPECT_EQ(toinen->sarja(), w->sarja());
            EXPECT_EQ(toinen->windowTitle(), u"Sarja-ajastin: Aamu"_s);
        }
        toinen->close();
    }
    EXPECT_TRUE(viestit.isEmpty());
}

TEST_F(SarjaAjastin, TheMenusNameTheWindowsNewAndTheToolbarSizeToCome)
{
    SarjaAjastinIkkuna *w = ikkuna();
    MenuBar12 &valikot = MenuBar12::shared();
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"ArkistoUusi"_s)->text(), u"Uusi sarja-ajastinikkuna"_s);
    EXPECT_FALSE(valikot.item(u"ShowWeekCalendarTextField"_s)->isVisible());
    const QString koko = w->tv()->sizeMode() == 2 ? u"Normaalikokoinen"_s : u"Pienikokoinen"_s;
    EXPECT_EQ(valikot.item(u"TyokalupalkinnakymaKoko"_s)->text(), koko);
    // The size item switches between small and regular and keeps the display mode.
    w->tv()->setModes(0, 3);
    EXPECT_TRUE(valikot.dispatch(u"TyokalupalkinnakymaKoko"_s, 0, w));
    EXPECT_EQ(w->tv()->sizeMode(), 2);
    EXPECT_EQ(w->tv()->displayMode(), 3);
    valikot.enableMenuItems(w);
    EXPECT_EQ(valikot.item(u"TyokalupalkinnakymaKoko"_s)->text(), u"Normaalikokoinen"_s);
    EXPECT_TRUE(valikot.dispatch(u"TyokalupalkinnakymaVainkuva"_s, 0, w));
    EXPECT_EQ(w->tv()->sizeMode(), 2);
    EXPECT_EQ(w->tv()->displayMode(), 2);
    // New opens another window through the program.
    int uudet = 0;
    QObject::connect(w, &SarjaAjastinIkkuna::uusiIkkunaPyydetty, w, [&] {
        ++uudet;
    });
    EXPECT_TRUE(valikot.dispatch(u"ArkistoUusi"_s, 0, w));
    EXPECT_EQ(uudet, 1);
}

TEST_F(SarjaAjastin, APressOnAStepsBackgroundDragsTheStep)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"1"_s), askel(u"2"_s), askel(u"3"_s)});
    QWidget *kangas = w->findChild<QWidget *>(u"PohjaKangas"_s);
    ASSERT_TRUE(kangas);
    // Between the ring and the fields of the first step: its own background, which takes no press.
    TapahtumaKohde *ensimmainen = w->IkkunaLista().first();
    QTest::mousePress(ensimmainen, Qt::LeftButton, {}, QPoint(52, 25));
    QTest::mouseMove(kangas, QPoint(52, 110));
    QTest::mouseMove(kangas, QPoint(52, 130));
    QTest::mouseRelease(kangas, Qt::LeftButton, {}, QPoint(52, 130));
    EXPECT_EQ(pituudet(w), QStringList({u"2"_s, u"3"_s, u"1"_s}));
}

// A step is copied by dragging it with the desktop's copy key, Ctrl, held; with Alt, which window
// managers take for moving the window, or with no key, it is moved.
TEST_F(SarjaAjastin, ADragWithCtrlCopiesTheStepAndOtherwiseMovesIt)
{
    struct Tapaus {
        const char *nimi;
        Qt::KeyboardModifiers nappaimet;
        QStringList tulos;
    };
    const Tapaus tapaukset[] = {
        {"Ctrl copies", Qt::ControlModifier, {u"1"_s, u"2"_s, u"3"_s, u"1"_s}},
        {"Alt moves", Qt::AltModifier, {u"2"_s, u"3"_s, u"1"_s}},
        {"no key moves", Qt::NoModifier, {u"2"_s, u"3"_s, u"1"_s}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        SarjaAjastinIkkuna *w = ikkuna({askel(u"1"_s), askel(u"2"_s), askel(u"3"_s)});
        w->nappaimet = [&t] {
            return t.nappaimet;
        };
        QWidget *kangas = w->findChild<QWidget *>(u"PohjaKangas"_s);
        ASSERT_TRUE(kangas);
        QTest::mousePress(w->IkkunaLista().first(), Qt::LeftButton, {}, QPoint(52, 25));
        QTest::mouseMove(kangas, QPoint(52, 110));
        QTest::mouseMove(kangas, QPoint(52, 130));
        EXPECT_EQ(w->IkkunaLista()[2]->LisaysMerkkiPaalla, t.nappaimet == Qt::ControlModifier);
        QTest::mouseRelease(kangas, Qt::LeftButton, {}, QPoint(52, 130));
        EXPECT_EQ(pituudet(w), t.tulos);
        w->close();
    }
}

// A start, each next step, a press beside the steps and the removal of the step being edited end
// the edit and leave the focus to no step's field, also once the window is in front again: what
// is typed next goes into no duration.
TEST_F(SarjaAjastin, NoStepFieldKeepsTheFocusAfterAStartAPressOrARemoval)
{
    struct Tapaus {
        const char *nimi;
        int muokattava; // the step whose seconds are being typed
        std::function<void(SarjaAjastinIkkuna *)> tee;
    };
    const Tapaus tapaukset[] = {
        {"start", 1, [](SarjaAjastinIkkuna *w) { w->ToolbarAction(u"SAaloita"_s); }},
        {"the next step starts", 2,
            [this](SarjaAjastinIkkuna *w) {
                w->ToolbarAction(u"SAaloita"_s);
                w->Timer1_Action();
                QWidget *kentta = w->IkkunaLista()[2]->findChild<QLineEdit *>(u"Sekunnit"_s);
                kentta->setFocus();
                ASSERT_TRUE(kentta->hasFocus());
                kulu(w, 2);
                ASSERT_EQ(w->SeuraavaAika(), 2);
            }},
        {"a press beside the steps", 1, [](SarjaAjastinIkkuna *w) { QTest::mousePress(w->content(), Qt::LeftButton, {}, QPoint(670, 5)); }},
        {"the edited step removed", 1,
            [](SarjaAjastinIkkuna *w) { w->IkkunaLista()[1]->findChild<QPushButton *>(u"BBpoista"_s)->click(); }},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        SarjaAjastinIkkuna *w = ikkuna({askel(u"1"_s), askel(u"5"_s), askel(u"7"_s)});
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto *kentta = w->IkkunaLista()[t.muokattava]->findChild<QLineEdit *>(u"Sekunnit"_s);
        kentta->setFocus();
        ASSERT_TRUE(kentta->hasFocus());
        t.tee(w);
        EXPECT_EQ(QApplication::focusWidget(), w);
        ASSERT_TRUE(testing_support::activateAgain(w));
        EXPECT_EQ(QApplication::focusWidget(), w);
        const QStringList ennen = pituudet(w);
        QTest::keyClicks(QApplication::focusWidget(), u"9"_s);
        EXPECT_EQ(pituudet(w), ennen);
        w->close();
    }
}

// The step list is found as a screen reader finds it, down the window's tree, and reads its
// steps as the window holds them: after a series is placed, a step is removed and one is named.
TEST_F(SarjaAjastin, TheStepListReadsTheStepsItShows)
{
    SarjaAjastinIkkuna *w = ikkuna({askel(u"3725"_s, u"Venyttely\nselkä suoraan"_s), askel({}), askel(u"45"_s, u"Lepo"_s)});
    const std::function<QAccessibleInterface *(QAccessibleInterface *)> etsi = [&etsi](QAccessibleInterface *solmu) -> QAccessibleInterface * {
        if (solmu->object() && solmu->object()->objectName() == u"PohjaKangas"_s) {
            return solmu;
        }
        for (int i = 0; i < solmu->childCount(); ++i) {
            if (QAccessibleInterface *loydetty = etsi(solmu->child(i))) {
                return loydetty;
            }
        }
        return nullptr;
    };
    QAccessibleInterface *lista = etsi(QAccessible::queryAccessibleInterface(w));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->role(), QAccessible::StaticText);
    const struct {
        const char *nimi;
        std::function<void()> muuta;
        QString otsikko;
        QString askeleet;
    } tapaukset[] = {
        {"as placed", [] {}, u"Sarja-ajastin"_s, u"1. 1:02:05 Venyttely selkä suoraan\n2.\n3. 45 Lepo"_s},
        {"the empty step removed", [w] { w->poistaAskel(w->IkkunaLista()[1]); }, u"Sarja-ajastin"_s, u"1. 1:02:05 Venyttely selkä suoraan\n2. 45 Lepo"_s},
        {"named", [w] { w->asetaTallennettu(4, u"Aamu"_s); }, u"Sarja-ajastin: Aamu"_s, u"1. 1:02:05 Venyttely selkä suoraan\n2. 45 Lepo"_s},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        t.muuta();
        QCoreApplication::processEvents();
        EXPECT_EQ(lista->text(QAccessible::Name), t.otsikko);
        EXPECT_EQ(lista->text(QAccessible::Description), t.askeleet);
    }
}

namespace
{

// Typed into a field of the step, over a duration field's digits and after the text to speak, as
// after a click there. The field keeps the focus: a duration is taken as the field is left.
void kirjoita(SarjaAjastinIkkuna *w, int askel, const QString &kentta, const QString &teksti)
{
    QWidget *k = w->IkkunaLista().at(askel)->findChild<QWidget *>(kentta);
    ASSERT_NE(k, nullptr) << kentta.toStdString();
    k->setFocus();
    if (auto *rivi = qobject_cast<QLineEdit *>(k)) {
        rivi->selectAll();
    } else if (auto *alue = qobject_cast<QPlainTextEdit *>(k)) {
        alue->moveCursor(QTextCursor::End);
    }
    QTest::keyClicks(k, teksti);
}

// The stored series, each as its name and its steps' lengths and texts.
QStringList tallennetut(App &app)
{
    QStringList tulos;
    for (const sarjaajastintietokanta::Tallennettu &sarja : sarjaajastintietokanta::sarjat(app)) {
        QStringList askeleet;
        for (const Askel &a : sarjaajastintietokanta::avaa(app, sarja).value_or(sarjaajastintietokanta::Avattu {}).askeleet) {
            askeleet << a.pituus + u'/' + a.puhe;
        }
        tulos << sarja.nimi + u": "_s + askeleet.join(u", "_s);
    }
    return tulos;
}

void tyhjennaKanta(App &app)
{
    for (const sarjaajastintietokanta::Tallennettu &sarja : sarjaajastintietokanta::sarjat(app)) {
        ASSERT_TRUE(sarjaajastintietokanta::poista(app, sarja));
    }
}

// Names the series in the save sheet that the close opens, and saves or cancels it.
void sivulla(SarjaAjastinIkkuna *w, const QString &nimi)
{
    QTimer::singleShot(0, w, [w, nimi] {
        auto *sivu = w->findChild<SarjaAjastusTallennusIkkuna *>();
        ASSERT_NE(sivu, nullptr);
        if (nimi.isEmpty()) {
            sivu->findChild<QPushButton *>(u"PBkumoa"_s)->click();
            return;
        }
        sivu->findChild<QLineEdit *>(u"TextField1"_s)->setText(nimi);
        sivu->findChild<QPushButton *>(u"PBtallenna"_s)->click();
    });
}

const QString sulkukysymys = u"Ikkunassa on tallentamaton ajastussarja. Haluatko tallentaa sen ennen ikkunan sulkemista? "
                             u"Jos et tallenna, sarjan askeleita ei voi enää palauttaa."_s;

} // namespace

// A series not saved is asked about once at the close: storing names it in the save sheet, whose
// Kumoa keeps the window as going back does, and not storing drops it. A series as it was opened
// or saved asks nothing, nor one whose steps hold no length or text, nor the clear command, which
// drops the series as asked.
TEST_F(SarjaAjastin, ASeriesNotSavedIsAskedAboutAtTheClose)
{
    using platform::dialogs::Button;
    struct Case {
        const char *name;
        QList<Askel> avattu; // placed as an opened series; none for a new window
        std::function<void(SarjaAjastinIkkuna *)> tehdaan;
        Button vastaus;
        QString sivunNimi; // the name typed into the save sheet; empty for its Kumoa
        bool kysytaan;
        bool suljetaan;
        QStringList tallessa;
    };
    const Case cases[] = {
        {"typed, saved under a name", {}, [](SarjaAjastinIkkuna *w) { kirjoita(w, 0, u"Sekunnit"_s, u"90"_s); }, Button::Action, u"Aamu"_s, true, true,
            {u"Aamu: 90/"_s}},
        {"typed, the save sheet cancelled", {}, [](SarjaAjastinIkkuna *w) { kirjoita(w, 0, u"TextArea1"_s, u"Venyttely"_s); }, Button::Action, {}, true,
            false, {}},
        {"typed, not saved", {}, [](SarjaAjastinIkkuna *w) { kirjoita(w, 0, u"minuutit"_s, u"2"_s); }, Button::Alternate, {}, true, true, {}},
        {"typed, going back", {}, [](SarjaAjastinIkkuna *w) { kirjoita(w, 0, u"tunnit"_s, u"1"_s); }, Button::Cancel, {}, true, false, {}},
        {"an opened series changed", {askel(u"60"_s, u"yksi"_s)}, [](SarjaAjastinIkkuna *w) { kirjoita(w, 0, u"TextArea1"_s, u" ja kaksi"_s); },
            Button::Action, u"Ilta"_s, true, true, {u"Ilta: 60/yksi ja kaksi"_s}},
        {"nothing typed", {}, [](SarjaAjastinIkkuna *) {}, Button::Action, {}, false, true, {}},
        {"an end sound alone", {}, [](SarjaAjastinIkkuna *w) { w->IkkunaLista()[0]->findChild<QCheckBox *>(u"CheckBoxLopetusAani"_s)->click(); },
            Button::Action, {}, false, true, {}},
        {"an opened series as it was", {askel(u"60"_s, u"yksi"_s)}, [](SarjaAjastinIkkuna *) {}, Button::Action, {}, false, true, {}},
        {"saved since it was typed", {},
            [](SarjaAjastinIkkuna *w) {
                kirjoita(w, 0, u"Sekunnit"_s, u"90"_s);
                auto *tallennus = new SarjaAjastusTallennusIkkuna(w);
                tallennus->findChild<QLineEdit *>(u"TextField1"_s)->setText(u"Aamu"_s);
                tallennus->findChild<QPushButton *>(u"PBtallenna"_s)->click();
            },
            Button::Action, {}, false, true, {u"Aamu: 90/"_s}},
        {"cleared", {},
            [](SarjaAjastinIkkuna *w) {
                kirjoita(w, 0, u"Sekunnit"_s, u"90"_s);
                QObject::connect(w, &SarjaAjastinIkkuna::korvaavaIkkunaPyydetty, w, [](SarjaAjastinIkkuna *vanha) {
                    vanha->close();
                });
                w->ToolbarAction(u"SAtyhjenna"_s);
            },
            Button::Action, {}, false, true, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(tyhjennaKanta(app));
        viestit.clear();
        SarjaAjastinIkkuna *w = ikkuna(c.avattu);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        c.tehdaan(w);
        // A question not expected is answered without the save sheet, which would wait.
        sulkuvastaus = c.kysytaan ? c.vastaus : Button::Alternate;
        if (c.kysytaan && c.vastaus == Button::Action) {
            sivulla(w, c.sivunNimi);
        }
        if (w->isVisible()) {
            EXPECT_EQ(w->close(), c.suljetaan);
        }
        EXPECT_EQ(w->isVisible(), !c.suljetaan);
        EXPECT_EQ(viestit, c.kysytaan ? QStringList {sulkukysymys} : QStringList());
        EXPECT_EQ(tallennetut(app), c.tallessa);
        sulkuvastaus = Button::Alternate;
        delete w;
    }
}

// A series typed into the window, a step added with "+" and its duration still in its field among
// it, is stored at every ending: the close through its question and the save sheet, and where
// nobody can answer without either, once, under a name of the moment told in a notice for the
// next start; the close after asks nothing. A series opened under a name, or saved under one
// through the save sheet, keeps it in its own.
TEST_F(SarjaAjastin, ASeriesIsStoredAtEveryEnding)
{
    enum class Loppu { Sulkupainike, CtrlW, Vastaamatta };
    const std::pair<const char *, Loppu> loput[] = {
        {"the close button", Loppu::Sulkupainike}, {"Ctrl+W", Loppu::CtrlW}, {"nobody answers", Loppu::Vastaamatta}};
    struct Case {
        const char *name;
        QString avattu; // the name of the stored series opened first, of one 5-second step; empty for a new window
        QString vastaamattaNimi;
        QString sarja; // the steps stored
        bool tallennettu = false; // the 5-second step saved under the name through the save sheet, not opened
    };
    const Case cases[] = {
        {"a new series", {}, u"Tallentamaton sarja 30.3.2025 klo 2.58"_s, u"60/Alku, 30/"_s},
        {"an opened series", u"Aamu"_s, u"Aamu, muutettu 30.3.2025 klo 2.58"_s, u"65/Alku, 30/"_s},
        {"a series saved under a name", u"Aamu"_s, u"Aamu, muutettu 30.3.2025 klo 2.58"_s, u"65/Alku, 30/"_s, true},
    };
    for (const Case &c : cases) {
        for (const auto &[nimi, loppu] : loput) {
            SCOPED_TRACE(std::string(c.name) + ", " + nimi);
            ASSERT_NO_FATAL_FAILURE(tyhjennaKanta(app));
            viestit.clear();
            const QPointer<SarjaAjastinIkkuna> w(ikkuna());
            QStringList alussa;
            if (c.tallennettu) {
                w->SijoitaAvattuSarjaAjastusRyhma({askel(u"5"_s)});
                auto *tallennus = new SarjaAjastusTallennusIkkuna(w);
                tallennus->findChild<QLineEdit *>(u"TextField1"_s)->setText(c.avattu);
                tallennus->findChild<QPushButton *>(u"PBtallenna"_s)->click();
                ASSERT_EQ(sarjaajastintietokanta::sarjat(app).size(), 1);
                EXPECT_EQ(w->TallennetunAjastusRyhmanNimi(), c.avattu);
                EXPECT_EQ(w->TallennetunAjastusRyhmanID(), sarjaajastintietokanta::sarjat(app)[0].id);
                alussa << c.avattu + u": 5/"_s;
            } else if (!c.avattu.isEmpty()) {
                ASSERT_TRUE(sarjaajastintietokanta::tallenna(app, c.avattu, {askel(u"5"_s)}));
                const sarjaajastintietokanta::Tallennettu tallennettu = sarjaajastintietokanta::sarjat(app).value(0);
                const auto avattu = sarjaajastintietokanta::avaa(app, tallennettu);
                ASSERT_TRUE(avattu);
                w->asetaTallennettu(avattu->id, avattu->nimi);
                w->SijoitaAvattuSarjaAjastusRyhma(avattu->askeleet);
                alussa << c.avattu + u": 5/"_s;
            }
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            kirjoita(w, 0, u"minuutit"_s, u"1"_s);
            kirjoita(w, 0, u"TextArea1"_s, u"Alku"_s);
            w->IkkunaLista()[0]->findChild<QPushButton *>(u"BBlisaa"_s)->click();
            ASSERT_EQ(w->IkkunaLista().size(), 2);
            kirjoita(w, 1, u"Sekunnit"_s, u"30"_s);
            const QString &sarja = c.sarja;
            QStringList odotetut = alussa;
            switch (loppu) {
            case Loppu::Sulkupainike:
            case Loppu::CtrlW:
                sulkuvastaus = platform::dialogs::Button::Action;
                sivulla(w, u"Ilta"_s);
                if (loppu == Loppu::CtrlW) {
                    EXPECT_TRUE(MenuBar12::shared().dispatch(u"FileSulje"_s, 0, w));
                } else {
                    EXPECT_TRUE(w->close());
                }
                sulkuvastaus = platform::dialogs::Button::Alternate;
                odotetut << u"Ilta: "_s + sarja;
                EXPECT_EQ(viestit, QStringList {sulkukysymys});
                break;
            case Loppu::Vastaamatta:
                testing_support::endUnanswered(w, 2);
                odotetut << c.vastaamattaNimi + u": "_s + sarja;
                EXPECT_EQ(viestit,
                    QStringList {u"Ikkunan ”Sarja-ajastin"_s + (c.avattu.isEmpty() ? QString() : u": "_s + c.avattu) + u"” kenttiin kirjoitettu ajastussarja ”"_s
                        + c.vastaamattaNimi + u"” tallennettiin ohjelman sulkeutuessa. Sen saa takaisin Sarja-ajastimen painikkeella Avaa ajastussarja."_s});
                break;
            }
            EXPECT_FALSE(w->isVisible());
            EXPECT_EQ(tallennetut(app), odotetut);
            delete w.data();
        }
    }
}
