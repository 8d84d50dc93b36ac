#pragma once

#include <QStringView>

#include <span>

namespace text
{

struct CatalogEntry {
    QStringView key;
    QStringView finnish;
};

// Every entry of the catalog, sorted by key (checked by the tests).
std::span<const CatalogEntry> catalogEntries();

} // namespace text
