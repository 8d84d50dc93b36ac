#pragma once

#include "platform/textfile.h"
#include "state/codecs.h"

#include <QString>

#include <functional>
#include <optional>

// The preferences file on disk: "Orvelia7Pref" in the preferences folder, or the older
// "OrveliaPref" there, which is read when the current file is missing and never written.
namespace preferenssimoduli
{

inline constexpr QStringView tiedostonNimi = u"Orvelia7Pref";
inline constexpr QStringView vanhaTiedostonNimi = u"OrveliaPref";

// The path of "Orvelia7Pref" when it exists, else of "OrveliaPref" when a regular file stands
// there (a link to one counts), else the empty text.
[[nodiscard]] QString luettavaTiedosto();

// The whole text of "Orvelia7Pref" when it exists, else of "OrveliaPref" when that exists, else
// the empty text. No value when the file that exists cannot be read.
[[nodiscard]] std::optional<QString> pref_lue_mac_preferenssit();
[[nodiscard]] std::optional<QString> sijoitaPrefTiedot();

// Replaces "Orvelia7Pref" with the text, atomically: on failure the old file stays. False on failure.
[[nodiscard]] bool pref_tallenna_mac_preferenssit(const QString &text);
[[nodiscard]] bool keraaPrefTiedot(const QString &text);
// The same with what `yhdistetty` makes of the file as it stands, merged with another program's
// change up to the moment the new file takes its place (platform::textfile::replaceMerging); with
// `leima`, the stamp of the file made.
[[nodiscard]] platform::textfile::Outcome keraaPrefTiedot(
    const std::function<std::optional<platform::textfile::Replacement>()> &yhdistetty, platform::textfile::Stamp *leima = nullptr);

// The Boolean form that other stores share with the preferences: "1" and "0".
using prefs::totuusarvo;

} // namespace preferenssimoduli
