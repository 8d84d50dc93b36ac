#pragma once

#include <QString>

// Event identifiers: field 7 of an event entry, the identifier alone or followed by "|" and the
// event colour.
namespace store
{

// The identifier field for an event whose field was `kentta`: an identifier already there is
// kept (the part before the one "|", or a lone text longer than 8 characters); a lone text of 6
// to 8 characters is taken as the colour. Where no identifier is kept a new one is made, a
// random UUID in its 36-character text form, so the result always holds an identifier. The
// colour follows after "|" unless `ilmanVaria` asks for the identifier alone. A field with two
// or more "|" or of 5 characters or fewer keeps nothing but gets a new identifier.
[[nodiscard]] QString tuoIDnumero(QStringView kentta, bool ilmanVaria);

// A new identifier: a random UUID, 36 characters, lower case.
[[nodiscard]] QString uusiTunniste();

// Identifiers are equal whatever the letter case (other programs write UUIDs in capitals).
[[nodiscard]] bool samaTunniste(QStringView a, QStringView b);

} // namespace store
