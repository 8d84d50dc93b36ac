#include "textarea.h"

#include "platform/regularfile.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextOption>

namespace platform
{

TextArea::TextArea(QWidget *parent)
    : QTextEdit(parent)
{
    connect(this, &QTextEdit::cursorPositionChanged, this, &TextArea::keepCaretParagraphShaped);
}

void TextArea::keepCaretParagraphShaped()
{
    const QTextBlock block = textCursor().block();
    // A paragraph the caret left drops its shaped text again at its next paint, unless its
    // spelling marks keep it (spelling::Highlighter).
    if (!m_shaped.isNull() && m_shaped.document() == document()) {
        const QTextBlock left = m_shaped.block();
        if (left != block && left.layout() && left.layout()->formats().isEmpty()) {
            left.layout()->setCacheEnabled(false);
        }
    }
    if (!block.isValid()) {
        m_shaped = QTextCursor();
        return;
    }
    block.layout()->setCacheEnabled(true);
    m_shaped = QTextCursor(block);
}

QVariant TextArea::loadResource(int type, const QUrl &name)
{
    return regularfile::documentResource(type, name);
}

void TextArea::paintEvent(QPaintEvent *event)
{
    // An area that takes typing draws its cursor over the placeholder: Qt's own drawing.
    if (!isReadOnly() || placeholderText().isEmpty() || !document()->isEmpty()) {
        QTextEdit::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = int(document()->documentMargin());
    QTextOption wrap(Qt::AlignTop | Qt::AlignLeft);
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(viewport()->rect().adjusted(margin, margin, -margin, -margin)), placeholderText(), wrap);
}

QVariant TextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant read = regularfile::documentResource(type, name);
    return read.isValid() ? read : QTextDocument::loadResource(type, name);
}

} // namespace platform
