#include "tools/ajanesitys.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

TEST(AjanEsitys, TimeTextsAndRingAngles)
{
    struct Rivi {
        const char *nimi;
        qint64 sekunnit;
        QString teksti;
    };
    const Rivi rivit[] = {
        {"zero", 0, u"0"_s},
        {"second", 1, u"1"_s},
        {"justUnderAMinute", 59, u"59"_s},
        {"minute", 60, u"1:00"_s},
        {"minuteAndSecond", 61, u"1:01"_s},
        {"justUnderAnHour", 3599, u"59:59"_s},
        {"hour", 3600, u"1:00:00"_s},
        {"hourMinutesSeconds", 3725, u"1:02:05"_s},
        {"tenHours", 36000, u"10:00:00"_s},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        EXPECT_EQ(ajanesitys::aikaTeksti(r.sekunnit), r.teksti);
    }
    EXPECT_EQ(ajanesitys::kulma(0, 3600), -1);
    EXPECT_EQ(ajanesitys::kulma(5, 0), -1);
    EXPECT_EQ(ajanesitys::kulma(-3, 60), -1);
    EXPECT_DOUBLE_EQ(ajanesitys::kulma(30, 60), 3.1415926535);
    EXPECT_GT(ajanesitys::kulma(90, 60), 2 * 3.14159);
}

TEST(AjanEsitys, TheWindowGrowsWithItsStepsWhileTheScreenHasRoom)
{
    // A free height of 700: twelve steps make 600 (600 + 50 < 700), the thirteenth keeps 600.
    int korkeus = 0;
    for (int askelia = 1; askelia <= 14; ++askelia) {
        korkeus = ajanesitys::ikkunanKorkeus(askelia, korkeus, 700);
        EXPECT_EQ(korkeus, std::min(askelia, 12) * 50) << askelia;
    }
    // A window 450 high keeps row 9 in view without scrolling and scrolls by 50 for row 10.
    EXPECT_EQ(ajanesitys::rullausTyokalulle(9, 450), 0);
    EXPECT_EQ(ajanesitys::rullausTyokalulle(10, 450), 50);
    EXPECT_EQ(ajanesitys::rullausTyokalulle(0, 450), 0);
    EXPECT_EQ(ajanesitys::rullausTyokalulle(13, 475), 175);
}

// The room of the list is the screen's below the list's own top, the window's place, title, menu
// bar and toolbar above it: on 1366 × 768 a window 100 below the top grew with the free height
// alone until twelve steps ended it below the screen, the last step's + out of reach.
TEST(AjanEsitys, TheStepListEndsOnTheScreenBelowTheWindowsTopAndItsBars)
{
    struct Rivi {
        const char *nimi;
        QRect alue;
        int listanYla, alareuna, askelia, nykyinen, odotettu;
    };
    const QRect pieni(0, 0, 1366, 768);
    // On the small screen the list starts 199 down (100 + title 24 + bars 75), with 567 below it.
    const Rivi rivit[] = {
        {"small screen: the tenth step grows the list", pieni, 199, 2, 10, 450, 500},
        {"small screen: the eleventh keeps it", pieni, 199, 2, 11, 500, 500},
        {"small screen: the twentieth too", pieni, 199, 2, 20, 500, 500},
        {"below a top panel", QRect(0, 27, 1366, 741), 226, 2, 10, 450, 450},
        {"a high screen", QRect(0, 0, 1920, 1200), 199, 2, 18, 850, 900},
        {"a free height of 700 from the list's top", QRect(0, 0, 1366, 700), 0, 0, 12, 550, 600},
        {"a window grown before its bars took their room is cut back", pieni, 199, 2, 12, 600, 500},
        {"a removal in a window moved low shrinks it to what fits", pieni, 600, 2, 11, 500, 100},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const int tila = ajanesitys::listanTila(r.alue, r.listanYla, r.alareuna);
        const int korkeus = ajanesitys::ikkunanKorkeus(r.askelia, r.nykyinen, tila);
        EXPECT_EQ(korkeus, r.odotettu);
        EXPECT_LE(r.listanYla + korkeus + r.alareuna, r.alue.bottom() + 1);
    }
    // Where not even one row fits, the list keeps one.
    EXPECT_EQ(ajanesitys::ikkunanKorkeus(3, 150, ajanesitys::listanTila(pieni, 740, 2)), 50);
}

TEST(AjanEsitys, ADropLandsBelowTheTargetGoingDownAndAboveItGoingUp)
{
    struct Rivi {
        const char *nimi;
        int alasY, siirtoY;
        QString tulos; // A B C D E after the move
    };
    // Presses and last movements in the middle of a row.
    const auto y = [](int rivi) {
        return rivi * 50 + 25;
    };
    const Rivi rivit[] = {
        {"bDownOntoD", y(1), y(3), u"ACDBE"_s},
        {"dUpOntoB", y(3), y(1), u"ADBCE"_s},
        {"cUpOntoA", y(2), y(0), u"CABDE"_s},
        {"aDownOntoE", y(0), y(4), u"BCDEA"_s},
        {"withinItsOwnRow", y(2), y(2) + 10, u"ABCDE"_s},
    };
    for (const Rivi &r : rivit) {
        SCOPED_TRACE(r.nimi);
        const std::optional<ajanesitys::Pudotus> p = ajanesitys::pudotus(r.alasY, r.siirtoY, 5);
        ASSERT_TRUE(p);
        QString lista = u"ABCDE"_s;
        lista.insert(p->kohta, lista[p->lahde]);
        lista.remove(p->poistettava, 1);
        EXPECT_EQ(lista, r.tulos);
    }
    // Out of the list: above its top going up, below its last row going down.
    EXPECT_FALSE(ajanesitys::pudotus(y(1), -60, 5));
    EXPECT_FALSE(ajanesitys::pudotus(y(1), y(5), 5));
}

TEST(AjanEsitys, TheLargeDisplayOpensSquareOnTheMainScreen)
{
    EXPECT_EQ(ajanesitys::naytonAlku(QRect(0, 25, 1440, 875)), QRect(322, 55, 795, 795));
    // The area's left offset is not added.
    EXPECT_EQ(ajanesitys::naytonAlku(QRect(1920, 0, 1001, 480)).left(), 300);
    EXPECT_EQ(ajanesitys::naytonKangas(QSize(795, 795)), QRect(0, 0, 795, 795));
    EXPECT_EQ(ajanesitys::naytonKangas(QSize(600, 300)), QRect(150, 0, 300, 300));
    EXPECT_EQ(ajanesitys::naytonKangas(QSize(300, 600)), QRect(-150, 0, 600, 600));
}
