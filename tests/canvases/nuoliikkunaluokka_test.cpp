/*
 * Tests a speech bubble for calendar events: first how its text is broken into lines, then how it
 * is shown and closed. Tekstiksi prepares the text, kohdeCanvas and pystypaikka place the bubble,
 * and NaytaIkkuna opens it or closes an open one. The host's flag NuoliIkkunaOnAuki is shared with
 * the grid, and the tests check which calls may change it.
 */
#include "canvases/nuoliikkunaluokka.h"

#include "canvases/paivatapahtumaisanta.h"
#include "common/printers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace
{

QString merkit(int maara, QChar merkki = u'x')
{
    return QString(maara, merkki);
}

} // namespace

TEST(NuoliIkkunaLuokka, LaysTheTextOut)
{
    // Spaces at positions 52 (of 56), and at 53 and 104 (of 120), counted from 1.
    const QString rivi56 = merkit(51) + u' ' + merkit(4);
    const QString rivi120 = merkit(52) + u' ' + merkit(50) + u' ' + merkit(16);
    struct Case {
        const char *name;
        QString teksti;
        QString odotettu;
    };
    // A line longer than 55 characters is cut after a space, which stays at the end of its line.
    // In the row of 120 the first cut takes 53 characters and leaves 67, still too long, so the
    // second takes 51 and leaves 16.
    const Case cases[] = {
        {"stored line break", u"Yksi\\nKaksi"_s, u"Yksi\nKaksi"_s},
        {"55 characters stay whole", merkit(55), merkit(55)},
        {"56 characters cut after the space at 52", rivi56, merkit(51) + u" \n"_s + merkit(4)},
        {"120 characters in three", rivi120, merkit(52) + u" \n"_s + merkit(50) + u" \n"_s + merkit(16)},
        {"each line counted by itself", rivi56 + u"\\n"_s + rivi56, merkit(51) + u" \n"_s + merkit(4) + u"\n"_s + merkit(51) + u" \n"_s + merkit(4)},
        {"no space to cut at", merkit(80), merkit(80)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NuoliIkkunaLuokka n;
        n.Tekstiksi(c.teksti);
        EXPECT_EQ(n.ViestiTeksti, c.odotettu);
    }
}

TEST(NuoliIkkunaLuokka, ShowsClosesAndKeepsTheHostsFlag)
{
    QWidget ikkuna;
    ikkuna.resize(500, 400);
    auto *ruudukko = new QWidget(&ikkuna);
    ruudukko->setGeometry(100, 20, 120, 300);
    ikkuna.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ikkuna));
    PaivaTapahtumaIsanta isanta;

    NuoliIkkunaLuokka suljettu;
    suljettu.IsantaIkkuna = &isanta;
    isanta.NuoliIkkunaOnAuki = true;
    suljettu.SuljeIkkuna(); // never shown: not even the flag changes
    EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);

    NuoliIkkunaLuokka n;
    n.IsantaIkkuna = &isanta;
    n.Tekstiksi(u"10:00–11:00 • Palaveri"_s);
    n.kohdeCanvas = ruudukko;
    n.pystypaikka = 150 - 100; // a click at y 100
    n.NaytaIkkuna();
    ASSERT_TRUE(n.pw);
    EXPECT_TRUE(n.pw->isVisible());
    EXPECT_EQ(n.pw->parentWidget(), &ikkuna);
    // The bubble starts at the grid's right edge, 100 + 120 = 220. Its height range must take in
    // window y 120, the grid's top at 20 plus the click at 100.
    EXPECT_EQ(n.pw->x(), 220);
    EXPECT_TRUE(n.pw->geometry().contains(QPoint(225, 120)));

    // Shown again it closes, and the flag is the grid's business.
    n.NaytaIkkuna();
    EXPECT_FALSE(n.pw);
    EXPECT_TRUE(isanta.NuoliIkkunaOnAuki);

    n.NaytaIkkuna();
    ASSERT_TRUE(n.pw);
    n.SuljeIkkuna();
    EXPECT_FALSE(n.pw);
    EXPECT_FALSE(isanta.NuoliIkkunaOnAuki);

    // A press elsewhere in the window hides the bubble; the reference stays until closed.
    n.NaytaIkkuna();
    ASSERT_TRUE(n.pw);
    QTest::mouseClick(&ikkuna, Qt::LeftButton, {}, QPoint(20, 380));
    ASSERT_TRUE(n.pw);
    EXPECT_FALSE(n.pw->isVisible());
    n.SuljeIkkuna();
    EXPECT_FALSE(n.pw);
    // The closed bubbles are deleted later by a posted event, and no event loop runs here, so the
    // deletions are carried out by hand. After that the grid is the window's one remaining child.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ikkuna.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).size() == 1);
}
