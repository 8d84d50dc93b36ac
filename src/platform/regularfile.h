#pragma once

#include <QImage>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <optional>
#include <sys/types.h>

class QFile;

// Files at paths that another program can put something else at: a named pipe without a writer,
// or a device, makes a plain open wait for good. What the program reads from such a path is opened
// through here, and only a regular file is read.
namespace platform::regularfile
{

// What stands at a path.
enum class Kind { None, File, Folder, Link, Fifo, Device, Socket, Other };

// With links followed, as a file is read (a link to a file is that file, one leading nowhere is none).
[[nodiscard]] Kind kindOf(const QString &path);
// The path itself, links not followed: for a file that is never a link (the lock).
[[nodiscard]] Kind kindAt(const QString &path);

// The catalog key of what stands in a file's place, for a message: "nimetty putki (FIFO)",
// "kansio", "laitetiedosto", "pistoke", "symbolinen linkki"; "erikoistiedosto" for anything else.
[[nodiscard]] QStringView kindName(Kind kind);

// Something other than a regular file where the program reads or writes one: at the file's own
// name, or at a name beside it that goes with the file (a database's journal, a settings file's
// lock), which the file's reader opens too.
struct Refusal {
    QString file; // the file the program reads or writes
    QString path; // where the other thing stands: the file's name or the one beside it
    Kind kind = Kind::Other;
};

// What stands at `file`, or else in their order at the names of the file with each ending added,
// where one of them holds something other than a regular file (links followed, as a file is
// read); none where each holds a file or nothing.
[[nodiscard]] std::optional<Refusal> refusal(const QString &file, std::initializer_list<QStringView> besideEndings = {});

// The user's words for it, naming what stands where: "Tiedoston paikalla on nimetty putki (FIFO)
// eikä tavallinen tiedosto. …", or, beside the file, "Tiedoston vieressä, sen muutoksille
// varatulla nimellä <path>, on …". Every refusal the program tells says it so.
[[nodiscard]] QString reason(const Refusal &refusal);
// The file and the reason, as a message says them under its headline: "Tiedosto: <file>\nSyy: …".
[[nodiscard]] QString explanation(const Refusal &refusal);

// A file the user hands over (dropped or chosen) said by what stands at its name, naming it as
// `shown` (its path or its name), so that a line says it among others and a notice without a
// path says where: "”putki.jpg” on nimetty putki (FIFO) eikä tavallinen tiedosto.", or where
// nothing stands, "Tiedostoa ”kuva.jpg” ei ole."; empty where a regular file stands (links followed).
[[nodiscard]] QString notRegular(const QString &path, const QString &shown);
// The same for what was found there.
[[nodiscard]] QString notRegular(Kind kind, const QString &shown);

// open(2) that never waits for another program: opened without blocking, and refused (-1, errno
// ENXIO) unless it is a regular file or a folder; a file is then left to block as any file does.
[[nodiscard]] int open(const char *path, int flags, mode_t mode = 0);

// A regular file opened so for reading, as the device of a reader that takes one (pictures,
// documents, sounds); none when it is missing, cannot be read or is no regular file.
[[nodiscard]] std::unique_ptr<QFile> openForReading(const QString &path);

// A picture file read as its picture, turned as the camera wrote it was held when `turned`; a null
// image when it is no regular file or no picture.
[[nodiscard]] QImage readImage(const QString &path, bool turned = false);

// What a text document shows for a resource its text names by a file (a picture in styled text
// pasted from another program): the file read as every file is, a picture as a picture (a stand-in
// where it cannot be read), anything else as its bytes (none where it cannot); nothing to read for
// the program's own resources (qrc) and data: addresses, which are the document's to read.
[[nodiscard]] QVariant documentResource(int type, const QUrl &name);

} // namespace platform::regularfile
