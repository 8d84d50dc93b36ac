#pragma once

#include <QString>

class QTextCursor;

// Commands on a styled text that the memo and diary windows share: old-style figures to
// ordinary digits, and copying and pasting without styles.
namespace tekstimuunnokset
{

// The ordinary digit of an old-style figure (U+F643…U+F64C and U+F730…U+F739); any other text
// is returned as it is, character for character.
[[nodiscard]] QString NumeroGemenaTavalliseksi(QString teksti);

// Replaces each old-style figure of the selection, or of the whole text when nothing is
// selected, by its digit in the figure's style, the other characters keeping theirs, as one step
// to undo. The caret or the selection stays where it was.
void muunnaNumerot(QTextCursor &kursori);

// The selected text to the clipboard as plain text; nothing for an empty selection.
void kopioiIlmanTyylia(const QTextCursor &kursori);
// The clipboard's text in place of the selection, without its styles; nothing when the clipboard
// holds no text.
void sijoitaIlmanTyylia(QTextCursor &kursori);
[[nodiscard]] bool leikepoydallaTekstia();

} // namespace tekstimuunnokset
