#pragma once

#include <QColor>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

class App;

// The text forms in which the preferences file keeps its values, each in both directions. None
// of the readers reports a malformed text: each gives its fallback (named below) instead.
namespace prefs
{

// Numbers. The leading decimal number of a text: an optional sign, digits, optionally "." and a
// fraction, whatever follows ignored ("12abc" is 12). The decimal point is always "."; the user's
// locale plays no part.
// `integer`: truncated toward zero ("-2.9" is -2), saturated at the ends of qint64; 0 without a number.
[[nodiscard]] qint64 kokonaisluku(QStringView text);
// `double`: 0 without a number, and for a number too large for a double.
[[nodiscard]] double desimaaliluku(QStringView text);
// A decimal written by an earlier version in the user's number format: a decimal comma is taken
// like the point ("1,5" is 1.5). Otherwise as desimaaliluku().
[[nodiscard]] double paikallinenDesimaaliluku(QStringView text);
// A decimal as the preferences write it: "." as the decimal point, no exponent, no grouping, the
// fewest digits that read back the same double. Not-a-number and infinities write "0".
[[nodiscard]] QString desimaaliteksti(double value);

// Booleans: "1" is true, every other text (also "", "true", " 1") is false.
[[nodiscard]] QString totuusarvo(bool value);
[[nodiscard]] bool totuusarvo(QStringView text);

// The colour value text "&hRRGGBB" (the older "&hAARRGGBB" reads too). No value for a text that is
// no colour; the callers then keep the colour they had.
[[nodiscard]] std::optional<QColor> tekstiVariksi(QStringView text);
// The text of a colour held in a variant: a QColor gives its colour value text, a text stays as it is.
[[nodiscard]] QString variantinTeksti(const QVariant &colour);

// RGB text "red;green;blue" in decimal, alpha left out ("126;126;126").
[[nodiscard]] QString VariStringiksi(const QColor &colour);
// Three parts give red, green and blue, one part the grey of that value, any other count black.
// Parts are read as kokonaisluku() and clamped to 0-255. The colour is opaque.
[[nodiscard]] QColor StringiVariksi(QStringView text);

// Device colour text "red|green|blue" as fractions 0-1, alpha left out; an invalid colour gives "".
[[nodiscard]] QString NSColorStringiksi(const QColor &colour);
// The first three parts as fractions (clamped to 0-1; a decimal comma reads like the point), alpha
// 1. The empty text or fewer than three parts give the grey 0.5.
[[nodiscard]] QColor NSColorVariksi(QStringView text);

// The version text "major|minor|patch": part i goes to App::versionumeroPreferensseista[i]. Parts
// beyond the four elements are ignored; elements that no part reaches keep their values.
void PreferensseistaVersionumeroksi(App &app, QStringView text);

// A file reference as the preferences keep it: the Base64 of the file's absolute path in lines of
// 76 characters, each line end written as "<tqvEOLtqv>". An empty path gives "".
[[nodiscard]] QString prefTiedostoTekstiksi(const QString &path);
// The path of the file that a reference names when that file exists; "" otherwise.
[[nodiscard]] QString prefTiedosto(QStringView text);

// Base64 of the text's UTF-8 bytes in lines of 76 characters joined by CR LF; "" gives "".
[[nodiscard]] QString base64Rivit(const QString &text);
// The text back from Base64; line breaks and other characters outside the alphabet are skipped.
// base64Tavut() gives the bytes themselves, which need not be UTF-8.
[[nodiscard]] QString base64Teksti(QStringView base64);
[[nodiscard]] QByteArray base64Tavut(QStringView base64);

// A free text that is written as it stands, unless it could break the record around it: a text
// holding one of `separators`, or one that begins with the mark of this form, is written as the
// mark and its Base64 instead. vapaaTekstista() reads both forms back.
[[nodiscard]] QString vapaaTeksti(const QString &text, std::initializer_list<QStringView> separators);
[[nodiscard]] QString vapaaTekstista(QStringView value);

} // namespace prefs
