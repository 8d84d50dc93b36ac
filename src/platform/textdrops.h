#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

class QEvent;
class QMimeData;
class QObject;
class QUrl;
class QWidget;

// Files dropped on a styled text area, which takes only text files: by their content type as the
// desktop names it, text/plain and every type that inherits it (source code, HTML, RTF,
// iCalendar). A picture, a folder or a named pipe leaves the text as it was. The text area's own
// handling would insert a drag of files as the files' addresses: such a drag is the window's.
namespace platform::textdrops
{

// A folder, a named pipe, a socket or a device is no text file, whatever its name; a file gone is
// known by its name.
[[nodiscard]] bool isTextFile(const QString &path);

// A dropped file that was not taken: its path (or address) and name as a message shows them, and
// what it is, or empty where a text file could not be read.
struct Refused {
    QString path;
    QString name;
    QString why;
};

// The drag's files in its order: each text file read whole as UTF-8 (bytes that are not UTF-8
// read as U+FFFD), every other one refused.
struct Read {
    QList<QString> texts;
    QList<Refused> refused;
};
[[nodiscard]] Read read(const QList<QUrl> &files);
// The same for a drop's files, where an empty file gives the drag's own text instead (empty too
// when the drag has none).
[[nodiscard]] Read read(const QMimeData &drag);

// The drag's own text; none when it only names the dragged files, as a file manager's drag's text
// does (and QMimeData gives the files' addresses as the text of a drag that has none).
[[nodiscard]] QString dragText(const QMimeData &drag);

// For the event filter of the text area's viewport: a drag that carries files is accepted while
// it carries a text file and refused otherwise; its drop is taken, and `dropped` gets a copy of
// its files and text once the drop is over (platform::afterDrop), while `context` lives. False
// for every other event, which is the text area's own.
bool filter(QEvent *event, QObject *context, const std::function<void(const QMimeData &)> &dropped);

// Tells the refused files in one message: `one` for a single file, its name as %1, with what it
// is under it; or `several`, with a line for each file.
void tellRefused(const QList<Refused> &refused, QStringView one, QStringView several, QWidget *owner);

} // namespace platform::textdrops
