#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class QTextCursor;
class QTextDocument;

// One record found by the search over all records: its ID, its plain text as stored (with code
// 11 for apostrophes) and the search text; hit positions are filled on request.
struct HakuTietoLuokka {
    qint64 ID = 0;
    QString tekstivarasto;
    QList<int> osumaKohdat; // 1-based, ascending
    QString hakutermi;
    QString SQLpaiva; // the day of a diary hit; empty for memos

    // Appends the 1-based start of every occurrence of the term, overlapping ones too, letter
    // case ignored. An empty term has none.
    void teeOsumakohdat(QStringView termi);
};
// Moved as its bytes, as its members are: a list of thousands of hits grows without moving each.
Q_DECLARE_TYPEINFO(HakuTietoLuokka, Q_RELOCATABLE_TYPE);

// Finding and replacing in a text, letter case ignored, offsets in characters from 0.
namespace muistiohaku
{

// The first hit starting at or after the offset; none for an empty search text.
[[nodiscard]] std::optional<qsizetype> etsi(QStringView teksti, QStringView haettava, qsizetype alku);

// Replaces every hit in the document and gives their number, until no hit is left: a hit that a
// replacement forms with the text beside it is replaced too, as if each pass searched the whole
// text again from its start. A hit made of replacements' text alone is left, so that a
// replacement that holds the search text (in any case) is not found again and the operation
// always ends. An empty search text replaces nothing. The work grows with the text's length, also
// in one long paragraph; the replacements are one step to undo, each takes the style of its hit's
// last character, and the text around them keeps its styles.
int korvaaKaikki(QTextDocument &dokumentti, const QString &haettava, const QString &korvaava);

// Replaces the cursor's selection, whatever it holds, and selects the next hit from the start of
// the inserted text (a hit inside it counts), or from `ennen` characters before it; with none,
// the caret goes to the end of the text. Nothing happens without a selection. True when it
// replaced.
bool korvaaJaEtsiSeuraava(QTextCursor &kursori, const QString &haettava, const QString &korvaava, int ennen = 0);

} // namespace muistiohaku
