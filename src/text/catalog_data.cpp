#include "catalog_p.h"

#include <array>

namespace text
{

namespace
{
// Sorted by key.
constexpr std::array entries = {
    CatalogEntry{u"globaalitTermit.kielivalinta", u"fi"},
};
} // namespace

std::span<const CatalogEntry> catalogEntries()
{
    return entries;
}

} // namespace text
