#include "platform/columnshares.h"

#include "common/printers.h"
#include "platform/columnwidths.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace
{

constexpr QStringView teksti = u"20,3*,2*,0,2*";

struct Lista {
    QTreeWidget puu;
    Lista()
    {
        puu.setColumnCount(5);
        puu.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        puu.resize(400, 200);
        puu.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&puu));
    }
    QList<int> leveydet() const
    {
        QList<int> tulos;
        for (int s = 0; s < puu.columnCount(); ++s) {
            tulos << (puu.isColumnHidden(s) ? 0 : puu.columnWidth(s));
        }
        return tulos;
    }
    int sisaleveys() const
    {
        return puu.viewport()->width();
    }
};

} // namespace

// The shares are shares of what the fixed columns leave at every width the list takes, narrower
// and wider alike, and the columns fill it.
TEST(ColumnShares, TheSharesFollowTheListsWidth)
{
    Lista l;
    new platform::ColumnShares(&l.puu, teksti.toString());
    struct Tapaus {
        const char *nimi;
        int leveys;
    };
    const Tapaus tapaukset[] = {{"as opened", 400}, {"wider", 900}, {"narrower", 250}, {"back", 400}};
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        l.puu.resize(t.leveys, 200);
        QCoreApplication::processEvents();
        EXPECT_EQ(l.leveydet(), platform::columnWidths(teksti, 5, l.sisaleveys()));
        EXPECT_TRUE(l.puu.isColumnHidden(3));
        EXPECT_EQ(l.puu.horizontalScrollBar()->maximum(), 0) << "every column within the list";
    }
}

// A column the user resized keeps its pixels at every width; the shared ones share the rest,
// and with nothing left they keep a width the user can reach them by.
TEST(ColumnShares, AColumnTheUserResizedKeepsItsWidth)
{
    Lista l;
    auto *osuudet = new platform::ColumnShares(&l.puu, teksti.toString());
    l.puu.header()->resizeSection(1, 150);
    EXPECT_EQ(osuudet->userWidths(), (QHash<int, int> {{1, 150}}));
    for (const int leveys : {400, 800}) {
        SCOPED_TRACE(leveys);
        l.puu.resize(leveys, 200);
        QCoreApplication::processEvents();
        const QList<int> odotettu = platform::columnWidths(u"20,150,2*,0,2*", 5, l.sisaleveys());
        EXPECT_EQ(l.leveydet(), odotettu);
    }
    l.puu.header()->resizeSection(1, 3000);
    QCoreApplication::processEvents();
    EXPECT_EQ(l.puu.columnWidth(1), 3000);
    for (const int s : {2, 4}) {
        EXPECT_GT(l.puu.columnWidth(s), 0) << s;
        EXPECT_FALSE(l.puu.isColumnHidden(s)) << s;
    }
    EXPECT_GT(l.puu.horizontalScrollBar()->maximum(), 0) << "the user's column scrolls";

    // A text that hides the user's column hides it, and one that shows it again gives it back
    // the user's pixels.
    osuudet->setText(u"20,0,2*,0,2*"_s);
    EXPECT_TRUE(l.puu.isColumnHidden(1));
    osuudet->setText(teksti.toString());
    EXPECT_FALSE(l.puu.isColumnHidden(1));
    EXPECT_EQ(l.puu.columnWidth(1), 3000);
}

// A width function of the list's own, and a change of what it depends on applied at once.
TEST(ColumnShares, AWidthFunctionIsAskedAgainWhenApplied)
{
    Lista l;
    QString nyt = u"*,*,0,0,0"_s;
    auto *osuudet = new platform::ColumnShares(&l.puu, [&nyt, &l](int leveys) {
        return platform::columnWidths(nyt, l.puu.columnCount(), leveys);
    });
    EXPECT_EQ(l.leveydet(), platform::columnWidths(nyt, 5, l.sisaleveys()));
    nyt = u"0,*,*,*,0"_s;
    osuudet->apply();
    EXPECT_TRUE(l.puu.isColumnHidden(0));
    EXPECT_FALSE(l.puu.isColumnHidden(3));
    EXPECT_EQ(l.leveydet(), platform::columnWidths(nyt, 5, l.sisaleveys()));
}

// Least widths raise their columns wherever the list holds them all, the room coming from the
// other columns given one in proportion to what each has above its least; the fixed column and
// the user's keep their pixels. A list too narrow for all of them keeps the shares alone.
TEST(ColumnShares, LeastWidthsRaiseTheirColumnsWhereTheListHoldsThemAll)
{
    Lista l;
    auto *osuudet = new platform::ColumnShares(&l.puu, teksti.toString());
    const QList<int> vahimmat {0, 100, 200, 0, 60};
    osuudet->setLeastWidths(vahimmat);
    const QList<int> osuuksin = platform::columnWidths(teksti, 5, l.sisaleveys());
    ASSERT_LT(osuuksin[2], 200);
    EXPECT_EQ(l.leveydet(), platform::withLeastWidths(osuuksin, vahimmat, {1, 2, 4}));
    EXPECT_EQ(l.puu.columnWidth(0), 20);
    EXPECT_EQ(l.puu.columnWidth(2), 200);
    EXPECT_GE(l.puu.columnWidth(4), 60);
    QCoreApplication::processEvents();
    EXPECT_EQ(l.puu.horizontalScrollBar()->maximum(), 0) << "every column within the list";

    // With the user's 90 pixels the list no longer holds every least: the shares alone.
    l.puu.header()->resizeSection(4, 90);
    QCoreApplication::processEvents();
    EXPECT_EQ(l.leveydet(), platform::columnWidths(u"20,3*,2*,0,90", 5, l.sisaleveys()));

    // Wider, the least widths hold again; the user's column keeps its pixels and gives none.
    l.puu.resize(600, 200);
    QCoreApplication::processEvents();
    const QList<int> odotettu = platform::withLeastWidths(platform::columnWidths(u"20,3*,2*,0,90", 5, l.sisaleveys()), {0, 100, 200, 0, 0}, {1, 2});
    EXPECT_EQ(l.leveydet(), odotettu);
    EXPECT_EQ(l.puu.columnWidth(2), 200);
    EXPECT_EQ(l.puu.columnWidth(4), 90);
}

// The least widths that show the headings whole: none for a column without a heading text.
TEST(ColumnShares, HeadingWidthsAreThoseOfTheHeadingsTexts)
{
    Lista l;
    l.puu.setHeaderLabels({u"√"_s, u"Päivittäistapahtuma"_s, QString(), u" "_s, u"Päivä"_s});
    const QList<int> leveydet = platform::ColumnShares::headingWidths(&l.puu);
    ASSERT_EQ(leveydet.size(), 5);
    EXPECT_EQ(leveydet[1], l.puu.header()->sectionSizeHint(1));
    EXPECT_GT(leveydet[1], QFontMetrics(l.puu.header()->font()).horizontalAdvance(u"Päivittäistapahtuma"_s));
    EXPECT_EQ(leveydet[2], 0);
    EXPECT_EQ(leveydet[3], 0);
    EXPECT_GT(leveydet[1], leveydet[4]);
    EXPECT_GT(leveydet[0], 0);
}
