/*
 * Keeps one shared set of file types, described by a constant table, and makes the sound choosers'
 * filter text from it. The accessors fetch their type from the set by a fixed row number, so table
 * and accessors must change together. Initialize builds the set; aaniSuodatin calls it itself, so
 * a chooser needs no earlier call. The Ogg sounds are not in the table and are added only to the
 * finished filter text.
 */
#include "aanityypit.h"

#include "filetypeset_p.h"
#include "text/catalog.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace Aanityypit
{

namespace
{
// The set in the order it is built and listed.
constexpr std::array<FileTypeRivi, 16> rivit = {{
    {u"audio/aiff", u".aiff;.aif;.aifc;.cdda", u"AIFF", u"TVOD", u"", u"Aanityypit.kAiffAani"},
    {u"audio/mp3", u".mp3;.swa", u"Mp3 ", u"TVOD", u"", u"Aanityypit.kMp3Aani"},
    {u"audio/mp4", u".mp4", u"mpg4", u"TVOD", u"", u"Aanityypit.kMp4Aani"},
    {u"audio/midi", u".mid;.midi;.smf;.kar", u"Midi", u"TVOD", u"", u"Aanityypit.kMidiTiedosto"},
    {u"audio/wav", u".wav;.bwf", u".WAV", u"TVOD", u"", u"Aanityypit.kWaveAani"},
    {u"audio/aac", u".aac;.adts", u"adts", u"TVOD", u"", u"Aanityypit.kAacAani"},
    {u"audio/m4a", u".m4a", u"M4A ", u"hook", u"", u"Aanityypit.kM4aAani"},
    {u"audio/m4b", u".m4b", u"M4B ", u"hook", u"", u"Aanityypit.kM4bAanikirja"},
    {u"audio/m4p", u".m4p", u"M4P ", u"hook", u"", u"Aanityypit.kM4pAani"},
    {u"audio/mpeg", u".mpeg;.mpg;.m1s;.m1a;.mp2;.mpm;.mpa;.m2a;.mp3;.swa", u"MPEG", u"TVOD", u"", u"Aanityypit.kMpegAani"},
    {u"audio/mpeg3", u".mp3;.swa", u"Mp3 ", u"TVOD", u"", u"Aanityypit.kMp3Aani"},
    {u"video/quicktime", u".moov;.mov;.qt;.mqv", u"MooV", u"TVOD", u"", u"Aanityypit.kQuickTimeElokuva"},
    {u"UnixAudioFile", u".au", u"", u"", u"", u"Aanityypit.kUnixAani"},
    {u"jpegkuva", u".jpg;.jpeg;.bmp", u"", u"", u"", u"Aanityypit.kJpegTaiBmpKuva"},
    {u"tiffkuva", u".tif;.tiff", u"", u"", u"", u"Aanityypit.kTiffKuva"},
    {u"montaKuvaa", u".jpg;.jpeg;.bmp;.tif;.tiff;.png", u"", u"", u"", u"Aanityypit.kKuvat"},
}};

// Created from the table on the first call and the same object ever after, so what Initialize
// builds is what the accessors and pAllFileTypes read.
FileTypeSet &joukko()
{
    static FileTypeSet joukko(rivit);
    return joukko;
}

// The index counts rows of the table from 0. A row added anywhere but at the end makes the
// accessors below it return their neighbour's type.
const platform::FileType *tyyppi(std::size_t i)
{
    return joukko().tyyppi(i);
}
} // namespace

const platform::FileType *AudioAiff()
{
    return tyyppi(0);
}

const platform::FileType *AudioMp3()
{
    return tyyppi(1);
}

const platform::FileType *AudioMp4()
{
    return tyyppi(2);
}

const platform::FileType *AudioMidi()
{
    return tyyppi(3);
}

const platform::FileType *AudioWav()
{
    return tyyppi(4);
}

const platform::FileType *AudioAac()
{
    return tyyppi(5);
}

const platform::FileType *AudioM4a()
{
    return tyyppi(6);
}

const platform::FileType *AudioM4b()
{
    return tyyppi(7);
}

const platform::FileType *AudioM4p()
{
    return tyyppi(8);
}

const platform::FileType *AudioMpeg()
{
    return tyyppi(9);
}

// Row 10 has the same extensions and caption key as row 1; only the type name differs, so the two
// stay separate entries.
const platform::FileType *AudioMpeg3()
{
    return tyyppi(10);
}

const platform::FileType *VideoQuicktime()
{
    return tyyppi(11);
}

const platform::FileType *UnixAudioFile()
{
    return tyyppi(12);
}

const platform::FileType *Jpegkuva()
{
    return tyyppi(13);
}

const platform::FileType *Tiffkuva()
{
    return tyyppi(14);
}

const platform::FileType *MontaKuvaa()
{
    return tyyppi(15);
}

QList<const platform::FileType *> pAllFileTypes()
{
    return joukko().kaikki();
}

void Initialize()
{
    joukko().rakenna();
}

QString All()
{
    return joukko().nimet();
}

QString aaniSuodatin()
{
    Initialize();
    // Cut at ";;", the separator between a dialog's choices, so that the first entry, the one for
    // all types together, can be changed alone. The local list hides the table of the same name.
    QStringList rivit = platform::filetypes::dialogFilter(All(), text::t(u"Aanityypit.kKaikkiTuetut")).split(u";;"_s);
    const QString ogg = u" *.oga *.ogg"_s;
    if (!rivit.isEmpty() && rivit.first().endsWith(u')')) {
        // Goes in just before the closing bracket: "X (*.a)" becomes "X (*.a *.oga *.ogg)". A
        // first entry that does not end in a bracket is left as it is, and Ogg then appears only
        // as its own choice below.
        rivit.first().insert(rivit.first().size() - 1, ogg);
    }
    rivit.append(text::t(u"Aanityypit.kOggAani") + u" (*.oga *.ogg)"_s);
    return rivit.join(u";;"_s);
}

} // namespace Aanityypit
