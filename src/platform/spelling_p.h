#pragma once

#include <libvoikko/voikko.h>

// Voikko's calls, taken from the spelling module when the first text is checked: linking Voikko
// would load its morphology libraries (HFST, libarchive and theirs) at every start.
namespace platform::spelling::detail
{

struct Voikko {
    decltype(&voikkoInit) init;
    decltype(&voikkoSpellUcs4) spell;
    decltype(&voikkoSuggestCstr) suggest;
    decltype(&voikkoFreeCstrArray) freeList;
    decltype(&voikkoNextTokenUcs4) nextToken;
};

inline constexpr char voikkoSymbol[] = "orvelia_voikko";

} // namespace platform::spelling::detail
