#include "notes/tilarivi.h"

#include "common/wait.h"
#include "notes/muistioikkuna.h"
#include "platform/painting.h"
#include "platform/window.h"
#include "tilarivinakyy.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

using namespace Qt::StringLiterals;

namespace
{
// The counts at the largest a text of millions of characters gives them.
QStringList suurimmat()
{
    return {u"Merkki: 9999999 / 9999999"_s, u"Rivi: 9999999 / 9999999"_s, u"Valittuna: 9999999"_s, u"Sanoja: 9999999"_s};
}

int leveys(const QFont &fontti, const QString &teksti)
{
    return int(std::ceil(QFontMetricsF(fontti).horizontalAdvance(teksti)));
}

// The words and numbers of a status line, whatever lines and bars stand between them.
QStringList sanat(const QStringList &rivit)
{
    QStringList sanat = rivit.join(u' ').split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
    sanat.removeAll(u"|"_s);
    return sanat;
}
} // namespace

// At every width from a narrow column to more than the whole line: nothing is lost, every line
// fits unless it is one word, and a line that a piece alone fits on takes as many pieces as fit.
TEST(Tilarivi, EveryWidthGetsEveryCountOnLinesThatFit)
{
    for (const QFont &fontti : {QFont(), platform::painting::smallSystemFont()}) {
        for (const QStringList &osat : {suurimmat(), muistioikkuna::tilarivinOsat(12345, 1234, 9999, 0, QString(99999, u'x'))}) {
            int levein = 0;
            for (const QString &osa : osat) {
                levein = std::max(levein, leveys(fontti, osa));
            }
            for (int w = 40; w <= leveys(fontti, osat.join(tilarivinErotin)) + 20; w += 3) {
                SCOPED_TRACE(w);
                const QStringList rivit = Tilarivi::rivit(osat, fontti, w);
                EXPECT_EQ(sanat(rivit), sanat(osat));
                for (const QString &rivi : rivit) {
                    EXPECT_EQ(rivi, rivi.trimmed());
                    EXPECT_FALSE(rivi.startsWith(u'|') || rivi.endsWith(u'|')) << rivi.toStdString();
                    EXPECT_TRUE(leveys(fontti, rivi) <= w || !rivi.contains(u' ')) << rivi.toStdString();
                }
                if (w < levein) {
                    continue;
                }
                // No piece is broken: the lines are the pieces, a line break in a bar's place.
                EXPECT_EQ(rivit.join(tilarivinErotin), osat.join(tilarivinErotin));
                for (qsizetype i = 0; i + 1 < rivit.size(); ++i) {
                    EXPECT_GT(leveys(fontti, rivit[i] + tilarivinErotin + rivit[i + 1].split(tilarivinErotin.toString()).first()), w)
                        << "room left on " << rivit[i].toStdString();
                }
            }
        }
    }
}

TEST(Tilarivi, TheLineBreaksWhereItNoLongerFits)
{
    const QFont fontti;
    const QStringList osat = suurimmat();
    const QString koko = osat.join(tilarivinErotin);
    struct Case {
        const char *name;
        QStringList osat;
        int leveys;
        QStringList odotettu;
    };
    const Case cases[] = {
        {"just wide enough", osat, leveys(fontti, koko), {koko}},
        {"a pixel narrower", osat, leveys(fontti, koko) - 1, {osat.mid(0, 3).join(tilarivinErotin), osat[3]}},
        {"a piece wider than the line",
            osat,
            leveys(fontti, u"Merkki: 9999999 /"_s),
            {u"Merkki: 9999999 /"_s, u"9999999"_s, u"Rivi: 9999999 /"_s, u"9999999"_s, u"Valittuna:"_s, u"9999999"_s, u"Sanoja: 9999999"_s}},
        // Before anything is counted.
        {"no pieces", {}, 100, {QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Tilarivi::rivit(c.osat, fontti, c.leveys), c.odotettu);
    }
}

namespace
{
// A text area over its status line, placed as the memo window's are.
class Ikkuna : public platform::Window
{
public:
    Ikkuna()
    {
        setDesignSize(QSize(691, 455));
        alue = new QTextEdit(content());
        place(alue, QRect(229, 85, 449, 350), platform::anchorAll);
        rivi = new QLabel(content());
        place(rivi, QRect(229, 436, 449, 18), platform::Anchors(platform::Anchor::Left) | platform::Anchor::Right | platform::Anchor::Bottom);
        tilarivi = new Tilarivi(*this, alue, rivi);
    }
    QTextEdit *alue;
    QLabel *rivi;
    Tilarivi *tilarivi;
};

struct TilariviIkkunassa : ::testing::Test {
    void SetUp() override
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }
    // The content at a size, laid out and counted.
    void koko(int leveys, int korkeus)
    {
        w.resizeContent(QSize(leveys, korkeus));
        testing_support::spin(30);
    }
    QString tilarivi() const
    {
        return muistioikkuna::tilarivi(*w.alue);
    }
    Ikkuna w;
};
} // namespace

// The label grows up from its bottom edge as the width takes lines, the area above gives up that
// height, and both are back at their own heights once the line fits again.
TEST_F(TilariviIkkunassa, TheLabelGrowsUpAndTheAreaGivesUpItsHeight)
{
    w.alue->setPlainText(QString(u"sana "_s).repeated(4000));
    w.tilarivi->paivitaNyt();
    koko(691, 455);
    const QRect alue = w.alue->geometry();
    const QRect rivi = w.rivi->geometry();
    ASSERT_EQ(w.rivi->text(), tilarivi());
    EXPECT_EQ(rivi.height(), 18);

    koko(691 - 300, 455);
    EXPECT_TRUE(tilariviNakyy(*w.rivi, *w.alue, tilarivi()));
    const int rivit = int(w.rivi->text().count(u'\n')) + 1;
    EXPECT_GE(rivit, 3);
    EXPECT_EQ(w.rivi->geometry().bottom(), rivi.bottom());
    EXPECT_EQ(w.rivi->height(), 18 + (rivit - 1) * QFontMetrics(w.rivi->font()).lineSpacing());
    EXPECT_EQ(w.alue->geometry().top(), alue.top());
    EXPECT_EQ(w.alue->geometry().bottom(), w.rivi->geometry().top() - 2);

    // Taller, then as it was: the grown line and the shorter area follow the bottom edge.
    koko(691 - 300, 555);
    EXPECT_TRUE(tilariviNakyy(*w.rivi, *w.alue, tilarivi()));
    EXPECT_EQ(w.rivi->geometry().bottom(), rivi.bottom() + 100);
    EXPECT_EQ(w.alue->geometry().bottom(), w.rivi->geometry().top() - 2);
    koko(691, 455);
    EXPECT_EQ(w.rivi->geometry(), rivi);
    EXPECT_EQ(w.alue->geometry(), alue);
    EXPECT_EQ(w.rivi->text(), tilarivi());
}

// A count that no longer fits takes a line as it grows, and gives it back as it shrinks.
TEST_F(TilariviIkkunassa, ALongerCountTakesALine)
{
    w.alue->setPlainText(u"abc"_s);
    w.tilarivi->paivitaNyt();
    koko(691, 455);
    // Room for the line as it stands and not a digit more.
    koko(691 - 449 + leveys(w.rivi->font(), w.rivi->text()), 455);
    ASSERT_EQ(w.rivi->text(), tilarivi());
    const QRect alue = w.alue->geometry();

    w.alue->setPlainText(QString(1000, u'x'));
    testing_support::spin(30);
    EXPECT_TRUE(tilariviNakyy(*w.rivi, *w.alue, tilarivi()));
    EXPECT_EQ(w.rivi->text().count(u'\n'), 1);
    EXPECT_LT(w.alue->geometry().bottom(), alue.bottom());

    w.alue->setPlainText(u"abc"_s);
    testing_support::spin(30);
    EXPECT_EQ(w.rivi->text(), tilarivi());
    EXPECT_EQ(w.alue->geometry(), alue);
}

// A layout of the window's own that puts the area's bottom where one line leaves it (the memo's
// switch of views) leaves the grown line shown.
TEST_F(TilariviIkkunassa, TheAreaPlacedAgainStaysAboveTheGrownLine)
{
    w.alue->setPlainText(QString(u"sana "_s).repeated(4000));
    w.tilarivi->paivitaNyt();
    koko(691 - 300, 455);
    ASSERT_GT(w.rivi->height(), 18);
    const QRect alue = w.alue->geometry();
    w.moveControl(w.alue, QRect(alue.left(), alue.top(), alue.width(), w.rivi->geometry().bottom() + 1 - 18 - 1 - alue.top()));
    testing_support::spin(30);
    EXPECT_TRUE(tilariviNakyy(*w.rivi, *w.alue, tilarivi()));
    EXPECT_EQ(w.alue->geometry(), alue);
}

// The caret at the bottom of the area stays in sight as the area gives up its bottom lines.
TEST_F(TilariviIkkunassa, TheCaretStaysInSightAsTheLineGrows)
{
    koko(900, 455);
    QStringList rivit;
    for (int i = 0; i < 500; ++i) {
        rivit << QString::number(i);
    }
    w.alue->setPlainText(rivit.join(u'\n'));
    w.alue->moveCursor(QTextCursor::End);
    w.alue->ensureCursorVisible();
    testing_support::spin(30);
    ASSERT_EQ(w.rivi->height(), 18);
    ASSERT_GT(w.alue->verticalScrollBar()->value(), 0);

    koko(691 - 250, 455);
    ASSERT_GT(w.rivi->height(), 18);
    EXPECT_TRUE(w.alue->viewport()->rect().contains(w.alue->cursorRect()));
}

// An area given another document shows the counts of that one, and follows its changes.
TEST_F(TilariviIkkunassa, AnotherDocumentOfTheAreaIsCounted)
{
    w.alue->setPlainText(u"yksi kaksi kolme"_s);
    w.tilarivi->paivitaNyt();
    QTextDocument toinen;
    toinen.setPlainText(u"neljä\nviisi"_s);
    w.alue->setDocument(&toinen);
    testing_support::spin(30);
    EXPECT_EQ(w.rivi->text(), u"Merkki: 0 / 11   |   Rivi: 1 / 2   |   Valittuna: 0   |   Sanoja: 2"_s);
    w.alue->moveCursor(QTextCursor::End);
    w.alue->insertPlainText(u" kuusi"_s);
    testing_support::spin(30);
    EXPECT_EQ(w.rivi->text(), tilarivi());
    EXPECT_EQ(w.rivi->text(), u"Merkki: 17 / 17   |   Rivi: 2 / 2   |   Valittuna: 0   |   Sanoja: 3"_s);
    w.alue->setDocument(nullptr);
}
