#include "platform/fieldcolours.h"

#include "common/appearance.h"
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

// Breeze Dark as Qt 6.4's KDE theme reads it, also in its disabled group, with the light
// appearance's hint colour, black at half strength, in every group.
QPalette breezeDark()
{
    QPalette p = testing_support::darkPalette();
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(49, 54, 59));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(98, 108, 118));
    p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
    return p;
}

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

} // namespace

// Where the palette's hint does not read on its fields, the fields' text at half strength takes
// its place in that colour group; a hint that reads, or one that ours would read no better than,
// stays.
TEST(FieldColours, HintsReadOnTheFieldsOfEveryColourGroup)
{
    QPalette omaVihje = breezeDark();
    omaVihje.setColor(QPalette::PlaceholderText, QColor(161, 169, 177));
    QPalette himmea = breezeDark();
    himmea.setColor(QPalette::Disabled, QPalette::PlaceholderText, QColor(90, 98, 106));
    struct Case {
        const char *name;
        QPalette palette;
        // The hint of each group after: the palette's own, or the text at half strength.
        std::array<bool, 3> derived;
    };
    const Case cases[] = {
        {"Breeze Dark as Qt reads it", breezeDark(), {true, true, true}},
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
    QPalette p = breezeDark();
    platform::giveReadableHints(p);
    QLineEdit kentta;
    kentta.setStyle(fusion.get());
    kentta.setPalette(p);
    kentta.setFrame(false);
    kentta.setPlaceholderText(u"Hae päivä"_s);
    kentta.resize(146, 22);
    const QImage kuva = kentta.grab().toImage();
    EXPECT_GE(testing_support::inkContrast(kuva, kuva.rect()), 3.0);
}

// A field of its own colours shows its hint, and a field inside it (a text area's find bar)
// its hint, in ink that reads on its own background, whatever the desktop's hint colour.
TEST(FieldColours, AFieldOfItsOwnColoursHasAHintThatReadsOnThem)
{
    QPalette tumma = breezeDark();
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
