#pragma once

#include <QStringView>

namespace platform
{

// The framework's numeric value of a text: the decimal number the text begins with (after any
// spaces), with an optional sign, fraction and exponent, read in the C locale. A text that begins
// with no number gives 0, so "30M" is 30, "" and "abc" are 0. Never NaN: a number too large for a
// double gives ±infinity, which callers that index or loop must bound.
[[nodiscard]] double numericValue(QStringView text);
// The numeric value truncated toward zero and held within ±limit, for counts read from stored
// fields ("7.5" is 7, "15 min" is 15).
[[nodiscard]] qint64 wholeNumber(QStringView text, qint64 limit);

} // namespace platform
