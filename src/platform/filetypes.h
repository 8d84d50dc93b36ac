#pragma once

#include <QString>
#include <QStringList>

namespace platform
{

// A kind of file by name: the name is what the windows pass as a dialog filter or as the kinds of
// file a drop target accepts (names joined by ";"), and what a file reports as its type. A file
// matches a type by its extension, letter case ignored.
struct FileType {
    QString Name;
    // Extensions with their leading point, separated by ";" (or ",").
    QString Extensions;
    // The classic four-character codes; kept with the type, not used for matching.
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    QString ConformsTo;
    QString UTI;
    bool Imported = false;
    // What a file dialog calls the type; its name when empty.
    QString Description;

    // The extensions without their points, in lower case.
    [[nodiscard]] QStringList extensionList() const;
};

namespace filetypes
{

// Registers the type under its name and gives the name. A name registered again keeps its first
// place in the registry and takes the new fields.
QString registerType(const FileType &type);
[[nodiscard]] const FileType *find(QStringView name);

// The name of the type that a file matches: the first registered type with the file's extension;
// empty when none does.
[[nodiscard]] QString typeOf(const QString &path);
// Whether the file is of one of the named types (names joined by ";"). The type "special/any"
// takes every file.
[[nodiscard]] bool accepts(QStringView names, const QString &path);

// Two filter texts joined by ";", with every ";;" made one ";".
[[nodiscard]] QString join(QStringView a, QStringView b);

// The filter of an open or save dialog for the named types (names joined by ";"): one line per
// registered type, "description (*.ext …)", after a first line that takes all of them when there are
// several, named allLabel or, without one, by the descriptions joined; lines joined by ";;" as the
// dialogs take them.
[[nodiscard]] QString dialogFilter(QStringView names, const QString &allLabel = {});

// Empties the registry (tests only).
void clearRegistry();

} // namespace filetypes
} // namespace platform
