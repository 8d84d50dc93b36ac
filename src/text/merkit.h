#pragma once

#include <QChar>
#include <QStringView>

// The characters of a text as a user counts and searches them: code points, a letter beyond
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

// The character with its letter case folded as QString::toCaseFolded folds it. Latin-1 (A to Z,
// Ä, Ö, Å) goes without a look-up, since it makes most of a Finnish text.
[[nodiscard]] inline char32_t taitettu(char32_t merkki)
{
    if (merkki >= 0x100) {
        return QChar::toCaseFolded(merkki);
    }
    if (merkki - U'A' < 26 || (merkki - U'\u00c0' < 31 && merkki != U'\u00d7')) {
        return merkki + 0x20;
    }
    // The micro sign folds to the Greek mu.
    return merkki == U'\u00b5' ? U'\u03bc' : merkki;
}

} // namespace merkit
