#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// The tagged record files of the support folder (the tracked moments, the scheduled launches):
// records joined by "</tietueerotin>", the fields of a record by "<kenttaErotin>", no line ends
// between records and no marker before the first record or after the last.
namespace tietuetiedosto
{

inline constexpr QStringView tietueErotin = u"</tietueerotin>";
inline constexpr QStringView kenttaErotin = u"<kenttaErotin>";

// The records of a file's text: every stretch between markers, empty ones included, so that a
// marker at the end gives an empty last record. An empty text holds no record.
[[nodiscard]] QStringList tietueet(QStringView teksti);
// The fields of one record.
[[nodiscard]] QStringList kentat(QStringView tietue);

// The text with both markers removed, so that it can stand in a field.
[[nodiscard]] QString ilmanMerkkeja(QString teksti);
// One record of the fields. A field never carries a marker into the file: both are removed from it.
[[nodiscard]] QString tietue(const QStringList &kentat);
// The file's text of the records.
[[nodiscard]] QString teksti(const QStringList &tietueet);

// The records of the file; none when the file is missing. A byte-order mark and line ends after the
// last record, which an editor may add, are dropped. No value when the file is there but cannot
// be read.
[[nodiscard]] std::optional<QStringList> lue(const QString &polku);
// Replaces the file whole and atomically; no records remove it (a missing file is no failure).
// False when the file could not be written or removed.
[[nodiscard]] bool kirjoita(const QString &polku, const QStringList &tietueet);

} // namespace tietuetiedosto
