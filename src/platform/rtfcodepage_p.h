#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>
#include <memory>

namespace platform::rtf::detail
{

constexpr int defaultCodepage = 1252;

// The Windows codepage of a font's \fcharsetN, or 0 when the charset names none.
[[nodiscard]] int codepageOfCharset(int charset);

// Whether every byte is 7-bit, which every codepage reads as ASCII.
[[nodiscard]] bool isAscii(QByteArrayView bytes);

// The Windows-1252 byte of a character, or -1 when that codepage lacks it (ASCII gives itself).
[[nodiscard]] int cp1252Byte(char16_t unit);

// Decodes the bytes of \'hh escapes and raw 8-bit text. Codepages that the system's converters
// do not know are read as Windows-1252, which a built-in table covers.
class CodepageDecoder
{
public:
    [[nodiscard]] QString decode(int codepage, QByteArrayView bytes);

private:
    QStringDecoder *decoderFor(int codepage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace platform::rtf::detail
