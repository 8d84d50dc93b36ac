#include "textarea.h"

#include "platform/regularfile.h"

#include <QPainter>
#include <QTextOption>

namespace platform
{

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
