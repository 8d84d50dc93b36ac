/*
 * Searches a QTextEdit's document and edits its paragraph formats from two widgets in a strip
 * above the viewport. Both widgets are direct children of the text area and are found again by
 * type. Constructing either one attaches a shared PanelHost, whose event filter repeats layOut on
 * resize and handles F3. layOut has to run after a panel is shown or hidden, since it sets the
 * viewport's top margin to the height of the shown panels. The find bar works through the area's
 * text cursor and the ruler through that cursor's block format.
 */
#include "textpanels.h"

#include "platform/clearbutton.h"
#include "text/catalog.h"
#include "text/tekstihaku.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace platform
{

namespace
{
constexpr int rulerHeight = 24;
// How close to a mark a press takes it, in pixels.
constexpr int gripReach = 5;
// 96 pixels to the inch and 2.54 cm to the inch give about 37.8 pixels to the centimetre.
constexpr double pixelsPerCentimetre = 96.0 / 2.54;

// What QTextDocument::find gives, letter case ignored, found by tekstihaku, which reads each
// paragraph once however long the text to find: paragraph by paragraph from `from` (backwards,
// hits that start before it), a no-break space read as a space.
QTextCursor findInDocument(QTextDocument *document, const QString &wanted, int from, bool backwards)
{
    const tekstihaku::Haku search(wanted);
    // A backward hit must start before `from`, so the last start that counts is from - 1. With
    // `from` at 0 there is none, and the null cursor tells the caller to go round.
    const int position = backwards ? from - 1 : from;
    if (position < 0) {
        return {};
    }
    QTextBlock block = document->findBlock(position);
    qsizetype offset = position - block.position();
    // The comma matters: the block moves first, so the new offset belongs to the new paragraph.
    // Backwards it is block.length(), which also counts the paragraph separator and so lies one
    // past the text; the std::min below brings it back.
    for (; block.isValid(); block = backwards ? block.previous() : block.next(), offset = backwards ? block.length() : 0) {
        QString text = block.text();
        // One character replaces one, so offsets found in this copy still hold in the document.
        text.replace(QChar::Nbsp, u' ');
        const qsizetype hit = backwards ? search.etsiTaakse(text, std::min(offset, text.size())) : search.etsi(text, offset);
        if (hit >= 0) {
            QTextCursor cursor(document);
            // The first call puts the anchor at the hit's start, the second takes the caret to its
            // end. In a paragraph that starts at 40, a five-letter hit at offset 3 is selected
            // from 43 to 48.
            cursor.setPosition(block.position() + int(hit));
            cursor.setPosition(block.position() + int(hit + wanted.size()), QTextCursor::KeepAnchor);
            return cursor;
        }
    }
    return {};
}

// QAbstractScrollArea keeps its viewport margins to subclasses; the panels need them on any text area.
class MarginAccess : public QTextEdit
{
public:
    static void setTop(QTextEdit *area, int top)
    {
        // The protected member may be named through the subclass, yet the pointer's type is that
        // of QAbstractScrollArea, so it can be applied to a QTextEdit that is no MarginAccess. The
        // spelled-out type also picks the overload with four ints.
        void (QAbstractScrollArea::*set)(int, int, int, int) = &MarginAccess::setViewportMargins;
        (area->*set)(0, top, 0, 0);
    }
};

// Puts the shown panels over the text, the find bar first, and makes room for them.
void layOut(QTextEdit *area)
{
    QList<QWidget *> shown;
    for (QWidget *panel : {static_cast<QWidget *>(textpanels::findBar(area)), static_cast<QWidget *>(textpanels::ruler(area))}) {
        // isHidden() tells whether the panel itself was hidden, so a shown panel gets its room
        // even before the window is on the screen.
        if (panel && !panel->isHidden()) {
            shown << panel;
        }
    }
    int height = 0;
    for (QWidget *panel : std::as_const(shown)) {
        height += panel->sizeHint().height();
    }
    // The margin comes first because it moves the viewport, whose geometry then places the panels.
    // If the viewport lands at y 25 under a 24-pixel strip, the first panel goes to y 1.
    MarginAccess::setTop(area, height);
    const QRect view = area->viewport()->geometry();
    int y = view.top() - height;
    for (QWidget *panel : std::as_const(shown)) {
        const int h = panel->sizeHint().height();
        panel->setGeometry(view.left(), y, view.width(), h);
        y += h;
    }
}

// Lays the panels out again as the text area changes its size, and opens the find bar on F3.
class PanelHost : public QObject
{
public:
    explicit PanelHost(QTextEdit *area)
        : QObject(area)
        , m_area(area)
    {
        setObjectName(u"textPanelHost"_s);
        area->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::Resize) {
            layOut(m_area);
        }
        if (watched == m_area && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            // Looked up at each key press, because a ruler alone also creates the host. Without a
            // find bar F3 goes on to the text area.
            FindBar *bar = textpanels::findBar(m_area);
            if (bar && key->key() == Qt::Key_F3) {
                if (bar->isHidden()) {
                    bar->open();
                } else if (key->modifiers() & Qt::ShiftModifier) {
                    bar->findPrevious();
                } else {
                    bar->findNext();
                }
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTextEdit *m_area;
};

// Called from both panels' constructors; the object name keeps a second panel from adding a second
// filter, which would handle each F3 twice. The text area owns the host.
void host(QTextEdit *area)
{
    if (!area->findChild<QObject *>(u"textPanelHost"_s, Qt::FindDirectChildrenOnly)) {
        new PanelHost(area);
    }
}
} // namespace

FindBar::FindBar(QTextEdit *textArea)
    : QWidget(textArea)
    , m_textArea(textArea)
    , m_field(new QLineEdit(this))
    , m_count(new QLabel(this))
{
    setObjectName(u"findBar"_s);
    setAutoFillBackground(true);
    m_field->setObjectName(u"findBarField"_s);
    m_field->setPlaceholderText(text::t(u"textpanels.kEtsi"));
    platform::clearButtonOnText(m_field);
    m_field->installEventFilter(this);
    m_count->setObjectName(u"findBarCount"_s);
    auto *previous = new QToolButton(this);
    previous->setObjectName(u"findBarPrevious"_s);
    previous->setArrowType(Qt::LeftArrow);
    previous->setToolTip(text::t(u"textpanels.kEdellinen"));
    auto *next = new QToolButton(this);
    next->setObjectName(u"findBarNext"_s);
    next->setArrowType(Qt::RightArrow);
    next->setToolTip(text::t(u"textpanels.kSeuraava"));
    auto *done = new QPushButton(text::t(u"textpanels.kValmis"), this);
    done->setObjectName(u"findBarDone"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->addWidget(m_field, 1);
    row->addWidget(m_count);
    row->addWidget(previous);
    row->addWidget(next);
    row->addWidget(done);
    connect(previous, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(next, &QToolButton::clicked, this, &FindBar::findNext);
    connect(done, &QPushButton::clicked, this, &FindBar::close);
    // Typing finds from where the hit starts, so that a hit that still matches stays.
    connect(m_field, &QLineEdit::textEdited, this, [this] {
        QTextCursor from = m_textArea->textCursor();
        // setPosition drops the selection and leaves the caret at its start. With "ka" selected at
        // 10 to 12, typing "l" searches from 10, so a "kal" standing there is found again instead
        // of being skipped.
        from.setPosition(from.selectionStart());
        m_textArea->setTextCursor(from);
        find(false);
    });
    hide();
    host(textArea);
}

void FindBar::open()
{
    // selectedText() parts paragraphs with U+2029, so a selection over two paragraphs gives the
    // first one's text. If that is empty, the field keeps what was sought before.
    const QString selected = m_textArea->textCursor().selectedText().section(QChar::ParagraphSeparator, 0, 0);
    if (!selected.isEmpty()) {
        // setText does not emit textEdited, so opening the bar leaves the selection in the text
        // where it is.
        m_field->setText(selected);
    }
    show();
    layOut(m_textArea);
    m_field->setFocus(Qt::ShortcutFocusReason);
    m_field->selectAll();
    showCount();
}

void FindBar::close()
{
    hide();
    layOut(m_textArea);
    m_textArea->setFocus(Qt::OtherFocusReason);
}

bool FindBar::findNext()
{
    return find(false);
}

bool FindBar::findPrevious()
{
    return find(true);
}

int FindBar::hitCount() const
{
    const QString wanted = m_field->text();
    if (wanted.isEmpty()) {
        return 0;
    }
    // toPlainText() gives no-break spaces as plain spaces, which matches the replacement in
    // findInDocument. The whole text is read at each call; no count is kept.
    return int(tekstihaku::Haku(wanted).kaikki(m_textArea->toPlainText()).size());
}

// Shared by typing, the buttons and the keys. It starts past the current selection, at its end
// forwards and at its start backwards, so repeated calls step from hit to hit. An empty field
// leaves the cursor alone.
bool FindBar::find(bool backwards)
{
    showCount();
    const QString wanted = m_field->text();
    if (wanted.isEmpty()) {
        return false;
    }
    QTextDocument *document = m_textArea->document();
    const QTextCursor at = m_textArea->textCursor();
    QTextCursor hit = findInDocument(document, wanted, backwards ? at.selectionStart() : at.selectionEnd(), backwards);
    // The second search starts from the far end of the document. characterCount() is one more than
    // the last cursor position: for "abc" it is 4, and findInDocument takes one off and starts at
    // 3. A lone hit that is already selected is found again this way, and the result is true.
    if (hit.isNull()) {
        // Round the text.
        hit = findInDocument(document, wanted, backwards ? document->characterCount() : 0, backwards);
    }
    if (hit.isNull()) {
        return false;
    }
    m_textArea->setTextCursor(hit);
    return true;
}

void FindBar::showCount()
{
    const int count = hitCount();
    // An empty field shows nothing, so that "no hits" appears just for a text that was really
    // sought.
    m_count->setText(m_field->text().isEmpty() ? QString()
            : count == 0                       ? text::t(u"textpanels.kEiOsumia")
                                               : text::t(u"textpanels.kOsumia", {QString::number(count)}));
}

bool FindBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        // These keys are consumed here so that they do not travel on to the parent widgets, where
        // Enter could press a dialog's default button.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F3) {
            find(key->modifiers() & Qt::ShiftModifier);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

Ruler::Ruler(QTextEdit *textArea)
    : QWidget(textArea)
    , m_textArea(textArea)
{
    setObjectName(u"ruler"_s);
    setAutoFillBackground(true);
    // Without tracking, move events come only while a button is held, so mouseMoveEvent sees drags
    // alone.
    setMouseTracking(false);
    connect(textArea, &QTextEdit::cursorPositionChanged, this, &Ruler::followCaret);
    connect(textArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    hide();
    host(textArea);
}

// layOut gives the ruler the viewport's left edge and width, so a ruler x is also a viewport x.
// With a document margin of 4 and the text scrolled by 30, text position 100 falls at 74.
int Ruler::toRuler(qreal textX) const
{
    return qRound(textX + m_textArea->document()->documentMargin()) - m_textArea->horizontalScrollBar()->value();
}

qreal Ruler::toText(int rulerX) const
{
    return rulerX + m_textArea->horizontalScrollBar()->value() - m_textArea->document()->documentMargin();
}

// The paragraph is the one at the caret, even when the selection covers several. The width leaves
// out the document margin on both sides, and the right margin is measured from its far end.
Ruler::Marks Ruler::marks() const
{
    const QTextBlockFormat format = m_textArea->textCursor().blockFormat();
    return {.left = format.leftMargin(),
        .right = format.rightMargin(),
        .tabs = format.tabPositions(),
        .textWidth = m_textArea->viewport()->width() - 2 * m_textArea->document()->documentMargin()};
}

void Ruler::followCaret()
{
    if (marks() != m_drawn) {
        update();
    }
}

QSize Ruler::sizeHint() const
{
    return {200, rulerHeight};
}

void Ruler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    p.drawLine(0, height() - 1, width(), height() - 1);
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    // Steps by half centimetres, about 18.9 pixels. With a document margin of 4 and no scrolling,
    // half 1 falls at 23 as a short line, and half 2 at 42 as a long one labelled 1.
    for (int half = 0;; ++half) {
        const int x = toRuler(half * pixelsPerCentimetre / 2);
        if (x > width()) {
            break;
        }
        const bool whole = half % 2 == 0;
        p.drawLine(x, height() - (whole ? 8 : 4), x, height() - 1);
        if (whole && half > 0) {
            p.drawText(QRect(x - 10, 0, 20, 12), Qt::AlignCenter, QString::number(half / 2));
        }
    }
    // Kept for followCaret, which compares against what was last painted.
    m_drawn = marks();
    p.setBrush(ink);
    const auto marker = [&](int x) {
        QPainterPath triangle;
        triangle.moveTo(x - 4, height() - 9);
        triangle.lineTo(x + 4, height() - 9);
        triangle.lineTo(x, height() - 2);
        triangle.closeSubpath();
        p.drawPath(triangle);
    };
    marker(toRuler(m_drawn.left));
    marker(toRuler(m_drawn.textWidth - m_drawn.right));
    for (const QTextOption::Tab &tab : std::as_const(m_drawn.tabs)) {
        const int x = toRuler(tab.position);
        p.drawLine(x, height() - 9, x, height() - 2);
        p.drawLine(x, height() - 2, x + 5, height() - 2);
    }
}

// Decides what the following moves and the release act on. Margins are tried before tab stops, so
// a margin's mark wins where they overlap; among stops within reach of the press the last in the
// list is taken. With no mark in reach the grip stays None, which the release reads as a click on
// the scale.
void Ruler::mousePressEvent(QMouseEvent *event)
{
    const int x = event->position().toPoint().x();
    const QTextBlockFormat format = m_textArea->textCursor().blockFormat();
    const qreal textWidth = m_textArea->viewport()->width() - 2 * m_textArea->document()->documentMargin();
    m_grip = Grip::None;
    m_tab = -1;
    m_moved = false;
    if (std::abs(x - toRuler(format.leftMargin())) <= gripReach) {
        m_grip = Grip::Left;
    } else if (std::abs(x - toRuler(textWidth - format.rightMargin())) <= gripReach) {
        m_grip = Grip::Right;
    } else {
        const QList<QTextOption::Tab> tabs = format.tabPositions();
        for (int i = 0; i < tabs.size(); ++i) {
            if (std::abs(x - toRuler(tabs[i].position)) <= gripReach) {
                m_grip = Grip::Tab;
                m_tab = i;
            }
        }
    }
}

void Ruler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_grip != Grip::None) {
        m_moved = true;
        apply(event->position().toPoint().x(), false);
    }
}

void Ruler::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (m_grip == Grip::None) {
        // A click on the scale sets a tab stop there.
        m_grip = Grip::Tab;
        // -1 stands for a stop that is not in the list yet, so apply adds one and removes none.
        m_tab = -1;
        apply(at.x(), false);
    } else if (m_grip == Grip::Tab) {
        // A stop may stray one ruler height above or below and still be kept: with a height of 24,
        // y from -24 to 47. Beyond that, or past either side, it is removed. During the drag it
        // stays in the text; only the release removes it.
        apply(at.x(), !rect().adjusted(0, -rulerHeight, 0, rulerHeight).contains(at));
    } else {
        apply(at.x(), false);
    }
    m_grip = Grip::None;
    update();
}

// Writes the grip's new place straight into the document, at each move as well as at the release.
// The limits come from the caret's paragraph.
void Ruler::apply(int rulerX, bool remove)
{
    // A read-only text shows its margins and stops; nothing sets them.
    if (m_textArea->isReadOnly()) {
        return;
    }
    QTextCursor cursor = m_textArea->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    const qreal textWidth = m_textArea->viewport()->width() - 2 * m_textArea->document()->documentMargin();
    const qreal x = std::clamp(toText(rulerX), 0.0, textWidth);
    QTextBlockFormat change;
    if (m_grip == Grip::Left) {
        // Keeps at least one pixel between the margins: with a width of 500 and a right margin of
        // 100, the left one stops at 399.
        change.setLeftMargin(std::min(x, textWidth - format.rightMargin() - 1));
    } else if (m_grip == Grip::Right) {
        // Turns the x into a distance from the right edge. With a width of 500 and a left margin
        // of 50, x 400 gives 100, while x 30 is held at 51 and gives 449.
        change.setRightMargin(std::max<qreal>(0, textWidth - std::max(x, format.leftMargin() + 1)));
    } else {
        QList<QTextOption::Tab> tabs = format.tabPositions();
        if (m_tab >= 0 && m_tab < tabs.size()) {
            tabs.removeAt(m_tab);
        }
        if (!remove) {
            tabs.append(QTextOption::Tab(x, QTextOption::LeftTab));
        }
        std::sort(tabs.begin(), tabs.end(), [](const QTextOption::Tab &a, const QTextOption::Tab &b) {
            return a.position < b.position;
        });
        // The sort may have moved the stop, so its index is looked up again for the next move.
        // Dragging the first of 50, 100, 150 to 120 gives 100, 120, 150, and m_tab becomes 1. The
        // exact comparison works because x was stored unchanged.
        m_tab = -1;
        for (int i = 0; i < tabs.size() && !remove; ++i) {
            if (tabs[i].position == x) {
                m_tab = i;
            }
        }
        change.setTabPositions(tabs);
    }
    // Merging sets just the property held in `change`, so the selected paragraphs keep their other
    // formatting. Tab stops are one property: the whole list replaces theirs.
    cursor.mergeBlockFormat(change);
    // A new format need not move the caret, so followCaret cannot be relied on to repaint.
    update();
}

namespace textpanels
{

FindBar *useFindBar(QTextEdit *textArea)
{
    if (FindBar *bar = findBar(textArea)) {
        return bar;
    }
    return new FindBar(textArea);
}

FindBar *findBar(const QTextEdit *textArea)
{
    return textArea->findChild<FindBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// Hiding a ruler that was never made creates nothing. layOut follows the change of visibility,
// since showing a child does not resize the text area and so does not reach PanelHost.
void setRulerShown(QTextEdit *textArea, bool shown)
{
    Ruler *r = ruler(textArea);
    if (!r && !shown) {
        return;
    }
    if (!r) {
        r = new Ruler(textArea);
    }
    r->setVisible(shown);
    layOut(textArea);
}

bool rulerShown(const QTextEdit *textArea)
{
    const Ruler *r = ruler(textArea);
    return r && !r->isHidden();
}

Ruler *ruler(const QTextEdit *textArea)
{
    return textArea->findChild<Ruler *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace textpanels

} // namespace platform
