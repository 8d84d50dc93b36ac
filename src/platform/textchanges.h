#pragma once

#include <QList>
#include <QString>

#include <functional>

class QTextDocument;

namespace platform
{

// New text in the character format of a character of the document as it was, as text typed in
// place of a selection takes the format of its last character: an image's or another object's
// format gives its look without the object.
struct NewText {
    QString text;
    int formatOf = 0; // a position in the document before any change
};

// The document's characters [from, to) give way to the pieces, one after another.
struct TextChange {
    int from = 0;
    int to = 0;
    QList<NewText> pieces;
};

// Makes the changes, ascending and apart, in positions of the document as it was, as one step to
// undo. Each run of a paragraph from its first change to its last is put in once, its unchanged
// text in the formats it had, so that the work grows with the text and not with the changes
// times the paragraph's length: each edit of a paragraph costs as much as the paragraph has lines.
void changeTexts(QTextDocument &document, const QList<TextChange> &changes);

// Puts what `fill` writes into an empty document like this one (its default font and text
// options) in place of the document's whole content, styles kept, as one step to undo, where
// setting the text anew would clear the undo history.
void replaceAll(QTextDocument &document, const std::function<void(QTextDocument &)> &fill);

} // namespace platform
