#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace platform
{
class Date;
}

// The memo store's rules that need no database: the stored list order, the calendar notes and
// the dates of a record.
namespace muistiosaannot
{

// The memo list order as stored: IDs joined by TAB; the empty text is the empty list.
[[nodiscard]] QStringList jarjestysTekstista(QStringView teksti);
[[nodiscard]] QString jarjestysTekstiksi(const QStringList &idt);

// The order made to list exactly the table's records: IDs the table no longer has leave, the
// rest keeps its order, and the table's IDs missing from it are appended in the table's order.
// None when the order already lists exactly the table's records (compared as sets of IDs, never
// by counts).
[[nodiscard]] std::optional<QStringList> sovitettuJarjestys(const QStringList &jarjestys, const QStringList &taulunIdt);

// A memo file's category or priority terms (stored joined by TAB) with more of them: sorted with
// letter case ignored, each term once, the first of those that differ only in case kept.
[[nodiscard]] QStringList termilista(const QStringList &termit, QStringView lisattavat);

// The date a record shows: its change date when there is one, else its entry date, as D.M.YYYY;
// empty when neither is a date.
[[nodiscard]] QString naytettavaPaiva(QStringView muutospv, QStringView kirjauspv);

// A calendar note as column lisatietoja holds it: D.M.YYYY (whatever the locale), TAB and the
// note, whose TABs and line breaks become spaces so that the line stays one note.
[[nodiscard]] QString merkintaRivi(const platform::Date &paiva, QStringView merkinta);
// The notes of every record by date (the lisatietoja columns as stored, apostrophes turned
// back). Lines without a readable date before their TAB are skipped; notes of one date are
// joined by LF in the order given.
[[nodiscard]] QMap<QDate, QString> merkinnatPaivittain(const QStringList &lisatietojat);
// All notes as App::muistiomerkinnat keeps them: the readable lines, one per line.
[[nodiscard]] QString merkinnatRiveina(const QStringList &lisatietojat);

} // namespace muistiosaannot
