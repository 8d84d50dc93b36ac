/*
 * Checks what tuoIDnumero makes of an identifier field that may carry a colour after a bar. One
 * table holds fields whose identifier must come back unchanged, the other fields that must yield a
 * generated one, with the colour kept unless the caller leaves it out. Comparison of identifiers
 * is tested apart from that.
 */
#include "store/tunniste.h"

#include "common/printers.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using store::tuoIDnumero;

namespace
{

const QString id = u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s;

bool isUuid(QStringView text)
{
    // Lower case alone matches, so this accepts a generated identifier but not the upper-case id
    // above.
    static const QRegularExpression form(u"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"_s);
    return form.match(text).hasMatch();
}

} // namespace

TEST(Tunniste, KeepsAnIdentifier)
{
    struct Case {
        const char *name;
        QString field;
        bool withoutColour;
        QString expected;
    };
    const Case cases[] = {
        {"lone identifier", id, false, id},
        {"lone identifier, colour left out", id, true, id},
        {"identifier and colour", id + u"|&hFF8000"_s, false, id + u"|&hFF8000"_s},
        {"identifier alone asked", id + u"|&hFF8000"_s, true, id},
        {"an imported UID of any form", u"event-1234@example.org"_s, false, u"event-1234@example.org"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tuoIDnumero(c.field, c.withoutColour), c.expected);
    }
}

// Where no identifier can be kept, a new one is always made.
TEST(Tunniste, MakesANewIdentifier)
{
    struct Case {
        const char *name;
        QString field;
        bool withoutColour;
        QString colourPart;
    };
    const Case cases[] = {
        {"empty", QString(), false, QString()},
        {"bare colour", u"&hFF8000"_s, false, u"|&hFF8000"_s},
        {"bare colour, colour left out", u"&hFF8000"_s, true, QString()},
        {"bar and colour without identifier", u"|&hFF8000"_s, false, u"|&hFF8000"_s},
        {"bar and colour, colour left out", u"|&hFF8000"_s, true, QString()},
        {"five characters", u"abcde"_s, false, QString()},
        {"two bars", id + u"|a|b"_s, false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString result = tuoIDnumero(c.field, c.withoutColour);
        // A UUID in this form takes 36 characters: 8+4+4+4+12 digits and four hyphens. What
        // follows must be the colour with its bar, or nothing.
        EXPECT_TRUE(isUuid(result.left(36))) << result.toStdString();
        EXPECT_EQ(result.mid(36), c.colourPart);
    }
    // The same input twice must give two identifiers; a constant one would pass the table above.
    EXPECT_NE(tuoIDnumero(QString(), false), tuoIDnumero(QString(), false));
}

TEST(Tunniste, ComparesWithoutLetterCase)
{
    EXPECT_TRUE(store::samaTunniste(id, id.toLower()));
    EXPECT_FALSE(store::samaTunniste(id, store::uusiTunniste()));
}
