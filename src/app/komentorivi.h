#pragma once

#include <QByteArrayList>
#include <QString>
#include <QStringList>

// The program's own arguments, once Qt has taken its options (-platform, -style, …) out of them.
namespace komentorivi
{

struct Luettu {
    // The documents to open, each as QFile can open it.
    QStringList tiedostot;
    // Options the program does not know, as given.
    QStringList tuntemattomat;
};

// Every argument after "--" is a document, and so is one before it that does not begin with "-"
// (or is "-" alone); any other is an option: --help, -h and --version were answered before the
// program started, and every other one is unknown. A document whose name is not text that the
// file system's encoding gives back (bytes that are not UTF-8) is reached through a link of its
// own in the runtime folder, named as the text shows it: Qt's file names are text, which cannot
// hold those bytes.
[[nodiscard]] Luettu lue(const QByteArrayList &argumentit);

// What standard error tells of unknown options; empty when there are none.
[[nodiscard]] QString tuntemattomistaKerrottava(const QStringList &tuntemattomat);

} // namespace komentorivi
