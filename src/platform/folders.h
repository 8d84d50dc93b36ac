#pragma once

#include <QString>

namespace platform::folders
{

// $XDG_CONFIG_HOME/Orvelia: the preferences and the text stores. Created on first use.
[[nodiscard]] QString preferences();
// $XDG_DATA_HOME/norrvik/Orvelia: the databases and the program's other files. Created on first use.
[[nodiscard]] QString support();

// A file of the preferences folder.
[[nodiscard]] QString preferencesFile(const QString &name);
// A file of the support folder.
[[nodiscard]] QString supportFile(const QString &name);

// Where a dialog for the user's pictures starts: their pictures folder (XDG_PICTURES_DIR) when it
// exists, else the home folder; never a folder of a guessed name that is not there.
[[nodiscard]] QString pictures();

} // namespace platform::folders
