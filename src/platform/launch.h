#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform::launch
{

// Opens a web page, a "mailto:" address or a document with the user's program for it. Each of
// these returns at once: true when the system took the request, false when it could not (no
// program for the document or address, nothing to start), which the caller tells.
bool openUrl(const QUrl &url);
// Opens a local file with the user's program for its type.
bool openFile(const QString &path);
// Starts a program with an argument list, detached from this one. No shell ever reads the
// arguments, so no character in them has a meaning of its own.
bool startProgram(const QString &program, const QStringList &arguments);
// Opens a program as a double click in the file manager would: a desktop entry (.desktop file) is
// launched, an executable file started, anything else opened with the user's program for it.
bool openProgram(const QString &path);
// Opens a document with a chosen program, which gets the document's path as its one argument: a
// desktop entry is launched with the document, an executable started with it; any other program
// leaves the document to the user's program for it.
bool openWith(const QString &program, const QString &document);

// The folder of the files that come with the program (help, fonts); empty when there is none.
// Looked for beside the program (../share/orvelia) and in the data folders of the system.
[[nodiscard]] QString resourceFolder();

// Tests see the requests without anything opening; an empty handler restores the real ones.
struct Request {
    QUrl url; // openUrl and openFile (as a file URL)
    QString program; // startProgram; the desktop entry of a launch
    QStringList arguments;
    bool desktopEntry = false; // a desktop entry launched with `arguments` as its documents
};
using Handler = std::function<bool(const Request &)>;
void setHandler(Handler handler);

} // namespace platform::launch
