/*
 * Declares the compiled-in locality rows, whose UTF-16 views an_SuomenPaikkakunnat joins into its
 * table.
 */
#pragma once

#include "auringonnousu.h"

#include <array>
#include <string_view>

namespace auringonnousu
{

struct Paikkakunta {
    std::u16string_view koordinaatit;
    std::u16string_view nimi;
};

extern const std::array<Paikkakunta, paikkakuntienMaara> paikkakunnat;

} // namespace auringonnousu
