/*
 * Drives the timer window and its canvases by hand: the tests set the counters, call the timer
 * handlers directly and move a test clock, then compare the texts that painting produces. Those
 * texts come from recorded drawing calls, so no pixels are compared. Colour choices are followed
 * from the canvas through the shared App to the window background, and the last test reads the
 * canvases as assistive technology does.
 */
#include "tools/ajanesitysikkuna.h"

#include "canvases/tallentavaalusta.h"
#include "common/testclock.h"
#include "state/app.h"
#include "tools/ajanesityscanvasluokka.h"
#include "tools/ajankaksoisesityscanvasluokka.h"
#include "tools/isonumerovarit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Paints the canvas on a recording surface and returns the strings in drawing order, so an
// expected list must name the outer ring first, then the inner ring, then the step number.
QStringList tekstit(const AjanKaksoisEsitysCanvasLuokka &kangas)
{
    // Only gives the painter a device; the result comes from g.piirrot and the pixels are never
    // read.
    QImage kuva(400, 400, QImage::Format_ARGB32);
    QPainter painter(&kuva);
    TallentavaAlusta g(painter);
    kangas.piirra(g, 400, 400);
    QStringList tulos;
    for (const Piirto &p : g.piirrot) {
        if (p.laji == Piirto::Teksti) {
            tulos << p.teksti;
        }
    }
    return tulos;
}

} // namespace

TEST(AjanEsitysIkkunaTest, RingsCountFromTheSteadyClockAndTheDoneScreenCountsOn)
{
    TestClock kello(at(2025, 10, 26, 3, 59));
    App app;
    auto *naytto = new AjanEsitysIkkuna(app);
    AjanKaksoisEsitysCanvasLuokka *k = naytto->kangas();
    k->MaksimiSekunnit = 90;
    k->MaksimiSekunnitSisa = 60;
    k->AjastusTapahtumienKokonaisMaara = 2;
    k->Jarjestysnumero(1);
    // Both rings start from the same reading, so 30 seconds later the outer one shows 90 - 30 = 60
    // as 1:00 and the inner one 60 - 30 as 30.
    naytto->Aloitusaika = naytto->AloitusaikaKoko = platform::clock::elapsedMs();
    EXPECT_TRUE(tekstit(*k).isEmpty()) << "nothing runs yet";
    // The clocks go back an hour at the end of daylight saving time; the rings do not.
    kello.addSecs(30);
    kello.set(at(2025, 10, 26, 3, 0));
    naytto->Timer1_Action();
    naytto->Timer2_Action();
    EXPECT_EQ(tekstit(*k), QStringList({u"1:00"_s, u"30"_s, u"1/2"_s}));
    kello.addSecs(30);
    // Started by hand because the handlers are called directly; the check below then proves that
    // Timer2_Action itself stops the timer once the inner ring has run its 60 seconds.
    naytto->Timer2()->start();
    naytto->Timer2_Action();
    EXPECT_EQ(k->KuluvatSekunnitSisa, 0);
    EXPECT_FALSE(naytto->Timer2()->isActive());

    k->OnkoPiirretty(true);
    EXPECT_TRUE(naytto->Timer3()->isActive());
    EXPECT_EQ(tekstit(*k), QStringList({u"Valmis"_s, u"0"_s}));
    // The done screen counts up from the moment OnkoPiirretty was set, so 75 seconds read 1:15;
    // clearing it stops Timer3 and zeroes the count.
    kello.addSecs(75);
    naytto->Timer3_Action();
    EXPECT_EQ(tekstit(*k), QStringList({u"Valmis"_s, u"1:15"_s}));
    k->OnkoPiirretty(false);
    EXPECT_FALSE(naytto->Timer3()->isActive());
    EXPECT_EQ(k->ValmisSekunnit, 0);
    naytto->close();
}

TEST(AjanEsitysIkkunaTest, ColourSchemesAreStoredForTheBigNumbers)
{
    App app;
    auto *naytto = new AjanEsitysIkkuna(app);
    AjanKaksoisEsitysCanvasLuokka *k = naytto->kangas();
    EXPECT_EQ(k->taustavari, QColor(0xC7, 0xC4, 0xBD));
    const std::unique_ptr<QMenu> valikko(IsoNumeroVarit::valikko(k));
    QStringList kohdat;
    for (const QAction *kohta : valikko->actions()) {
        if (!kohta->isSeparator()) {
            kohdat << kohta->text();
        }
    }
    ASSERT_EQ(kohdat.size(), 12);
    EXPECT_EQ(kohdat.first(), u"Vastavärit"_s);
    k->valitseVarit(u"Puna-kelta"_s);
    EXPECT_EQ(app.isoNumeroKangasTekstiVari, QColor(0xA3, 0x00, 0x01));
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0xFF, 0xDE, 0x03));
    EXPECT_EQ(naytto->contentBackground(), QColor(0xFF, 0xDE, 0x03));
    EXPECT_EQ(naytto->menuBar()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
    // Here the inverse is written to App as well, so choosing it twice brings the stored pair
    // back. The window tested in isotnumerotikkunaaikaseurannalle_test.cpp inverts only its own
    // display and leaves the stored colours alone.
    k->valitseVarit(u"Vastavärit"_s);
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0xA3, 0x00, 0x01));
    k->valitseVarit(u"Vastavärit"_s);
    EXPECT_EQ(app.isoNumeroKangasTaustaVari, QColor(0xFF, 0xDE, 0x03));
    EXPECT_EQ(app.isoNumeroKangasTekstiVari, QColor(0xA3, 0x00, 0x01));
    naytto->close();
}

// Assistive technology reads a step's ring and the large display by what they paint: nothing or
// the number while idle, the time to go while counting, "Valmis" once done.
TEST(AjanEsitysIkkunaTest, TheRingsReadWhatTheyShow)
{
    App app;
    const struct {
        const char *nimi;
        // A factory, so each widget is built only when its row is run; the rows for the display
        // hold app by reference, so it has to outlive the table.
        std::function<std::unique_ptr<QWidget>()> tee;
        QString luettavaNimi;
        QString kuvaus;
    } tapaukset[] = {
        {"an idle step", [] {
             auto k = std::make_unique<AjanEsitysCanvasLuokka>();
             k->Jarjestysnumero = 2;
             return k;
         },
            u"Sarja-ajastin 2"_s, QString()},
        {"a counting step", [] {
             auto k = std::make_unique<AjanEsitysCanvasLuokka>();
             k->Jarjestysnumero = 1;
             k->Piirretaanko = true;
             k->MaksimiSekunnit = 90;
             k->KuluvatSekunnit = 15;
             return k;
         },
            u"Sarja-ajastin 1"_s, u"1:15"_s},
        {"a step that ended", [] {
             auto k = std::make_unique<AjanEsitysCanvasLuokka>();
             k->Jarjestysnumero = 3;
             k->OnkoPiirretty = true;
             return k;
         },
            u"Sarja-ajastin 3"_s, u"Valmis"_s},
        {"the display counting the second of three steps", [&app] {
             auto k = std::make_unique<AjanKaksoisEsitysCanvasLuokka>(app);
             // 3700 - 100 = 3600 seconds read 1:00:00, 60 - 20 reads 40 and step 2 of 3 reads 2/3,
             // joined by line breaks in the order they are painted.
             k->MaksimiSekunnit = 3700;
             k->KuluvatSekunnit = 100;
             k->MaksimiSekunnitSisa = 60;
             k->KuluvatSekunnitSisa = 20;
             k->AjastusTapahtumienKokonaisMaara = 3;
             k->Jarjestysnumero(2);
             return k;
         },
            u"Ajan kulku"_s, u"1:00:00\n40\n2/3"_s},
        {"the display before a series", [&app] { return std::make_unique<AjanKaksoisEsitysCanvasLuokka>(app); }, u"Ajan kulku"_s, QString()},
    };
    for (const auto &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::unique_ptr<QWidget> kangas = t.tee();
        kangas->resize(120, 120);
        // Asked both before and after a paint, since the description must not depend on the widget
        // having been drawn.
        for (const bool maalattu : {false, true}) {
            if (maalattu) {
                kangas->grab();
            }
            QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kangas.get());
            ASSERT_TRUE(liittyma);
            EXPECT_EQ(liittyma->text(QAccessible::Name), t.luettavaNimi);
            EXPECT_EQ(liittyma->text(QAccessible::Description), t.kuvaus);
        }
    }
}
