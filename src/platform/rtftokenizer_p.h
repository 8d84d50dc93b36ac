#pragma once

#include <QByteArrayView>

namespace platform::rtf::detail
{

// One lexical unit of an RTF byte stream.
struct Token {
    enum class Kind {
        GroupStart, // {
        GroupEnd, // }
        ControlWord, // \name or \nameN, the delimiting space consumed
        ControlSymbol, // \ and one non-letter; a backslash before a line end comes as '\n'
        HexByte, // \'hh
        Text, // raw bytes up to the next \ { } or line end
        End,
    };
    Kind kind = Kind::End;
    QByteArrayView word; // ControlWord: the letters, at most maxWordLength of them
    bool hasParameter = false;
    int parameter = 0; // clamped to the int range, however many digits stood there
    char symbol = 0; // ControlSymbol
    unsigned char byte = 0; // HexByte
    QByteArrayView text; // Text
};

// Splits RTF bytes into tokens. Never reads past the end: a cut control word or hex escape
// just ends early. Line ends outside control symbols are dropped, as RTF says.
class Tokenizer
{
public:
    static constexpr qsizetype maxWordLength = 32;

    explicit Tokenizer(QByteArrayView input);

    [[nodiscard]] Token next();
    // Jumps over the binary data of \binN; stops at the end of the input.
    void skipBytes(qint64 count);
    [[nodiscard]] qsizetype position() const
    {
        return m_pos;
    }

private:
    Token controlSequence();

    QByteArrayView m_in;
    qsizetype m_pos = 0;
};

} // namespace platform::rtf::detail
