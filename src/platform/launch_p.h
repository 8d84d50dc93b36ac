#pragma once

#include <QString>
#include <QStringList>

// GIO's launchers of desktop entries and of documents and addresses, opened from the launch module
// on the first launch: linking GIO would load it and the libraries it pulls in at every start of
// the program.
namespace platform::launch::detail
{

// Launches the desktop entry with the documents as the desktop's launcher does; nothing waits for
// it. False, with `problem` saying why, when the file is no desktop entry or it cannot start.
using LaunchFunction = bool (*)(const QString &entry, const QStringList &documents, QString &problem);
inline constexpr char launchSymbol[] = "orvelia_launch_desktop_entry";

// Opens a document or address with the user's default program for it, as the desktop does; nothing
// waits for that program. False, with `problem` saying why, when there is none or it cannot start.
using OpenFunction = bool (*)(const QString &uri, QString &problem);
inline constexpr char openSymbol[] = "orvelia_open_uri";

} // namespace platform::launch::detail
