/*
 * Decodes 8-bit RTF text by codepage number, and maps font charsets to codepages and characters to
 * Windows-1252 bytes. The reader takes a font's codepage from codepageOfCharset() and later passes
 * it, or the document's own, to CodepageDecoder::decode(). That tries ASCII, UTF-8 and a cached
 * system converter before the built-in Windows-1252 table, so an unknown codepage still gives
 * text. cp1252Byte() searches the same table the other way.
 */
#include "rtfcodepage_p.h"

#include <array>

namespace platform::rtf::detail
{

namespace
{

// Windows-1252 bytes 0x80..0x9F; the rest of the upper half equals Latin-1. Unassigned bytes
// keep their C1 code point, as Windows does.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC,
    0x0081,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0x008D,
    0x017D,
    0x008F,
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0x009D,
    0x017E,
    0x0178,
};

QString decodeCp1252(QByteArrayView bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the size is known beforehand and every position
    // is written below.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        // A plain char may be signed, which would make 0x80 negative and break the range test. As
        // unsigned, 0x80 takes index 0, U+20AC, while 0xE4 stays U+00E4.
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// Numbers come straight from the file, so this list also bounds the decoder cache: with 1252
// handled apart, at most 16 codepages reach it.
bool isKnown(int codepage)
{
    switch (codepage) {
    case 437:
    case 850:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 10000:
        return true;
    default:
        return codepage >= 1250 && codepage <= 1258;
    }
}

QByteArray converterName(int codepage)
{
    switch (codepage) {
    case 437:
        return QByteArrayLiteral("IBM437");
    case 850:
        return QByteArrayLiteral("IBM850");
    case 932:
        return QByteArrayLiteral("Shift_JIS");
    case 936:
        return QByteArrayLiteral("GBK");
    case 949:
        return QByteArrayLiteral("windows-949");
    case 950:
        return QByteArrayLiteral("Big5");
    case 10000:
        return QByteArrayLiteral("macintosh");
    // Serves 874 and 1250 to 1258, giving names such as "windows-1250".
    default:
        return "windows-" + QByteArray::number(codepage);
    }
}

} // namespace

int codepageOfCharset(int charset)
{
    switch (charset) {
    case 0: // ANSI
    case 2: // symbol fonts: their bytes are read as ANSI
        return 1252;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    // With 0 the reader falls back on the document's codepage.
    default:
        return 0;
    }
}

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

int cp1252Byte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return unit;
    }
    for (std::size_t i = 0; i < cp1252High.size(); ++i) {
        // The test against 0xFF passes over the unassigned entries, so U+0081 gives -1, while
        // U+0160 at index 10 gives 0x8A.
        if (cp1252High[i] == unit && unit > 0xFF) {
            return int(0x80 + i);
        }
    }
    return -1;
}

QString CodepageDecoder::decode(int codepage, QByteArrayView bytes)
{
    // Comes first so that plain text needs no converter, whatever the codepage.
    if (isAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    if (codepage == 65001) {
        return QString::fromUtf8(bytes);
    }
    if (codepage != defaultCodepage && isKnown(codepage)) {
        if (QStringDecoder *decoder = decoderFor(codepage)) {
            return decoder->decode(bytes);
        }
    }
    return decodeCp1252(bytes);
}

QStringDecoder *CodepageDecoder::decoderFor(int codepage)
{
    auto found = m_decoders.find(codepage);
    if (found == m_decoders.end()) {
        // Stateless, so a multibyte character cut off at the end of one run cannot spill into the
        // next text decoded by the same cached converter.
        auto decoder = std::make_unique<QStringDecoder>(converterName(codepage).constData(), QStringConverter::Flag::Stateless);
        if (!decoder->isValid()) {
            // The null is cached too: a converter the system lacks is looked for once, and
            // decode() then uses Windows-1252.
            decoder.reset();
        }
        found = m_decoders.emplace(codepage, std::move(decoder)).first;
    }
    // The map keeps ownership; the pointer is valid as long as this CodepageDecoder.
    return found->second.get();
}

} // namespace platform::rtf::detail
