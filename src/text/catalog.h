#pragma once

#include <QString>
#include <QStringList>

// The catalog of the program's localisable texts. Each text has a key ("globaalitTermit.Sulje",
// "App.kFileQuit") and a Finnish default; a translation installed through Qt's translation
// system (context "Orvelia", source text the key) replaces the default. Nothing is cached: every
// call looks the text up again, so a translator installed later takes effect at once.
namespace text
{

// The text of a key. An unknown key gives the key itself and a warning in the log.
[[nodiscard]] QString t(QStringView key);
// The text of a key with %1, %2 … %99 replaced by the arguments in one pass, so that an argument
// holding "%2" is kept as it is. A number without an argument is left in the text.
[[nodiscard]] QString t(QStringView key, const QStringList &arguments);
[[nodiscard]] bool contains(QStringView key);

// List texts: texts whose items are joined by a fixed separator, a comma (month and weekday
// names), a blank, a carriage return (the rows of a pop-up menu) or a tab. The order of the items
// is part of the text, and readers pick an item by its number.

// The items of a list text in order, split at its separator; empty items are kept, so a list
// that begins with a comma has an empty first item. A translation that does not give as many
// items as the Finnish default is ignored for the list (with a warning), since readers index it.
// A key that is no list text gives an empty list and a warning.
[[nodiscard]] QStringList list(QStringView key);

// Item `number` of a list text, numbered as its readers count: from 1 for
// "globaalitTermit.Tammikuu_Helmikuu_Maalis" (month n), "globaalitTermit.TAM_HEL_MAA_HUH_TOU_KESA"
// (month n) and "globaalitTermit.Suomenkieliset_nimet_Ruo" (calendar n), from 0 for every other
// list (pop-up row n; weekday lists as each is written, e.g. ",Su,Ma,Ti,Ke,To,Pe,La" gives weekday
// n = 1 Sunday … 7 Saturday at number n). A number outside the list gives the empty text.
[[nodiscard]] QString listItem(QStringView key, int number);

// A text that ends in the quotation mark ” ("Kopioi ”"), completed with a value and a closing ”.
// Menus that build an item this way recognise the chosen item by building it again.
[[nodiscard]] QString completedQuote(QStringView key, QStringView value);

} // namespace text
