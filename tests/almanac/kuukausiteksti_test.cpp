/*
 * Checks how name records become the text of one month: names are decoded from Base64 or taken as
 * plain text, then joined with the other fields by TABs and line ends. Records whose name cannot
 * be used drop out without leaving a gap.
 */
#include "almanac/data/kuukausiteksti_p.h"
#include "almanac/nimipaivatiedot.h"
#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using nimipaivatiedot::data::Nimimuoto;
using nimipaivatiedot::data::Tietue;

namespace
{
// Both steps get the same span, so the unpacked names belong to the records they are joined with.
QString teksti(std::span<const Tietue> tietueet)
{
    return nimipaivatiedot::data::kuukausiteksti(tietueet, nimipaivatiedot::data::puraNimet(tietueet));
}
} // namespace

TEST(Kuukausiteksti, BuildsRecordsInOrder)
{
    // The last field decides the closing TAB: true gives "0204\tMy\t\t2000\t", false ends the row
    // at the second year.
    constexpr Tietue tietueet[] = {
        Tietue {u"0102", "QWFwZWxp", Nimimuoto::Base64, u"", u"", true},
        Tietue {u"0120", "SGVubmE=", Nimimuoto::Base64, u"2009", u"1929", false},
        Tietue {u"0121", "w4RpbcO2", Nimimuoto::Base64, u"", u"2000", false},
        Tietue {u"0204", "My", Nimimuoto::Teksti, u"", u"2000", true},
        Tietue {u"0226", "\xc3\x96sten", Nimimuoto::Teksti, u"9999", u"2024", true},
    };
    EXPECT_EQ(teksti(tietueet), u"0102\tAapeli\t\t\t\n0120\tHenna\t2009\t1929\n0121\tÄimö\t\t2000\n0204\tMy\t\t2000\t\n0226\tÖsten\t9999\t2024\t"_s);
}

TEST(Kuukausiteksti, SkipsRecordsWhoseNameCannotBeRead)
{
    struct Case {
        const char *name;
        Tietue huono;
    };
    const Case cases[] = {
        {"not Base64", Tietue {u"0105", "@@@@", Nimimuoto::Base64, u"", u"", false}},
        {"empty Base64", Tietue {u"0105", "", Nimimuoto::Base64, u"", u"", false}},
        {"empty text", Tietue {u"0105", "", Nimimuoto::Teksti, u"", u"", false}},
        {"a TAB in the name", Tietue {u"0105", "YQli", Nimimuoto::Base64, u"", u"", false}},
        {"a line end in the name", Tietue {u"0105", "a\nb", Nimimuoto::Teksti, u"", u"", false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The bad record is tried first, last and alone, because a line end written for a skipped
        // record would show before, after or instead of the good row.
        const Tietue ensin[] = {c.huono, Tietue {u"0106", "Lea", Nimimuoto::Teksti, u"", u"", false}};
        EXPECT_EQ(teksti(ensin), u"0106\tLea\t\t"_s);
        const Tietue lopuksi[] = {Tietue {u"0106", "Lea", Nimimuoto::Teksti, u"", u"", false}, c.huono};
        EXPECT_EQ(teksti(lopuksi), u"0106\tLea\t\t"_s);
        const Tietue yksin[] = {c.huono};
        EXPECT_EQ(teksti(yksin), QString());
    }
}
