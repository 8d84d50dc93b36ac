/*
 * Draws marks for spaces, tabs, line breaks and paragraph ends on a transparent widget laid over a
 * text area's viewport. marks() reads character positions from the document's layout and gives
 * rectangles in document coordinates; paintEvent() asks for those in view and shifts them by the
 * scroll bar values. The constructor ties the widget to the text area: the event filter follows
 * the viewport's size, and scrolling or editing triggers a repaint while the marks are shown.
 */
#include "invisiblecharacters.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace platform
{

namespace
{
// paintEvent() also compares glyphs with this one to pick the alignment, so no character in
// glyphFor() may share it.
constexpr QChar paragraphEnd = u'\u00B6';

// The mark of each invisible character; a line feed's is the paragraph end.
QChar glyphFor(QChar c)
{
    switch (c.unicode()) {
    case u' ':
        return u'\u2B2B';
    case u'\t':
        return u'\u2192';
    case 0x00A0:
        return u'\u22EE';
    case 0x2003:
        return u'\u23D4';
    case 0x2002:
        return u'\u23D2';
    case 0x2009:
        return u'\u2982';
    case 0x200A:
        return u'\u00A6';
    case 0x2004:
        return u'\u00B3';
    case 0x2005:
        return u'\u2074';
    case 0x2006:
        return u'\u2076';
    case 0x2007:
        return u'#';
    case 0x2008:
        return u'\u00A1';
    // A line break within a paragraph.
    case 0x2028:
        return u'\u21B5';
    default:
        // A null glyph tells marks() to skip the character.
        return {};
    }
}
} // namespace

QList<InvisibleCharacters::Mark> InvisibleCharacters::marks(QTextDocument &document, const QRectF &area)
{
    QList<Mark> out;
    QAbstractTextDocumentLayout *layout = document.documentLayout();
    // A repaint looks at the blocks on screen only: from the one at the top of the area (or the
    // one above it) down to the first one below the area.
    QTextBlock block = document.begin();
    if (!area.isNull()) {
        // The hit test gives a document position, or -1 when it finds none; the walk then starts
        // at the first block.
        const int top = layout->hitTest(area.topLeft(), Qt::FuzzyHit);
        if (top >= 0) {
            block = document.findBlock(top);
        }
    }
    for (; block.isValid(); block = block.next()) {
        const QRectF box = layout->blockBoundingRect(block);
        if (!area.isNull() && box.top() > area.bottom()) {
            break;
        }
        if (!area.isNull() && !box.intersects(area)) {
            continue;
        }
        const QTextLayout *lines = block.layout();
        // Without lines there is nothing to measure, and lineAt() below would be asked for line
        // -1.
        if (!lines || lines->lineCount() == 0) {
            continue;
        }
        const QString text = block.text();
        for (int i = 0; i < text.size(); ++i) {
            const QChar glyph = glyphFor(text.at(i));
            if (glyph.isNull()) {
                continue;
            }
            // A paragraph may wrap, so the line holding the character gives its x and y. With the
            // block's top at 50 and the line's y at 18, the mark's top is 68.
            const QTextLine line = lines->lineForTextPosition(i);
            const qreal left = line.cursorToX(i);
            const qreal right = line.cursorToX(i + 1);
            // The width is at least 1, so a character that takes no room still gets a rectangle
            // that is not empty.
            out.append({block.position() + i, glyph, QRectF(box.left() + left, box.top() + line.y(), std::max<qreal>(right - left, 1), line.height())});
        }
        // Added outside the loop, so an empty paragraph gets its mark too. A block at position 10
        // holding "abc" has its end at 13.
        const QTextLine last = lines->lineAt(lines->lineCount() - 1);
        const qreal end = last.cursorToX(text.size());
        out.append({block.position() + int(text.size()), paragraphEnd, QRectF(box.left() + end, box.top() + last.y(), last.height() / 2, last.height())});
    }
    return out;
}

InvisibleCharacters::InvisibleCharacters(QTextEdit *textArea, const QColor &color)
    : QWidget(textArea->viewport())
    , m_textArea(textArea)
    , m_color(color)
{
    setObjectName(QStringLiteral("invisibleCharacters"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Nothing is filled behind the marks, which leaves the text below visible.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    textArea->viewport()->installEventFilter(this);
    const auto repaint = [this] {
        if (m_shown) {
            update();
        }
    };
    // textChanged follows the area's document, also when the area gets another one.
    connect(textArea, &QTextEdit::textChanged, this, repaint);
    connect(textArea->verticalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    connect(textArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    // The event filter reports later resizes only, so the present size is taken here.
    setGeometry(textArea->viewport()->rect());
    setVisible(false);
}

void InvisibleCharacters::setShown(bool shown)
{
    m_shown = shown;
    setGeometry(m_textArea->viewport()->rect());
    setVisible(shown);
    // Puts the marks above any other child of the viewport.
    raise();
}

void InvisibleCharacters::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QFont InvisibleCharacters::markFont()
{
    // The marks keep their own face and size, whatever the text's.
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Grande"), QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(15);
    return font;
}

bool InvisibleCharacters::eventFilter(QObject *watched, QEvent *event)
{
    // The viewport is the parent; the text area may be half destroyed when its events come.
    if (event->type() == QEvent::Resize && watched == parent()) {
        setGeometry(static_cast<QWidget *>(watched)->rect());
    }
    // The resize is only observed: the base class returns false, so the viewport still handles it.
    return QWidget::eventFilter(watched, event);
}

void InvisibleCharacters::paintEvent(QPaintEvent *)
{
    const QPointF scrolled(m_textArea->horizontalScrollBar()->value(), m_textArea->verticalScrollBar()->value());
    // Scrolled down by 300, a viewport 200 high shows the document from 300 to 500, and a mark at
    // 320 is drawn at 20.
    const QRectF visible = QRectF(rect()).translated(scrolled);
    QPainter painter(this);
    painter.setPen(m_color);
    painter.setFont(markFont());
    const QList<Mark> all = marks(*m_textArea->document(), visible);
    for (const Mark &mark : all) {
        const QRectF at = mark.rect.translated(-scrolled);
        const Qt::Alignment align = mark.glyph == paragraphEnd ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        // A paragraph end's rectangle is only half a line high in width, so its right edge moves
        // out by 20 to give the glyph room.
        painter.drawText(mark.glyph == paragraphEnd ? at.adjusted(1, 0, 20, 0) : at, align, QString(mark.glyph));
    }
}

} // namespace platform
