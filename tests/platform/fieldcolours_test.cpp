#include "platform/fieldcolours.h"

#include "common/darkpalette.h"
#include "platform/painting.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using platform::painting::readsOn;

namespace
{

constexpr QPalette::ColorGroup ryhmat[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QPalette fusionLight()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    return fusion->standardPalette();
}

QColor halfStrength(QColor c)
{
    c.setAlphaF(c.alphaF() / 2);
    return c;
}

// The pixel of a grabbed field that stands out most from the field's background.
QColor farthestFrom(const QImage &kuva, const QColor &pohja)
{
    QColor kaukaisin = pohja;
    for (int y = 0; y < kuva.height(); ++y) {
        for (int x = 0; x < kuva.width(); ++x) {
            const QColor c = kuva.pixelColor(x, y);
            if (platform::painting::contrast(c, pohja) > platform::painting::contrast(kaukaisin, pohja)) {
                kaukaisin = c;
            }
        }
    }
    return kaukaisin;
}

} // namespace

// Where the palette's hint does not read on its fields, the fields' text at half strength takes
// its place in that colour group; a hint that reads, or one that ours would read no better than,
// stays.
TEST(FieldColours, HintsReadOnTheFieldsOfEveryColourGroup)
{
    QPalette omaVihje = testing_support::breezeDark();
    omaVihje.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    QPalette himmea = testing_support::breezeDark();
    himmea.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(90, 98, 106));
    struct Case {
        const char *name;
        QPalette palette;
        // The hint of each group after: the palette's own, or the text at half strength.
        std::array<bool, 3> derived;
    };
    const Case cases[] = {
        {"Breeze Dark as Qt reads it", testing_support::breezeDark(), {true, true, true}},
        {"Fusion's light palette", fusionLight(), {false, false, false}},
        {"a dark scheme with its own hint", omaVihje, {false, false, false}},
        {"a dim disabled hint that the text at half strength does not beat", himmea, {true, true, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPalette p = c.palette;
        platform::giveReadableHints(p);
        for (std::size_t i = 0; i < std::size(ryhmat); ++i) {
            SCOPED_TRACE(int(ryhmat[i]));
            const QColor odotettu
                = c.derived[i] ? halfStrength(c.palette.color(ryhmat[i], QPalette::Text)) : c.palette.color(ryhmat[i], QPalette::PlaceholderText);
            EXPECT_EQ(p.color(ryhmat[i], QPalette::PlaceholderText), odotettu);
            if (ryhmat[i] != QPalette::Disabled) {
                EXPECT_TRUE(readsOn(p.color(ryhmat[i], QPalette::PlaceholderText), p.color(ryhmat[i], QPalette::Base)));
            }
        }
    }
}

// A field drawn in Breeze Dark shows its hint ("Hae päivä") in ink that reads on it.
TEST(FieldColours, ADarkFieldShowsItsHintReadably)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    QPalette p = testing_support::breezeDark();
    platform::giveReadableHints(p);
    QLineEdit kentta;
    kentta.setStyle(fusion.get());
    kentta.setPalette(p);
    kentta.setFrame(false);
    kentta.setPlaceholderText(u"Hae päivä"_s);
    kentta.resize(146, 22);
    const QImage kuva = kentta.grab().toImage();
    const QColor pohja = p.color(QPalette::Active, QPalette::Base);
    EXPECT_TRUE(readsOn(farthestFrom(kuva, pohja), pohja)) << farthestFrom(kuva, pohja).name().toStdString();
}

// A field of its own colours shows its hint, and a field inside it (a text area's find bar)
// its hint, in ink that reads on its own background, whatever the desktop's hint colour.
TEST(FieldColours, AFieldOfItsOwnColoursHasAHintThatReadsOnThem)
{
    QPalette tumma = testing_support::breezeDark();
    platform::giveReadableHints(tumma);
    struct Case {
        const char *name;
        QPalette application;
        QColor base;
        QColor text;
    };
    const Case cases[] = {
        {"black on white in the light appearance", fusionLight(), Qt::white, Qt::black},
        {"black on white in the dark appearance", tumma, Qt::white, Qt::black},
        {"black on light grey in the dark appearance", tumma, QColor(180, 180, 180), Qt::black},
        {"white on dark grey in the light appearance", fusionLight(), QColor(46, 45, 45), Qt::white},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget ikkuna;
        ikkuna.setPalette(c.application);
        auto *alue = new QTextEdit(&ikkuna);
        auto *sisalla = new QLineEdit(alue);
        platform::setFieldColours(alue, c.base, c.text);
        for (const QWidget *w : {static_cast<const QWidget *>(alue), static_cast<const QWidget *>(sisalla)}) {
            for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
                EXPECT_EQ(w->palette().color(g, QPalette::Base), c.base);
                EXPECT_EQ(w->palette().color(g, QPalette::Text), c.text);
                EXPECT_TRUE(readsOn(w->palette().color(g, QPalette::PlaceholderText), c.base));
            }
        }
    }
}
