/*
 * Feeds small lists of tab-separated lines to siirtoextra::lue and compares the two optional
 * results, a name and a list of choices split at bars.
 */
#include "exchange/siirtoextra.h"

#include "common/printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(SiirtoExtra, KeysAnyCaseLastLineWinsNothingTrimmed)
{
    struct Case {
        const char *name;
        QStringList rivit;
        std::optional<QString> nimi;
        std::optional<QStringList> syyt;
    };
    // std::nullopt expects that no line gave the key a value; a tab with nothing after it still
    // gives one. So "valinnat\t" expects an empty list, not a list of one empty string, while
    // "yksi||kaksi" expects three entries.
    const Case cases[] = {
        {"no lines", {}, std::nullopt, std::nullopt},
        {"name and three choices", {u"kalenteri\tTyö"_s, u"valinnat\tyksi|kaksi|kolme"_s}, u"Työ"_s, QStringList {u"yksi"_s, u"kaksi"_s, u"kolme"_s}},
        {"a third field is ignored", {u"valinnat\ta|b\tc|d"_s}, std::nullopt, QStringList {u"a"_s, u"b"_s}},
        {"letter case of the key", {u"KALENTERI\tIso"_s}, u"Iso"_s, std::nullopt},
        {"a blank around the key is another key", {u" kalenteri\tEi"_s, u"kalenteri \tEi"_s}, std::nullopt, std::nullopt},
        {"blanks stay", {u"kalenteri\t  Nimi  "_s, u"valinnat\t a | b "_s}, u"  Nimi  "_s, QStringList {u" a "_s, u" b "_s}},
        {"one choice, an empty one between two bars", {u"valinnat\tyksi||kaksi"_s}, std::nullopt, QStringList {u"yksi"_s, QString(), u"kaksi"_s}},
        {"the last name counts", {u"kalenteri\tEka"_s, u"kalenteri\tToka"_s}, u"Toka"_s, std::nullopt},
        {"an empty name", {u"kalenteri\t"_s}, QString(), std::nullopt},
        {"an empty choice list", {u"valinnat\t"_s}, std::nullopt, QStringList()},
        {"a line of one field", {u"kalenteri"_s}, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const siirtoextra::Extrat e = siirtoextra::lue(c.rivit);
        // QString compares null and empty as equal, so a QString() row accepts either, but the
        // optional's own comparison still tells both from std::nullopt.
        EXPECT_EQ(e.nimi, c.nimi);
        EXPECT_EQ(e.syyt, c.syyt);
    }
}
