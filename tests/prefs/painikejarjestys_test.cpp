/*
 * Checks the text that holds the order and visibility of two sets of buttons, six in one and ten
 * in the other. One name works both ways: annaPainikeJarjestys with the App alone gives the text,
 * and with a text as well it sets the arrays from it. The text has four groups between semicolons,
 * with colons between the items, and a group is applied only when it has exactly its own count of
 * items.
 */
#include "prefs/painikejarjestys.h"

#include "common/printers.h"
#include "state/app.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<qint64, 6> kaikkiNollat6 {};
constexpr std::array<qint64, 10> kaikkiNollat10 {};
} // namespace

TEST(PainikeJarjestys, StartValuesGiveZeros)
{
    const App app;
    EXPECT_EQ(prefs::annaPainikeJarjestys(app), u"0:0:0:0:0:0;0:0:0:0:0:0:0:0:0:0;0:0:0:0:0:0;0:0:0:0:0:0:0:0:0:0"_s);
}

TEST(PainikeJarjestys, GetterTextSetsTheArraysBack)
{
    App app;
    // No number is repeated and one is negative, so a list that came back shifted, reversed or
    // without its sign would be noticed.
    app.yksiPainikeJarjestys = {5, 4, 3, 2, 1, -1};
    app.selainPainikeJarjestys = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    app.yksiPainikeNakyvyys = {true, false, true, false, true, false};
    app.selainPainikeNakyvyys = {false, true, false, true, false, true, false, true, false, true};
    const QString text = prefs::annaPainikeJarjestys(app);
    // The older preferences reader ends a value at a comma, so the text must not contain one.
    EXPECT_FALSE(text.contains(u','));
    EXPECT_FALSE(text.contains(u' '));

    App copy;
    prefs::annaPainikeJarjestys(copy, text);
    EXPECT_EQ(copy.yksiPainikeJarjestys, app.yksiPainikeJarjestys);
    EXPECT_EQ(copy.selainPainikeJarjestys, app.selainPainikeJarjestys);
    EXPECT_EQ(copy.yksiPainikeNakyvyys, app.yksiPainikeNakyvyys);
    EXPECT_EQ(copy.selainPainikeNakyvyys, app.selainPainikeNakyvyys);
}

TEST(PainikeJarjestys, EachListAppliesOnlyWithItsExactCount)
{
    struct Case {
        const char *name;
        QString text;
        std::array<qint64, 6> planner;
        std::array<qint64, 10> week;
    };
    // Items follow the rules of integers: "2.9" is 2, "-1" keeps its sign and "x" is 0, so an odd
    // item still counts towards the six. An empty group has too few items, but it keeps its place
    // and the next group goes to its own array.
    const Case cases[] = {
        {"one part sets the planner", u"5:4:3:2:1:0"_s, {5, 4, 3, 2, 1, 0}, kaikkiNollat10},
        {"five items change nothing", u"1:2:3:4:5"_s, kaikkiNollat6, kaikkiNollat10},
        {"short second list is left", u"1:2:3:4:5:6;1:2"_s, {1, 2, 3, 4, 5, 6}, kaikkiNollat10},
        {"empty first list", u";0:1:2:3:4:5:6:7:8:9"_s, kaikkiNollat6, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"numbers read like integers", u"2.9:-1:x:0:0:0"_s, {2, -1, 0, 0, 0, 0}, kaikkiNollat10},
        {"empty text", u""_s, kaikkiNollat6, kaikkiNollat10},
        {"three semicolons", u";;;"_s, kaikkiNollat6, kaikkiNollat10},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        App app;
        prefs::annaPainikeJarjestys(app, c.text);
        EXPECT_EQ(app.yksiPainikeJarjestys, c.planner);
        EXPECT_EQ(app.selainPainikeJarjestys, c.week);
    }
}

TEST(PainikeJarjestys, VisibilityIsTrueOnlyForOneAndAFifthListIsIgnored)
{
    App app;
    // Set to true first, so that a list left alone can be told from one that was cleared.
    app.selainPainikeNakyvyys.fill(true);
    // In the third group "true", "01" and the empty item are not the exact text "1", so two of the
    // six flags are set. The fifth group has six items like the first, and the zeros checked at
    // the end show that it did not replace it.
    prefs::annaPainikeJarjestys(app, u"0:0:0:0:0:0;0:0:0:0:0:0:0:0:0:0;1:true:01::1:0;1:2:3;9:9:9:9:9:9"_s);
    EXPECT_EQ(app.yksiPainikeNakyvyys, (std::array<bool, 6> {true, false, false, false, true, false}));
    // The week visibility list has three items, so it stays.
    EXPECT_EQ(app.selainPainikeNakyvyys, (std::array<bool, 10> {true, true, true, true, true, true, true, true, true, true}));
    EXPECT_EQ(app.yksiPainikeJarjestys, kaikkiNollat6);
}
