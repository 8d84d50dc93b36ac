/*
 * Cuts RTF bytes into tokens in one forward pass, copying nothing. next() decides by the byte at
 * m_pos and hands whatever starts with a backslash to controlSequence(); both leave m_pos just
 * past what they consumed, so repeated calls walk the input until an End token comes. Word and
 * text tokens are views into the input, whose bytes must outlive them.
 */
#include "rtftokenizer_p.h"

#include <limits>

namespace platform::rtf::detail
{

namespace
{

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns -1 for a byte that is no hex digit, which keeps it apart from a zero.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

Tokenizer::Tokenizer(QByteArrayView input)
    : m_in(input)
{
}

Token Tokenizer::next()
{
    const qsizetype size = m_in.size();
    while (m_pos < size) {
        const char c = m_in[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            return Token {.kind = Token::Kind::GroupStart};
        case '}':
            ++m_pos;
            return Token {.kind = Token::Kind::GroupEnd};
        case '\\':
            return controlSequence();
        case '\r':
        case '\n':
            ++m_pos;
            continue;
        default:
            break;
        }
        // The byte here is an ordinary one, so a text token is never empty and m_pos moves on.
        const qsizetype start = m_pos;
        while (m_pos < size) {
            const char t = m_in[m_pos];
            if (t == '{' || t == '}' || t == '\\' || t == '\r' || t == '\n') {
                break;
            }
            ++m_pos;
        }
        return Token {.kind = Token::Kind::Text, .text = m_in.sliced(start, m_pos - start)};
    }
    return Token {};
}

Token Tokenizer::controlSequence()
{
    const qsizetype size = m_in.size();
    ++m_pos; // the backslash
    if (m_pos >= size) {
        return Token {};
    }
    const char c = m_in[m_pos];
    if (!isLetter(c)) {
        ++m_pos;
        if (c == '\'') {
            // Neither digit is consumed unless both are valid: \'e9 gives 14 * 16 + 9 = 233, while
            // \'zz leaves zz to be read as text.
            if (m_pos + 1 < size) {
                const int high = hexValue(m_in[m_pos]);
                const int low = hexValue(m_in[m_pos + 1]);
                if (high >= 0 && low >= 0) {
                    m_pos += 2;
                    return Token {.kind = Token::Kind::HexByte, .byte = static_cast<unsigned char>(high * 16 + low)};
                }
            }
            // A broken escape is dropped; what follows is read as it stands.
            return Token {.kind = Token::Kind::ControlSymbol, .symbol = '\''};
        }
        // Of a \r\n pair only the \r is consumed here; next() drops the \n.
        return Token {.kind = Token::Kind::ControlSymbol, .symbol = (c == '\r' ? '\n' : c)};
    }

    const qsizetype start = m_pos;
    while (m_pos < size && isLetter(m_in[m_pos])) {
        ++m_pos;
    }
    Token token {.kind = Token::Kind::ControlWord};
    // Letters beyond the limit are consumed too, so they don't turn up as text.
    token.word = m_in.sliced(start, std::min(m_pos - start, maxWordLength));

    bool negative = false;
    // A minus without a digit behind it stays in the input as text.
    if (m_pos + 1 < size && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    if (m_pos < size && isDigit(m_in[m_pos])) {
        // Saturates instead of overflowing, however many digits follow.
        constexpr qint64 limit = qint64(std::numeric_limits<int>::max()) + 1;
        qint64 value = 0;
        while (m_pos < size && isDigit(m_in[m_pos])) {
            value = std::min(limit, value * 10 + (m_in[m_pos] - '0'));
            ++m_pos;
        }
        token.hasParameter = true;
        // The cap, 2147483648, fits an int only when negated; a positive value stops at
        // 2147483647.
        token.parameter = negative ? int(-value) : int(std::min(value, limit - 1));
    }
    // Only one space belongs to the word; a second one is text.
    if (m_pos < size && m_in[m_pos] == ' ') {
        ++m_pos;
    }
    return token;
}

void Tokenizer::skipBytes(qint64 count)
{
    if (count <= 0) {
        return;
    }
    m_pos = qsizetype(std::min<qint64>(qint64(m_in.size()), qint64(m_pos) + count));
}

} // namespace platform::rtf::detail
