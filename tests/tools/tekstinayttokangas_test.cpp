#include "tools/tekstinayttokangas.h"

#include "state/app.h"
#include "tools/numeronaytot.h"
#include "tools/sekuntikello.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{

// The lowest row of the canvas that holds a pixel of the text colour, -1 for none.
int alinMusteRivi(const QImage &kuva, const QColor &teksti)
{
    for (int y = kuva.height() - 1; y >= 0; --y) {
        for (int x = 0; x < kuva.width(); ++x) {
            if (QColor(kuva.pixel(x, y)) == teksti) {
                return y;
            }
        }
    }
    return -1;
}

struct Tapaus {
    const char *nimi;
    QSize koko;
    qint64 tekstinKoko;
};

// The text in bold black on white, as a big-number window shows it at that size.
QImage piirretty(App &app, const Tapaus &t, const QString &teksti)
{
    tekstiNayttoKangas kangas(app);
    kangas.resize(t.koko);
    kangas.Bold = true;
    kangas.TextSize = t.tekstinKoko;
    kangas.TextColor = Qt::black;
    kangas.BackColor = Qt::white;
    kangas.Text = teksti;
    return kangas.grab().toImage();
}

} // namespace

// At the sizes the two big-number windows give their text, every glyph ends above the bottom
// edge, the descenders of a comma and of the letters included.
TEST(TekstiNayttoKangas, TheTextsDescendersStayInsideTheCanvas)
{
    const Tapaus tapaukset[] = {
        {"stopwatch as designed", QSize(sekuntikello::isoAlkuleveys - 2, sekuntikello::isoAlkukorkeus - 2), sekuntikello::isoAlkuTekstinkoko},
        {"tracked moment, 0.7 of the height", QSize(1400, 300), 210},
        {"tracked moment as it opens", QSize(1548, 153), 111},
    };
    App app;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const QImage kuva = piirretty(app, t, u"0,9;gjpqy"_s);
        const int alin = alinMusteRivi(kuva, Qt::black);
        ASSERT_GE(alin, 0);
        EXPECT_LT(alin, kuva.height() - 1);
    }
}

// The big digits of a stopwatch's big-number window stand on the baseline at half the canvas's
// height plus half the text's size less one, which the hosts lay their text out by: the flat feet
// of the ones end on the row above it, whatever the font's descent would leave room for.
TEST(TekstiNayttoKangas, TheDigitsStandOnTheBaselineTheHostsLayTheirTextOutBy)
{
    const Tapaus tapaukset[] = {
        {"stopwatch as designed", QSize(sekuntikello::isoAlkuleveys - 2, sekuntikello::isoAlkukorkeus - 2), sekuntikello::isoAlkuTekstinkoko},
        {"a lower window", QSize(400, 110), 80},
        {"a taller one", QSize(1000, 290), 210},
    };
    App app;
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const int perusviiva = int(t.koko.height() / 2.0 + double(t.tekstinKoko) / 2 - 1);
        EXPECT_EQ(alinMusteRivi(piirretty(app, t, u"11:11:11"_s), Qt::black), perusviiva - 1);
    }
}

// Where nothing would be cut, the baseline is the one the hosts lay their text out by.
TEST(TekstiNayttoKangas, TheBaselineRisesOnlyForTheDescent)
{
    EXPECT_EQ(tekstiNayttoKangas::tekstinPaikka(100, 0, QSize(700, 200), 144, 20), QPointF(300, 171));
    EXPECT_EQ(tekstiNayttoKangas::tekstinPaikka(100, 0, QSize(700, 200), 144, 34), QPointF(300, 166));
    EXPECT_EQ(tekstiNayttoKangas::tekstinPaikka(900, -40, QSize(700, 200), 144, 0), QPointF(-40, 171));
}

// Assistive technology reads the big-number and picture-digit displays by what they show, and a
// blank display by nothing.
TEST(TekstiNayttoKangas, AssistiveTechnologyReadsTheDisplaysAsTheyShow)
{
    App app;
    struct Tapaus {
        const char *nimi;
        std::function<std::unique_ptr<QWidget>()> tee;
        QString luettava;
    };
    const Tapaus tapaukset[] = {
        {"the big-number text",
            [&app] {
                auto k = std::make_unique<tekstiNayttoKangas>(app);
                k->Text = u"1.02,5"_s;
                return k;
            },
            u"1.02,5"_s},
        {"six digits", [&app] {
             auto k = std::make_unique<moninumerokangasIso>(app);
             k->asetaNumero(0, 1, 2, 3, 5, 9);
             return k;
         },
            u"01:23:59"_s},
        {"six blank digits", [&app] { return std::make_unique<moninumerokangasIso>(app); }, QString()},
        {"two digits", [&app] {
             auto k = std::make_unique<kaksoisnumerokangasPieni>(app);
             k->asetaNumero(4, 7);
             return k;
         },
            u"47"_s},
        {"two digits, one blank", [&app] {
             auto k = std::make_unique<kaksoisnumerokangasPieni>(app);
             k->asetaNumero(10, 7);
             return k;
         },
            u"7"_s},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        const std::unique_ptr<QWidget> kangas = t.tee();
        QAccessibleInterface *liittyma = QAccessible::queryAccessibleInterface(kangas.get());
        ASSERT_TRUE(liittyma);
        EXPECT_EQ(liittyma->text(QAccessible::Name), t.luettava);
        EXPECT_EQ(liittyma->text(QAccessible::Description), QString());
    }
}
