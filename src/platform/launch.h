#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace platform::launch
{

// Opens a web page, a "mailto:" address or a document with the user's program for it.
bool openUrl(const QUrl &url);
// Opens a local file with the user's program for its type.
bool openFile(const QString &path);
// Starts a program with an argument list, detached from this one. No shell ever reads the
// arguments, so no character in them has a meaning of its own.
bool startProgram(const QString &program, const QStringList &arguments);

// The folder of the files that come with the program (help, fonts); empty when there is none.
// Looked for beside the program (../share/orvelia) and in the data folders of the system.
[[nodiscard]] QString resourceFolder();

// Tests see the requests without anything opening; an empty handler restores the real ones.
struct Request {
    QUrl url; // openUrl and openFile (as a file URL)
    QString program; // startProgram
    QStringList arguments;
};
using Handler = std::function<bool(const Request &)>;
void setHandler(Handler handler);

} // namespace platform::launch
