#pragma once

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>
#include <QVariant>

namespace platform
{

// Styled text pasted or dropped from another program may name pictures by their files, which a
// text document opens itself to show them, and would wait for good at a named pipe. The program's
// text areas and the documents it prints read them as every file is read, through
// regularfile::documentResource.
// An empty read-only area's placeholder, which says why it takes no typing and often names a
// file, wraps also inside a word wider than the area: Qt wraps it at word boundaries only and
// cuts off the rest of a long file name at the area's edge.
// The paragraph that holds the caret keeps its shaped text: Qt drops a paragraph's shaped text
// once it is drawn and shapes the caret's line anew to place the caret, at every key, caret move
// and blink, a format run at a time (a long paragraph's whole run).
class TextArea : public QTextEdit
{
public:
    explicit TextArea(QWidget *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void keepCaretParagraphShaped();

    // In the paragraph that keeps its shaped text for the caret.
    QTextCursor m_shaped;
};

class TextDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace platform
