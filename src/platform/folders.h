#pragma once

#include <QString>
#include <QStringList>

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

// The paths of a folder's items (files and subfolders, no hidden ones) in the order a file manager
// shows them: by name in the user's locale, a number in a name by its value (kuva2 before kuva10).
[[nodiscard]] QStringList itemsInShownOrder(const QString &folder);

} // namespace platform::folders
