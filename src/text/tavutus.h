#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Finnish hyphenation, for texts that must wrap inside a narrow column instead of losing their
// end to an ellipsis (a holiday name in a week header).
namespace tavutus
{

// The indexes i (0 < i < size) before which the word may be broken with a hyphen: before a
// consonant that a vowel follows ("Uu-den-vuo-den-päi-vä"), the basic rule of Finnish
// hyphenation, and after a hyphen of the word itself ("tasa-|arvon"). The part before a break
// holds a vowel and two letters or more. Breaks between two vowels are left out: telling them
// from diphthongs needs a dictionary.
[[nodiscard]] QList<qsizetype> katkaisukohdat(QStringView sana);

// How `rivita` hyphenates: only a word wider than a line of its own, which then starts a line
// (`PitkatSanat`), or also a word that does not fit the rest of a line, which then fills it
// (`Taytto`, fewer lines for a narrow box).
enum class Tapa { PitkatSanat, Taytto };

// The text wrapped at its blanks into lines no wider than `leveys` by `mittaa`, a word broken as
// `tapa` says at the last hyphenation point that fits (with a hyphen added, none where the word's
// own hyphen ends the piece), preferring one that leaves three letters or more for the next
// line. A word that no point lets fit even a line of its own is cut after as many letters as
// fit, at least one, without a hyphen. A line end (LF, CR or CRLF) ends a line. Runs of blanks
// count as one, and so do runs of line ends; an empty text gives no lines.
[[nodiscard]] QStringList rivita(const QString &teksti,
    double leveys,
    const std::function<double(const QString &)> &mittaa,
    Tapa tapa = Tapa::PitkatSanat);

// One word (a text without blanks) in the pieces of `rivita`, one a line; a word that fits is its
// only piece, an empty word one empty piece.
[[nodiscard]] QStringList katkaise(const QString &sana, double leveys, const std::function<double(const QString &)> &mittaa);

} // namespace tavutus
