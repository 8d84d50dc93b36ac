/*
 * Builds one canvas of each kind, in a particular state, and reads its name and description
 * through Qt's accessibility interface as a screen reader would. A table row holds a function that
 * makes the widget, the expected name, lines the description must hold and pieces it must not. The
 * loop makes the widget, reads it once before painting and once after, and destroys it before the
 * next row. The expected texts are Finnish and are compared exactly, so a change of wording in a
 * canvas has to be repeated here.
 */
#include "canvases/tavoiteseuranta.h"
#include "canvases/tekstikangas.h"
#include "canvases/valokuvakangas.h"
#include "canvases/varikangas.h"
#include "canvases/vuosikangas.h"
#include "kalenteritestit.h"
#include "state/app.h"
#include "windows/skaalausjarajauskangas.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// Adds nothing to its base and serves to give these tests a suite name of their own.
class LuettavaKangasTesti : public KalenteriTesti
{
};

} // namespace

// Assistive technology finds each painted canvas by a name and reads what it shows, before and
// after it is painted.
TEST_F(LuettavaKangasTesti, EachCanvasKindReadsItsNameAndWhatItShows)
{
    // The functions in the table keep references to this object, the photo path and the text file
    // path. Those must outlive the loop, and each widget is gone by the end of its own round.
    App app;
    QTemporaryDir kansio;
    ASSERT_TRUE(kansio.isValid());
    const QString kuva = kansio.filePath(u"kesa.png"_s);
    QImage punainen(40, 30, QImage::Format_RGB32);
    punainen.fill(Qt::red);
    ASSERT_TRUE(punainen.save(kuva));
    const QString muistio = kansio.filePath(u"muistio.txt"_s);
    {
        // The inner block closes the file, which writes out its contents before a canvas opens it.
        QFile f(muistio);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ei kuva");
    }

    struct Tapaus {
        const char *nimi;
        // The widget is made when its row is run, not when the table is built, so no two canvases
        // exist at the same time and a row starts from a fresh state.
        std::function<std::unique_ptr<QWidget>()> tee;
        QString luettavaNimi;
        // These must match a whole line, while the pieces in eiRivia are searched for anywhere in
        // the text, even inside a longer line.
        QStringList rivit;   // lines the text holds
        QStringList eiRivia; // pieces no line holds
    };
    const Tapaus tapaukset[] = {
        {"the year page: the holidays it paints red off Sundays, not those on Sundays nor ordinary days",
            [&app] {
                // In 2025 Easter Day, 20 April, and Whit Sunday, 8 June, fall on Sundays, so they
                // must be left out. 2 January is an ordinary Thursday; the space before it in the
                // table keeps the search from matching 12 or 22 January.
                auto k = std::make_unique<vuosikangas>(app);
                k->sivu().kysyttyvuosi = 2025;
                return k;
            },
            u"Vuosikalenteri 2025"_s,
            {u"Keskiviikkona, 1. tammikuuta 2025: Uudenvuodenpäivä"_s, u"Maanantaina, 6. tammikuuta 2025: Loppiainen"_s,
                u"Perjantaina, 18. huhtikuuta 2025: Pitkäperjantai"_s, u"Torstaina, 29. toukokuuta 2025: Helatorstai"_s,
                u"Lauantaina, 6. joulukuuta 2025: Itsenäisyyspäivä"_s, u"Torstaina, 25. joulukuuta 2025: Joulupäivä"_s},
            {u"20. huhtikuuta"_s, u"8. kesäkuuta"_s, u" 2. tammikuuta"_s, u"2024"_s}},
        {"the goal sheet: February's weeks roll over into March",
            [&app] {
                auto k = std::make_unique<TavoiteSeuranta>(app);
                // The day chooses the month and is not shown itself. 1 February 2026 is a Sunday
                // and still belongs to week 5, and week 9 runs from 23 February to 1 March, hence
                // five week numbers for a month of 28 days.
                k->asetaPaivays(platform::Date(2026, 2, 10));
                return k;
            },
            u"Helmikuu 2026"_s,
            {u"Tavoiteseuranta"_s, u"Kuukausitavoitteet"_s, u"Viikottaistavoitteet: 5, 6, 7, 8, 9"_s, u"Päivittäistavoitteet: 1–28"_s},
            {}},
        {"the photo area without a photo: the hint",
            [] {
                return std::make_unique<valokuvakangas>();
            },
            u"Raahaa kuva tähän!"_s,
            {u"Jos kuvia on useita – erillisinä tai kansiossa, tehdään joka kuvaa varten uusi kalenteri-ikkuna valitusta kuukaudesta eteenpäin."_s},
            {}},
        {"the photo area with a photo: its file",
            [&kuva] {
                auto k = std::make_unique<valokuvakangas>();
                k->avaaKuva(kuva);
                return k;
            },
            u"kesa.png"_s,
            {kuva},
            {u"Raahaa"_s}},
        {"the photo area with a file that is no picture: the notice",
            [&kuva, &muistio] {
                auto k = std::make_unique<valokuvakangas>();
                k->avaaKuva(kuva);
                // A good photo is opened first, so the row also checks that a failed opening
                // replaces the earlier name and does not leave the old photo described.
                k->avaaKuva(muistio);
                return k;
            },
            u"muistio.txt"_s,
            {u"muistio.txt-tiedostoa ei voida näyttää kuvana."_s},
            {u"kesa.png"_s}},
        {"a colour swatch: its place in the row and its colour",
            [] {
                // The constructor counts from 0 and the name from 1, so index 1 reads as "Väri 2".
                auto k = std::make_unique<varikangas>(1);
                // The colour is supplied by a function, not stored as a value, so it has to be set
                // before the description is read.
                k->vari = [] {
                    return QColor(12, 34, 56);
                };
                return k;
            },
            u"Väri 2"_s,
            {u"12,34,56"_s},
            {}},
        {"the spread's empty sheet: the drop hint",
            [&app] {
                return std::make_unique<SkaalausJaRajausKangas>(app);
            },
            u"Takasivu, Etusivu"_s,
            {u"Raahaa ja pudota kuva"_s},
            {u"Etusivu:"_s, u"Takasivu:"_s}},
        {"the spread's sheet: pictures by their size on the sheet and boxes by their text, each on its page",
            [&app] {
                auto k = std::make_unique<SkaalausJaRajausKangas>(app);
                QImage kuva(400, 300, QImage::Format_RGB32);
                kuva.fill(Qt::blue);
                const Kuva etu = k->arkki().lisaaKuva(kuva, u"A"_s);
                // 400 × 300 at scale 0.5 reads as 200 × 150. The second picture has no scale set
                // here and takes the same 0.5 from the picture before it, which is why both lines
                // give one size.
                etu->Skaalausmaara = 0.5;
                etu->AloituskulmaKankaassaX = 500;
                // Starting at 419 puts this picture on the back page, one unit short of the 420
                // where the front page begins; the first one, at 500, is on the front.
                k->arkki().lisaaKuva(kuva, u"B"_s)->AloituskulmaKankaassaX = 419;
                k->arkki().lisaaLaatikko();
                // The line break in the text must be read as a space, since a real one would split
                // the page's line in two and the whole-line match would fail.
                k->arkki().Tekstilaatikot.last().Teksti = u"Hyvää\njoulua"_s;
                return k;
            },
            u"Takasivu, Etusivu"_s,
            {u"Takasivu: kuva 200 × 150, Hyvää joulua"_s, u"Etusivu: kuva 200 × 150"_s},
            {u"Raahaa"_s}},
        {"the info banner: its line",
            [] {
                auto k = std::make_unique<tekstikangas>();
                k->Text(u"Tänään on Runebergin päivä"_s);
                return k;
            },
            u"Tänään on Runebergin päivä"_s,
            {},
            {}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::unique_ptr<QWidget> kangas = t.tee();
        kangas->resize(600, 400);
        // The first round reads a canvas that has not been painted, so its text may not depend on
        // anything worked out while painting. The second round checks that painting does not
        // change it.
        for (const bool maalattu : {false, true}) {
            if (maalattu) {
                // grab paints the widget into a picture without showing a window.
                kangas->grab();
            }
            // The accessibility system owns this interface, so the test must not delete it.
            QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kangas.get());
            ASSERT_TRUE(liittyma);
            EXPECT_EQ(liittyma->role(), QAccessible::StaticText);
            EXPECT_EQ(liittyma->text(QAccessible::Name), t.luettavaNimi);
            const QString kuvaus = liittyma->text(QAccessible::Description);
            const QStringList rivit = kuvaus.split(u'\n');
            for (const QString &r : t.rivit) {
                EXPECT_TRUE(rivit.contains(r)) << r.toStdString() << " not in:\n" << kuvaus.toStdString();
            }
            for (const QString &pala : t.eiRivia) {
                EXPECT_FALSE(kuvaus.contains(pala)) << pala.toStdString() << " in:\n" << kuvaus.toStdString();
            }
        }
    }
}
