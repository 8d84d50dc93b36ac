#pragma once

#include <QChar>
#include <QStringView>

// The characters of a text as a user counts them: code points, a letter beyond
// U+FFFF (a surrogate pair) one, a lone surrogate one, as U+FFFD.
namespace merkit
{

// The character at `kohta`, which then steps past it.
[[nodiscard]] inline char32_t seuraava(QStringView teksti, qsizetype &kohta)
{
    const char16_t merkki = teksti[kohta++].unicode();
    if (!QChar::isSurrogate(merkki)) {
        return merkki;
    }
    if (QChar::isHighSurrogate(merkki) && kohta < teksti.size() && QChar::isLowSurrogate(teksti[kohta].unicode())) {
        return QChar::surrogateToUcs4(merkki, teksti[kohta++].unicode());
    }
    return QChar::ReplacementCharacter;
}

// The number of characters of the text: the count the program shows.
[[nodiscard]] qsizetype merkkeja(QStringView teksti);

} // namespace merkit
