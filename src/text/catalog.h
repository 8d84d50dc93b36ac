#pragma once

#include <QString>

// The catalog of the program's localisable texts. Each text has a key ("globaalitTermit.Sulje",
// "App.kFileQuit") and a Finnish default; a translation installed through Qt's translation
// system, keyed by the same key, replaces the default.
namespace text
{

// The text of a key. An unknown key gives the key itself and a warning in the log.
[[nodiscard]] QString t(QStringView key);
[[nodiscard]] bool contains(QStringView key);

} // namespace text
