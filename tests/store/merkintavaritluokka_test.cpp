#include "store/merkintavaritluokka.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

#include <QColor>

TEST(MerkintaVaritLuokka, AsetaVariJaNimiSetsBoth)
{
    merkintaVaritLuokka m;
    EXPECT_FALSE(m.AnnaVari().isValid());
    EXPECT_TRUE(m.AnnaVarinNimi().isEmpty());

    m.AsetaVariJaNimi(QColor(255, 10, 10), u"Tärkeä"_s);
    EXPECT_EQ(m.AnnaVari().value<QColor>(), QColor(255, 10, 10));
    EXPECT_EQ(m.AnnaVarinNimi(), u"Tärkeä"_s);

    m.AsetaNimi(u"Työ"_s);
    m.AsetaVari(QStringLiteral("&h00FF00"));
    EXPECT_EQ(m.AnnaVarinNimi(), u"Työ"_s);
    EXPECT_EQ(m.AnnaVari().toString(), QStringLiteral("&h00FF00"));
}
