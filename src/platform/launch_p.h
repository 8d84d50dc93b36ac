#pragma once

#include <QString>
#include <QStringList>

// GIO's launcher of desktop entries, opened from the launch module on the first launch: linking
// GIO would load it and the libraries it pulls in at every start of the program.
namespace platform::launch::detail
{

// Launches the desktop entry with the documents as the desktop's launcher does; nothing waits for
// it. False, with `problem` saying why, when the file is no desktop entry or it cannot start.
using LaunchFunction = bool (*)(const QString &entry, const QStringList &documents, QString &problem);
inline constexpr char launchSymbol[] = "orvelia_launch_desktop_entry";

} // namespace platform::launch::detail
