#include "tools/numerokentta.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(NumeroKentta, ADigitTypedIntoAFullFieldReplacesTheOneAtTheCursor)
{
    struct Tapaus {
        const char *nimi;
        QString teksti;
        int kursori;
        char16_t numero;
        numerokentta::Kirjoitus odotettu;
    };
    const Tapaus tapaukset[] = {
        {"at the start of 00", u"00"_s, 0, u'5', {u"50"_s, 1}},
        {"between the digits", u"00"_s, 1, u'5', {u"05"_s, 2}},
        {"at the end there is no room", u"05"_s, 2, u'3', {u"05"_s, 2}},
        {"five hour digits", u"12345"_s, 2, u'9', {u"12945"_s, 3}},
        {"a cursor past the end", u"00"_s, 7, u'1', {u"00"_s, 2}},
    };
    for (const Tapaus &t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        EXPECT_EQ(numerokentta::kirjoitaTayteen(t.teksti, t.kursori, QChar(t.numero)), t.odotettu);
    }
}
