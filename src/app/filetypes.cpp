/*
 * Turns a constant table of eighteen rows into platform file types, registers them, and hands out
 * pointers to them. Initialize must run first: until then the named functions return null and
 * pAllFileTypes returns an empty list. Rows, stored types and named functions are tied together by
 * position alone.
 */
#include "filetypes.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace FileTypes
{

namespace
{
// Plain pointers to literals let the whole table be a compile-time constant; the QStrings are made
// later, in Initialize.
struct Rivi {
    const char16_t *nimi;
    const char16_t *paatteet;
    const char16_t *macTyyppi;
    const char16_t *macLuoja;
    const char16_t *uti;
};

// The set in the order it is built and listed.
constexpr std::array<Rivi, 18> rivit = {{
    {u"text/plain", u".ascii;.text;.txt", u"TEXT", u"ttxt", u""},
    {u"icaltiedosto", u".ics", u"????", u"????", u""},
    {u"To-Do List", u".thva", u"TEXT", u"????", u""},
    {u"muistiotiedosto", u".ovld", u"OVLD", u"TQan", u""},
    {u"tarvTietokantatiedosto", u".tvdb", u"", u"", u""},
    {u"image/tiff", u".jfx;.tif;.tiff", u"TIFF", u"????", u"public.tiff"},
    {u"image/jpeg", u".jfif;.jpe;.jpeg;.jpg", u"JPEG", u"prvw", u"public.jpeg"},
    {u"image/png", u".png", u"PNGf", u"ogle", u"public.png"},
    {u"OrveliaSarjaAjastinTietokanta", u".ovsadb", u"", u"", u"com.norrvik.orvelia.sarjaajastintietokanta"},
    {u"OrveliaSarjaAjastinExportTiedosto", u".saeto", u"", u"", u"com.norrvik.orvelia.sarjaajastinexporttiedosto"},
    {u"montakuvaa", u".jpg;.jpeg;.bmp;.tif;.tiff;.png;.gif", u"", u"", u""},
    {u"OrveliaPaivakirjatiedosto", u".ovpkdb", u"", u"", u""},
    {u"application/applefile", u".app", u"BINA", u"TIGR", u""},
    {u"special/any", u"", u"????", u"????", u""},
    {u"application/msword", u".doc,.docx", u"WDBN", u"MSWD", u""},
    {u"application/pdf", u".pdf", u"PDF ", u"prvw", u"com.adobe.pdf"},
    {u"application/msexcel", u".xls,.xlsx", u"????", u"MSWD", u""},
    {u"text/html", u".htm;.html", u"TEXT", u"????", u"public.html"},
}};

// Being a local static, the array is created on first use and lives until the program ends, so
// pointers into it stay valid between calls.
std::array<std::optional<platform::FileType>, 18> &tyypit()
{
    static std::array<std::optional<platform::FileType>, 18> t;
    return t;
}

// The index is not checked and must be below 18. The result points into the stored optional, so
// the caller must not delete it.
const platform::FileType *tyyppi(std::size_t i)
{
    const auto &t = tyypit()[i];
    return t ? &*t : nullptr;
}
} // namespace

// The number is the row's place in the table. Inserting or moving a row means renumbering the
// functions after it.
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

// This row repeats extensions of the TIFF, JPEG and PNG rows and adds .bmp and .gif, so an
// extension does not identify a single type.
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

const platform::FileType *TextHtml()
{
    return tyyppi(17);
}

// The list follows table order and owns nothing; its pointers are the same ones the named
// functions return.
QList<const platform::FileType *> pAllFileTypes()
{
    QList<const platform::FileType *> kaikki;
    for (const auto &t : tyypit()) {
        if (t) {
            kaikki << &*t;
        }
    }
    return kaikki;
}

void Initialize()
{
    // The first slot stands for the whole set: once it is filled, a repeated call returns without
    // registering the types twice.
    if (tyypit()[0]) {
        return;
    }
    // The table and the store are both declared with 18 places. A new row needs both sizes raised,
    // or this loop would write past the store.
    for (std::size_t i = 0; i < rivit.size(); ++i) {
        const Rivi &r = rivit[i];
        // Inside the loop this local hides the lookup function of the same name.
        platform::FileType tyyppi;
        tyyppi.Name = QString::fromUtf16(r.nimi);
        tyyppi.Extensions = QString::fromUtf16(r.paatteet);
        tyyppi.MacType = QString::fromUtf16(r.macTyyppi);
        tyyppi.MacCreator = QString::fromUtf16(r.macLuoja);
        tyyppi.Imported = true;
        tyyppi.UTI = QString::fromUtf16(r.uti);
        // The store keeps its own copy, as the local ends with each round.
        tyypit()[i] = tyyppi;
        platform::filetypes::registerType(tyyppi);
    }
}

} // namespace FileTypes
