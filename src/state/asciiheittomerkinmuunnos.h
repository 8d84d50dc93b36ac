#pragma once

#include <QString>

// The stored form of texts in the memo and diary databases: every apostrophe is kept as the
// character of code 11 (vertical tab), and turned back when read. Search words go through the
// same conversion before they are compared with stored texts. Files already written in this form
// are read with it, so the conversion stays part of the stored format.
namespace ASCIIheittomerkinMuunnos
{

// Every "'" to the character of code 11.
[[nodiscard]] QString muunnaASCIIheittomerkki(QString teksti);
// Every character of code 11 to "'".
[[nodiscard]] QString palautaASCIIheittomerkki(QString teksti);

} // namespace ASCIIheittomerkinMuunnos
