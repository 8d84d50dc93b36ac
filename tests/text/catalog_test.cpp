#include "text/catalog.h"

#include "common/printers.h"
#include "text/catalog_p.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Catalog, EntriesAreSortedAndUnique)
{
    const auto entries = text::catalogEntries();
    EXPECT_TRUE(std::adjacent_find(entries.begin(), entries.end(), [](const text::CatalogEntry &a, const text::CatalogEntry &b) {
                    return !(a.key < b.key);
                })
                == entries.end());
}

TEST(Catalog, UnknownKeyGivesTheKey)
{
    EXPECT_EQ(text::t(u"globaalitTermit.EiOleOlemassa"), QStringLiteral("globaalitTermit.EiOleOlemassa"));
    EXPECT_FALSE(text::contains(u"globaalitTermit.EiOleOlemassa"));
    EXPECT_EQ(text::t(u"globaalitTermit.kielivalinta"), QStringLiteral("fi"));
}
