#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QString;
class QTextDocument;

// Styled text in the Rich Text Format, to and from QTextDocument: the stored form of the week
// notes, the memos and the diary.
//
// Kept styles: font family, size, bold, italic, underline, strike-through, text and background
// colour, paragraph alignment, line breaks and tabs. Sizes follow the program's rule that one
// point is one pixel: RTF half-points become pixel sizes, rounded half up, and a size that the
// document gives in points is written as the pixels it is shown at, so that it reads back as shown.
// A font named as the reading document's default font reads with that font's stand-in faces.
namespace platform::rtf
{

// The whole document as RTF. The result is 7-bit ASCII: every other character is written as
// \uN with a Windows-1252 fallback byte (or "?"), characters beyond U+FFFF as surrogate pairs.
// Every paragraph ends with \par; runs without a font or size of their own are written in the
// document's default font.
[[nodiscard]] QByteArray write(const QTextDocument &document);

struct ReadResult {
    bool isRtf = false; // the bytes begin with "{\rtf", white space before it allowed
    bool complete = false; // the outermost group was closed; false for a cut file
};

// Replaces the document's content with what can be read from rtf. Tolerant of what other
// programs write: unknown control words are ignored, unknown \* groups, pictures, field
// instructions and the font, colour, style and information tables give no text, and a field
// keeps its shown result. \'hh and raw 8-bit bytes are read in the codepage of the current font's
// \fcharset, else of \ansicpg (Windows-1252 by default). Malformed input never fails: groups nested
// deeper than a limit are read as part of their outer group, numbers are clamped, a cut file
// keeps the text read so far, and text after the closing brace is ignored. When the bytes are not
// RTF, the document is left empty.
// A font, size or colour that the RTF does not give is left to the document's default. A final
// \par ends the last paragraph, as in word processors' files, except in the macOS text system's
// RTF (\cocoartf), where it begins an empty one. Table cells are read as text separated by tabs,
// one row to a paragraph. The undo history is cleared.
ReadResult read(QByteArrayView rtf, QTextDocument &document);

enum class Source { Rtf, PlainText };

// Fills the document from a stored RTF form, or from its stored plain-text copy when the RTF
// cannot be read: when it does not begin with "{\rtf", or when no text at all can be read from it
// while the plain text has some. The plain text's line ends (CR, LF or CR LF) become paragraphs.
// The stored forms' outer layers (Base64, the apostrophe conversion) are the caller's to undo first.
Source readStored(QByteArrayView rtf, const QString &plainText, QTextDocument &document);

} // namespace platform::rtf
