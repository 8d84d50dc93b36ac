/*
 * Keeps the program's file types in one constant table and hands each out as a pointer by its row
 * number. Initialize() builds and registers the set; until then the accessors return nullptr. The
 * row numbers are written out in the accessors, so a row inserted or moved in the table silently
 * changes what they return.
 */
#include "filetypes.h"

#include "filetypeset_p.h"

#include <array>

namespace FileTypes
{

namespace
{
// The set in the order it is built and listed.
constexpr std::array<FileTypeRivi, 18> rivit = {{
    {u"text/plain", u".ascii;.text;.txt", u"TEXT", u"ttxt", u""},
    {u"icaltiedosto", u".ics", u"????", u"????", u""},
    {u"To-Do List", u".thva", u"TEXT", u"????", u""},
    {u"muistiotiedosto", u".ovld", u"OVLD", u"TQan", u""},
    {u"tarvTietokantatiedosto", u".tvdb", u"", u"", u""},
    {u"image/tiff", u".jfx;.tif;.tiff", u"TIFF", u"????", u"public.tiff", u"FileTypes.kTiffKuva"},
    {u"image/jpeg", u".jfif;.jpe;.jpeg;.jpg", u"JPEG", u"prvw", u"public.jpeg", u"FileTypes.kJpegKuva"},
    {u"image/png", u".png", u"PNGf", u"ogle", u"public.png", u"FileTypes.kPngKuva"},
    {u"OrveliaSarjaAjastinTietokanta", u".ovsadb", u"", u"", u"com.norrvik.orvelia.sarjaajastintietokanta"},
    {u"OrveliaSarjaAjastinExportTiedosto", u".saeto", u"", u"", u"com.norrvik.orvelia.sarjaajastinexporttiedosto", u"SarjaAjastinIkkuna.kVientitiedosto"},
    {u"montakuvaa", u".jpg;.jpeg;.bmp;.tif;.tiff;.png;.gif", u"", u"", u""},
    {u"OrveliaPaivakirjatiedosto", u".ovpkdb", u"", u"", u""},
    {u"application/applefile", u".app", u"BINA", u"TIGR", u""},
    {u"special/any", u"", u"????", u"????", u""},
    {u"application/msword", u".doc,.docx", u"WDBN", u"MSWD", u""},
    {u"application/pdf", u".pdf", u"PDF ", u"prvw", u"com.adobe.pdf"},
    {u"application/msexcel", u".xls,.xlsx", u"????", u"MSWD", u""},
    {u"text/html", u".htm;.html", u"TEXT", u"????", u"public.html"},
}};

FileTypeSet &joukko()
{
    // Made at the first call and shared by every function here. It only views the table, which
    // lasts as long as the program does.
    static FileTypeSet joukko(rivit);
    return joukko;
}

const platform::FileType *tyyppi(std::size_t i)
{
    return joukko().tyyppi(i);
}
} // namespace

const platform::FileType *TextPlain()
{
    return tyyppi(0);
}

const platform::FileType *Icaltiedosto()
{
    return tyyppi(1);
}

const platform::FileType *ToDoList()
{
    return tyyppi(2);
}

const platform::FileType *Muistiotiedosto()
{
    return tyyppi(3);
}

const platform::FileType *TarvTietokantatiedosto()
{
    return tyyppi(4);
}

const platform::FileType *ImageTiff()
{
    return tyyppi(5);
}

const platform::FileType *ImageJpeg()
{
    return tyyppi(6);
}

const platform::FileType *ImagePng()
{
    return tyyppi(7);
}

const platform::FileType *OrveliaSarjaAjastinTietokanta()
{
    return tyyppi(8);
}

const platform::FileType *OrveliaSarjaAjastinExportTiedosto()
{
    return tyyppi(9);
}

// Row 10 repeats the extensions of the single picture kinds in rows 5 to 7 and is registered after
// them; .bmp and .gif stand in this row alone.
const platform::FileType *Montakuvaa()
{
    return tyyppi(10);
}

const platform::FileType *OrveliaPaivakirjatiedosto()
{
    return tyyppi(11);
}

const platform::FileType *ApplicationApplefile()
{
    return tyyppi(12);
}

// Row 13 has an empty extension list.
const platform::FileType *SpecialAny()
{
    return tyyppi(13);
}

const platform::FileType *ApplicationMsword()
{
    return tyyppi(14);
}

const platform::FileType *ApplicationPdf()
{
    return tyyppi(15);
}

const platform::FileType *ApplicationMsexcel()
{
    return tyyppi(16);
}

// Row 17 is the last of the 18, so a type appended to the table takes 18 and leaves the other
// numbers as they are.
const platform::FileType *TextHtml()
{
    return tyyppi(17);
}

QList<const platform::FileType *> pAllFileTypes()
{
    return joukko().kaikki();
}

// Descriptions are looked up in the catalog during the first call, and a later call does not
// refresh them.
void Initialize()
{
    joukko().rakenna();
}

} // namespace FileTypes
