#pragma once

#include <QList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finding a search text in a text with the letter case ignored as QString's Qt::CaseInsensitive
// ignores it: each UTF-16 unit folded, the second of a surrogate pair as the pair's character.
// Each text is read once, however long the search text (Knuth, Morris and Pratt), where QString
// compares the search text again at every place that ends as it does.
namespace tekstihaku
{

// For each length of a match of `haettava` so far, the longest shorter one that the text read
// still ends with (Knuth, Morris and Pratt): where a search goes on after a character that breaks
// the match off, without reading the text again.
[[nodiscard]] std::vector<std::uint32_t> reunat(std::u32string_view haettava);

class Haku
{
public:
    explicit Haku(QStringView haettava);

    // The first place at or after `alku` where the search text stands, -1 where it does not; an
    // empty one stands at `alku`.
    [[nodiscard]] qsizetype etsi(QStringView teksti, qsizetype alku = 0) const;
    // The last place that starts at or before `viimeistaan`.
    [[nodiscard]] qsizetype etsiTaakse(QStringView teksti, qsizetype viimeistaan) const;
    // Every place, overlapping ones too; none for an empty search text.
    [[nodiscard]] QList<qsizetype> kaikki(QStringView teksti) const;

private:
    // Calls `osuma` with the start of each place from `alku` on until it gives false.
    template<class Osuma>
    void jokainen(QStringView teksti, qsizetype alku, Osuma osuma) const;

    std::u32string m_haettava;
    std::vector<std::uint32_t> m_reunat;
    // The units below U+0100 that fold to the first character, at most two (and 0xffff for none).
    std::array<char16_t, 2> m_latin1 {0xffff, 0xffff};
};

} // namespace tekstihaku
