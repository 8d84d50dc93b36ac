#pragma once

#include "platform/filetypes.h"

#include <QList>

// The program's document file types: its own files (to-do list, memo, diary and series-timer
// databases, series-timer export, the companion device register's database), the standard kinds
// it reads (iCalendar, text, HTML, pictures, PDF, Word, Excel) and the broad kinds any picture,
// application and any file. Windows pass the types' names as dialog filters and drop kinds, and a
// file reports the name of the type it matches (platform::filetypes::typeOf): an iCalendar file
// reports "icaltiedosto". Built once at start-up, before any window opens.
namespace FileTypes
{

[[nodiscard]] const platform::FileType *TextPlain();
[[nodiscard]] const platform::FileType *Icaltiedosto();
[[nodiscard]] const platform::FileType *ToDoList();
[[nodiscard]] const platform::FileType *Muistiotiedosto();
[[nodiscard]] const platform::FileType *TarvTietokantatiedosto();
[[nodiscard]] const platform::FileType *ImageTiff();
[[nodiscard]] const platform::FileType *ImageJpeg();
[[nodiscard]] const platform::FileType *ImagePng();
[[nodiscard]] const platform::FileType *OrveliaSarjaAjastinTietokanta();
[[nodiscard]] const platform::FileType *OrveliaSarjaAjastinExportTiedosto();
[[nodiscard]] const platform::FileType *Montakuvaa();
[[nodiscard]] const platform::FileType *OrveliaPaivakirjatiedosto();
[[nodiscard]] const platform::FileType *ApplicationApplefile();
[[nodiscard]] const platform::FileType *SpecialAny();
[[nodiscard]] const platform::FileType *ApplicationMsword();
[[nodiscard]] const platform::FileType *ApplicationPdf();
[[nodiscard]] const platform::FileType *ApplicationMsexcel();
[[nodiscard]] const platform::FileType *TextHtml();

// Every type of the set in table order; empty before the set is built.
[[nodiscard]] QList<const platform::FileType *> pAllFileTypes();

// Builds the set once and registers every type; a second call does nothing.
void Initialize();

} // namespace FileTypes
