#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class QTextDocument;

// The stored forms of a memo's styled text, shared by the memo and diary databases.
//
// The RTF form, as column tekstisisalto holds it: the document as RTF (platform::rtf::write),
// every apostrophe byte (39) replaced by byte 11, then Base64 in lines of 76 characters. Files
// written by older versions use the same form, so it stays. The plain-text companion (column
// pelkkateksti) has CR line breaks and the apostrophe conversion; it is the fallback when the
// RTF cannot be read.
//
// The older style-run form: one record per run of equal character format, back to back, each
// bold, italic, underline (one byte each), the size in whole points (int16), the text colour
// (ARGB, uint32), the font name's byte length n (int32), the UTF-8 font name and a zero byte,
// the UTF-8 text and a zero byte; numbers little-endian. The whole chain then passes the
// apostrophe conversion (byte 39 to 11); reading turns 11 back to 39 in the texts only, so a
// number byte 39 reads back as 11.
namespace muistiomuodot
{

inline constexpr int base64Rivinpituus = 76;

// Layers 1 and 2: the document's RTF with every byte 39 turned into 11. The RTF writer leaves
// out control characters, so the result holds no byte 11 of its own.
[[nodiscard]] QByteArray rtfHeittomerkitMuunnettuina(const QTextDocument &dokumentti);
// Layer 3: Base64 in lines of 76 characters joined by LF, the last line possibly shorter.
[[nodiscard]] QString base64Riveina(QByteArrayView tavut);
// Undoes layer 3, skipping every line break and blank wherever it stands. Invalid Base64 gives
// the empty array.
[[nodiscard]] QByteArray puraBase64(QStringView teksti);

// The value of column tekstisisalto for a document, and for the document's RTF as
// platform::rtf::write gives it (layers 2 and 3 over it).
[[nodiscard]] QString tallennettavaTeksti(const QTextDocument &dokumentti);
[[nodiscard]] QString tallennettavaTeksti(const QByteArray &rtf);
// The value of column pelkkateksti: the plain text, line breaks as CR, a stray character of
// code 11 as CR too (it would read back as an apostrophe), then the apostrophe conversion.
[[nodiscard]] QString tallennettavaPelkkaTeksti(const QTextDocument &dokumentti);

enum class Lahde { Rtf, PelkkaTeksti };
// Fills the document from the two stored columns. The document is emptied first.
Lahde taytaDokumentti(QStringView tekstisisalto, const QString &pelkkateksti, QTextDocument &dokumentti);
// The same for a row changed since it was read, `tyylitLuetut` telling that its styled form is
// still the one read: the change is then in the plain text alone (as an UPDATE of pelkkateksti by
// another program leaves it), and the styled form, an older text's, is not read.
Lahde taytaMuuttuneesta(QStringView tekstisisalto, const QString &pelkkateksti, bool tyylitLuetut, QTextDocument &dokumentti);
// Fills the document as taytaDokumentti does from the columns that a document whose RTF is `rtf`
// was just stored as (tallennettavaTeksti(rtf)): the RTF is read as it was written, without
// taking its stored layers off again.
Lahde taytaKirjoitetusta(QByteArrayView rtf, const QString &pelkkateksti, QTextDocument &dokumentti);

// One run of the style-run form.
struct Tyyliajo {
    QString teksti;
    QString fontti;
    int koko = 12; // whole points
    bool lihavoitu = false;
    bool kursivoitu = false;
    bool alleviivattu = false;
    QColor vari = Qt::black;

    friend bool operator==(const Tyyliajo &, const Tyyliajo &) = default;
};

// The runs of a document: one per fragment of equal format; a paragraph end is a CR at the end
// of the paragraph's last run (an empty paragraph is a run of its own).
[[nodiscard]] QList<Tyyliajo> tyyliajot(const QTextDocument &dokumentti);
[[nodiscard]] QByteArray tyyliajoketju(const QList<Tyyliajo> &ajot);
// None when a record runs past the end of the chain. The empty chain gives no runs.
[[nodiscard]] std::optional<QList<Tyyliajo>> luetutTyyliajot(QByteArrayView ketju);
// Fills the document from a style-run chain, or from the plain text when the chain is empty or
// cut short.
Lahde taytaTyyliajoista(QByteArrayView ketju, const QString &pelkkateksti, QTextDocument &dokumentti);

// A dropped text: every TAB to a space, every character of code 11 to CR.
[[nodiscard]] QString poistaTabitJaVaaratRivivaihdot(QString teksti);
// A dropped file's text in place of the document's whole content, as one edit that undo takes
// back: RTF (beginning "{\rtf") as styled text, anything else as plain text with TABs and
// characters of code 11 turned as above. A line ends at CR LF, LF or CR alike.
void korvaaPudotetulla(QTextDocument &dokumentti, const QString &teksti);
// Typed or pasted text: a character of code 11 becomes a line break in a text area, a space in a
// one-line field, so that none reaches a stored value, where it would read back as an apostrophe.
[[nodiscard]] QString pystysarkaimetRivinvaihdoiksi(QString teksti);
[[nodiscard]] QString pystysarkaimetValilyonneiksi(QString teksti);

// Words separated by spaces and CRs, runs of spaces counted as one; a space at either end makes
// an empty word that counts. The empty text has no words.
[[nodiscard]] int kuinkaMontaSanaa(QStringView teksti);

// A subject made from a memo's text: its first 40 characters, line breaks and TABs as spaces,
// then pairs of spaces to one in a single pass (three or four spaces become two).
[[nodiscard]] QString luoKoneellisestiOtsikko(QStringView teksti);

} // namespace muistiomuodot
