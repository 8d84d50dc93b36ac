#pragma once

#include <QStringView>

#include <span>

namespace text
{

struct CatalogEntry {
    QStringView key;
    QStringView finnish;
};

// A text whose items are joined by one separator character. Its readers number the items from
// firstNumber: 1 for the lists that count months or calendars from 1, else 0.
struct ListText {
    QStringView key;
    char16_t separator;
    int firstNumber;
};

// Every entry of the catalog, sorted by key (checked by the tests).
std::span<const CatalogEntry> catalogEntries();
// Every list text, sorted by key.
std::span<const ListText> listTexts();

} // namespace text
