#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The transfer extras file "OrveliaSiirtoExtra" in the preferences folder: an extra calendar's
// name and its choices, which the day-entry window offers. Nothing in the program writes it.
namespace siirtoextra
{

// The file's name.
[[nodiscard]] QString tiedostonNimi();

// What a file's lines set: each line "key", TAB, "value" (later fields ignored, a line of fewer
// fields skipped); the key "kalenteri" gives the name, "valinnat" the choices split at "|", the
// key's letter case ignored and nothing trimmed; the last line of a key counts. An empty
// "valinnat" value gives no choice.
struct Extrat {
    std::optional<QString> nimi;
    std::optional<QStringList> syyt;
};
[[nodiscard]] Extrat lue(const QStringList &rivit);

} // namespace siirtoextra
