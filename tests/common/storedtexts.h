#pragma once

// Plain texts as a database file may hold them, each an SQL expression to store: the program's
// own in either case, another program's bytes that are no UTF-8, a NUL inside, an empty text and
// none, letters beyond U+FFFF, a day of 600 000 characters, and the other kinds SQLite keeps in a
// text column (bytes, whole and real numbers).

#include <array>

namespace testing_support
{

inline constexpr std::array storedTexts = {
    "'Äiti, öljy ja Ålanti'",
    "'ÄITI, ÖLJY JA ÅLANTI'",
    "'it' || char(11) || 's kissa'",
    "''",
    "NULL",
    "CAST(x'c3a4ff6b6973736120' AS TEXT)", // ä, a byte that is no UTF-8, "kissa "
    "CAST(x'c3a4806b69737361' AS TEXT)", // a continuation byte without its lead
    "CAST(x'c3a4006b69737361' AS TEXT)", // a NUL inside
    "CAST(x'eda080' AS TEXT)", // a surrogate written as UTF-8
    "'𝄞 ja 𐐀 kissa'",
    "replace(hex(zeroblob(300000)), '0', 'ä') || ' kissa'",
    "x'c3a4'",
    "x''",
    "x'00ff6b'",
    "42",
    "-9223372036854775808",
    "1.5",
    "1e300",
    "'12 kpl'",
};

} // namespace testing_support
