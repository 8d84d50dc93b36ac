#include "spelling.h"

#include "platform/menus.h"
#include "platform/module.h"
#include "platform/spelling_p.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <string>

Q_LOGGING_CATEGORY(lcSpelling, "orvelia.platform.spelling")

using namespace Qt::StringLiterals;

namespace platform::spelling
{

namespace
{
// Voikko's calls, from the spelling module; null when it cannot be opened.
const detail::Voikko *voikko()
{
    static const auto *calls = module::table<detail::Voikko>(ORVELIA_SPELLING_MODULE, detail::voikkoSymbol, lcSpelling());
    return calls;
}

// One handle for the program; Voikko's handles are not shared between threads, and all checking
// runs on the main thread.
VoikkoHandle *handle()
{
    static VoikkoHandle *opened = [] {
        const char *error = nullptr;
        const detail::Voikko *calls = voikko();
        VoikkoHandle *h = calls ? calls->init(&error, "fi", nullptr) : nullptr;
        if (!h) {
            qCWarning(lcSpelling) << "no Finnish dictionary:" << (error ? error : "");
        }
        return h;
    }();
    return opened;
}

bool whileTyping = true;
bool markingHeld = false;
QList<QPointer<Highlighter>> &highlighters()
{
    static QList<QPointer<Highlighter>> list;
    return list;
}

const char *highlighterProperty = "orvelia_spelling_highlighter";

// The context menu with the suggestions for the word under the mouse at its top: values to pick,
// shown as written, which leave the underlined letters to the menu's commands. A read-only area
// shows its marks but offers no suggestion: nothing changes its text.
template<class Area>
bool showMenu(Area *area, QContextMenuEvent *e)
{
    QTextCursor cursor = area->cursorForPosition(e->pos());
    cursor.select(QTextCursor::WordUnderCursor);
    const QString word = cursor.selectedText();
    QMenu *menu = area->createStandardContextMenu(e->pos());
    if (!area->isReadOnly() && !word.isEmpty() && !isCorrect(word)) {
        QAction *first = menu->actions().value(0);
        const QStringList options = suggestions(word);
        for (const QString &option : options) {
            auto *action = new QAction(QString(option).replace(u'&', u"&&"_s), menu);
            markAsPickValue(action);
            QObject::connect(action, &QAction::triggered, area, [area, cursor, option]() mutable {
                // The area may have turned read-only while its menu was open.
                if (area->isReadOnly()) {
                    return;
                }
                cursor.insertText(option);
                area->setTextCursor(cursor);
            });
            menu->insertAction(first, action);
        }
        if (!options.isEmpty()) {
            menu->insertSeparator(first);
        }
    }
    menu->exec(e->globalPos());
    delete menu;
    return true;
}

class MenuFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ContextMenu || !checkWhileTyping()) {
            return false;
        }
        // An area with a menu of its own shows that one, as its window built it.
        if (auto *area = qobject_cast<QWidget *>(watched->parent()); area && area->contextMenuPolicy() != Qt::DefaultContextMenu) {
            return false;
        }
        auto *e = static_cast<QContextMenuEvent *>(event);
        if (auto *area = qobject_cast<QTextEdit *>(watched->parent())) {
            return showMenu(area, e);
        }
        if (auto *area = qobject_cast<QPlainTextEdit *>(watched->parent())) {
            return showMenu(area, e);
        }
        return false;
    }
};
} // namespace

bool available()
{
    return handle() != nullptr;
}

bool isCorrect(QStringView word)
{
    if (!handle() || word.isEmpty()) {
        return true;
    }
    const std::wstring wide = word.toString().toStdWString();
    return voikko()->spell(handle(), wide.c_str()) != VOIKKO_SPELL_FAILED;
}

QStringList suggestions(QStringView word)
{
    QStringList result;
    if (!handle() || word.isEmpty()) {
        return result;
    }
    if (char **list = voikko()->suggest(handle(), word.toString().toUtf8().constData())) {
        for (char **s = list; *s; ++s) {
            result << QString::fromUtf8(*s);
        }
        voikko()->freeList(list);
    }
    return result;
}

QList<Range> misspelt(QStringView text)
{
    QList<Range> result;
    if (!handle() || text.isEmpty()) {
        return result;
    }
    // Voikko counts in code points; Qt's offsets are UTF-16 units.
    const std::u32string points = text.toString().toStdU32String();
    const std::wstring wide(points.begin(), points.end());
    QList<int> unitOffset;
    unitOffset.reserve(qsizetype(points.size()) + 1);
    int unit = 0;
    for (char32_t point : points) {
        unitOffset << unit;
        unit += point > 0xFFFF ? 2 : 1;
    }
    unitOffset << unit;
    size_t position = 0;
    while (position < wide.size()) {
        size_t length = 0;
        const voikko_token_type type = voikko()->nextToken(handle(), wide.c_str() + position, wide.size() - position, &length);
        if (type == TOKEN_NONE || length == 0) {
            break;
        }
        if (type == TOKEN_WORD) {
            const std::wstring word = wide.substr(position, length);
            if (voikko()->spell(handle(), word.c_str()) == VOIKKO_SPELL_FAILED) {
                const int start = unitOffset.at(qsizetype(position));
                result << Range {start, unitOffset.at(qsizetype(position + length)) - start};
            }
        }
        position += length;
    }
    return result;
}

std::optional<Range> nextMisspelt(QStringView text, int from)
{
    const QList<Range> ranges = misspelt(text);
    for (const Range &r : ranges) {
        if (r.start >= from) {
            return r;
        }
    }
    if (ranges.isEmpty()) {
        return std::nullopt;
    }
    return ranges.first();
}

bool checkWhileTyping()
{
    return whileTyping;
}

namespace
{
void rehighlightAll()
{
    for (const QPointer<Highlighter> &h : std::as_const(highlighters())) {
        if (h) {
            // Qt tells a rehighlight as a change of the text, even when no mark changed: the text
            // areas' windows would take their untouched texts for typed ones. The layout still
            // repaints, as it is not told by the document's signals.
            const QSignalBlocker quiet(h->document());
            h->rehighlight();
        }
    }
}
} // namespace

void setCheckWhileTyping(bool on)
{
    if (whileTyping == on) {
        return;
    }
    whileTyping = on;
    rehighlightAll();
}

void holdMarking(bool held)
{
    if (markingHeld == held) {
        return;
    }
    markingHeld = held;
    if (!held && whileTyping) {
        rehighlightAll();
    }
}

namespace
{
// What a turn of the event loop checks at once: a typed word's paragraph, a pasted line or a
// page, a millisecond or two of the checker's. What a text area shows beyond it is checked as the
// area paints it.
constexpr qsizetype checkedAtOnce = 4000;
// How long an idle slice checks before the event loop takes what came meanwhile.
constexpr qint64 sliceMilliseconds = 8;
// How long the program stays without a large change before the slices begin: what the user does
// right after a drop or a paste (a key, the store, another window showing the text, a paint) does
// not wait for them.
constexpr qint64 quietMilliseconds = 100;
QElapsedTimer lastPutAside;
bool putAsideThisTurn = false;

// A paragraph checked apart from its change: waiting for an idle slice, then holding the misspelt
// words it found until a text area shows the paragraph, which puts the marks on. Marks put on a
// paragraph lay it out again, and Qt lays out every paragraph after it again too: put on each
// paragraph of a large change one by one, they would take the square of its length.
class Aside : public QTextBlockUserData
{
public:
    std::optional<QList<Range>> found;
};

Aside *asideOf(const QTextBlock &block)
{
    return dynamic_cast<Aside *>(block.userData());
}

QList<Range> misspeltWhileMarking(const QString &text)
{
    return whileTyping && !markingHeld ? misspelt(text) : QList<Range>();
}

// Made once: setting an underline style builds a font, for every paragraph of a long text.
const QTextCharFormat &markFormat()
{
    static const QTextCharFormat mark = [] {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        format.setUnderlineColor(Qt::red);
        return format;
    }();
    return mark;
}

// The first and last paragraph a QTextEdit shows: from the one at its middle, found by the
// layout's hit test, as far up and down as the layout places them in the shown part. A hit test
// between paragraphs or above the first, as at the area's top edge, goes through every paragraph
// after it.
std::pair<QTextBlock, QTextBlock> shownBlocks(const QTextEdit *area)
{
    const QAbstractTextDocumentLayout *layout = area->document()->documentLayout();
    const qreal top = area->verticalScrollBar()->value();
    const qreal bottom = top + area->viewport()->height();
    const QTextBlock middle = area->cursorForPosition(area->viewport()->rect().center()).block();
    QTextBlock first = middle;
    while (first.previous().isValid() && layout->blockBoundingRect(first.previous()).bottom() > top) {
        first = first.previous();
    }
    QTextBlock last = middle;
    while (last.next().isValid() && layout->blockBoundingRect(last.next()).top() < bottom) {
        last = last.next();
    }
    return {first, last};
}

// A QPlainTextEdit finds its lines from its first shown one.
std::pair<QTextBlock, QTextBlock> shownBlocks(const QPlainTextEdit *area)
{
    const QRect page = area->viewport()->rect();
    return {area->cursorForPosition(page.topLeft()).block(), area->cursorForPosition(page.bottomRight()).block()};
}

template<class Act>
void onArea(QWidget *area, Act act)
{
    if (const auto *rich = qobject_cast<const QTextEdit *>(area)) {
        act(rich);
    } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(area)) {
        act(plain);
    }
}

// Characters checked at once in this turn of the event loop, which ends with the idle slice; a
// turn that goes on for long without the event loop, as a command over many texts, gets a share
// anew now and then.
qsizetype checkedThisTurn = 0;
QElapsedTimer turnStarted;
constexpr qint64 turnMilliseconds = 100;
bool turnEnding = false;

// The marks found aside put on the paragraphs shown, as the highlighter puts them on (touching
// words one range, as its formats join them), laid out again together once.
class ShownMarks
{
public:
    explicit ShownMarks(QTextDocument &document)
        : m_document(document)
    {
    }
    ShownMarks(const ShownMarks &) = delete;
    ShownMarks &operator=(const ShownMarks &) = delete;
    ~ShownMarks()
    {
        if (m_from >= 0) {
            m_document.markContentsDirty(m_from, m_to - m_from);
        }
    }

    void putOn(QTextBlock block)
    {
        const Aside *aside = asideOf(block);
        if (!aside) {
            return;
        }
        const QList<Range> ranges = aside->found ? *aside->found : misspeltWhileMarking(block.text());
        block.setUserData(nullptr);
        QTextLayout *layout = block.layout();
        // A paragraph with marks keeps its shaped text (highlightBlock).
        layout->setCacheEnabled(!ranges.isEmpty());
        if (ranges.isEmpty() && layout->formats().isEmpty()) {
            return;
        }
        // What an input method is composing keeps its own formats, as the highlighter keeps them.
        QList<QTextLayout::FormatRange> formats = layout->formats();
        const int composing = layout->preeditAreaPosition();
        const int composed = composing + int(layout->preeditAreaText().size());
        formats.removeIf([&](const QTextLayout::FormatRange &f) {
            return composed == composing || f.start < composing || f.start + f.length > composed;
        });
        const QTextCharFormat &mark = markFormat();
        for (const Range &r : ranges) {
            if (!formats.isEmpty() && formats.last().format == mark && formats.last().start + formats.last().length == r.start) {
                formats.last().length += r.length;
            } else {
                formats.append({r.start, r.length, mark});
            }
        }
        layout->setFormats(formats);
        m_from = m_from < 0 ? block.position() : std::min(m_from, block.position());
        m_to = std::max(m_to, block.position() + block.length());
    }

private:
    QTextDocument &m_document;
    int m_from = -1;
    int m_to = -1;
};

// A text area's paint puts the marks found aside on what it shows.
class ShownFilter : public QObject
{
public:
    ShownFilter(Highlighter *highlighter, QObject *parent)
        : QObject(parent)
        , m_highlighter(highlighter)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_highlighter) {
            m_highlighter->putOnShown();
        }
        return false;
    }

private:
    QPointer<Highlighter> m_highlighter;
};
} // namespace

void Highlighter::endTurn()
{
    turnEnding = false;
    checkedThisTurn = 0;
    turnStarted.invalidate();
    // The quiet is counted from the end of the turn that put paragraphs aside, however long the
    // turn took.
    if (putAsideThisTurn) {
        putAsideThisTurn = false;
        lastPutAside.start();
    }
    scheduleSlice();
}

void Highlighter::scheduleEndOfTurn()
{
    if (!turnEnding && QCoreApplication::instance()) {
        turnEnding = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &Highlighter::endTurn);
    }
}

void Highlighter::slice()
{
    highlighters().removeAll(nullptr);
    const QList<QPointer<Highlighter>> all = highlighters();
    if (std::none_of(all.begin(), all.end(), [](const QPointer<Highlighter> &h) {
            return h && h->pending();
        })) {
        return;
    }
    if (lastPutAside.isValid() && !lastPutAside.hasExpired(quietMilliseconds)) {
        scheduleSlice();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    bool waiting = false;
    for (const QPointer<Highlighter> &h : all) {
        if (h && h->pending()) {
            h->checkOnward(clock, sliceMilliseconds);
            waiting = waiting || (h && h->pending());
        }
    }
    if (waiting) {
        scheduleSlice();
    }
}

void Highlighter::scheduleSlice()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        if (!QCoreApplication::instance()) {
            return;
        }
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &Highlighter::slice);
    }
    const qint64 quietLeft = lastPutAside.isValid() ? std::max<qint64>(0, quietMilliseconds - lastPutAside.elapsed()) : 0;
    if (!timer->isActive() || timer->remainingTime() < quietLeft) {
        timer->start(int(quietLeft));
    }
}

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , m_from(document)
{
    highlighters().removeAll(nullptr);
    highlighters() << this;
}

void Highlighter::showIn(QWidget *textArea)
{
    m_areas.removeAll(nullptr);
    if (!textArea || m_areas.contains(textArea)) {
        return;
    }
    m_areas << textArea;
    onArea(textArea, [this](const auto *edit) {
        edit->viewport()->installEventFilter(new ShownFilter(this, edit->viewport()));
    });
}

bool Highlighter::pending() const
{
    return m_pending;
}

bool Highlighter::holdsCaret(const QTextBlock &block) const
{
    bool caret = false;
    for (const QPointer<QWidget> &area : m_areas) {
        onArea(area, [&](const auto *edit) {
            caret = caret || edit->textCursor().block() == block;
        });
    }
    return caret;
}

void Highlighter::highlightBlock(const QString &text)
{
    const bool marking = whileTyping && !markingHeld && available() && !text.isEmpty();
    QList<Range> ranges;
    if (!turnStarted.isValid() || turnStarted.hasExpired(turnMilliseconds)) {
        turnStarted.start();
        checkedThisTurn = 0;
    }
    if (marking && checkedThisTurn + text.size() > checkedAtOnce && !holdsCaret(currentBlock())) {
        // Checked anew: what was found for its earlier text goes.
        setCurrentBlockUserData(new Aside);
        if (m_from.document() != document()) {
            m_from = QTextCursor(document());
        }
        if (!m_pending || currentBlock().position() < m_from.position()) {
            m_from.setPosition(currentBlock().position());
        }
        m_pending = true;
        m_aside = true;
        lastPutAside.start();
        putAsideThisTurn = true;
        scheduleEndOfTurn();
    } else {
        if (asideOf(currentBlock())) {
            setCurrentBlockUserData(nullptr);
        }
        if (marking) {
            ranges = misspelt(text);
            checkedThisTurn += text.size();
            scheduleEndOfTurn();
        }
    }
    // A text area drops a paragraph's shaped text once it is laid out and builds it anew for every
    // paint, a cursor's blink too; with marks Qt's build takes the marks times the paragraph's
    // format runs, 0.2 s in a paragraph of a million characters. A paragraph with marks keeps it.
    if (QTextLayout *layout = currentBlock().layout()) {
        layout->setCacheEnabled(!ranges.isEmpty());
    }
    const QTextCharFormat &mark = markFormat();
    for (const Range &r : ranges) {
        setFormat(r.start, r.length, mark);
    }
}

void Highlighter::putOnShown()
{
    if (!m_aside) {
        return;
    }
    ShownMarks marks(*document());
    for (const QPointer<QWidget> &area : std::as_const(m_areas)) {
        onArea(area, [&marks](const auto *edit) {
            if (!edit->isVisible()) {
                return;
            }
            const auto [first, last] = shownBlocks(edit);
            for (QTextBlock block = first; block.isValid() && block.position() <= last.position(); block = block.next()) {
                marks.putOn(block);
            }
        });
    }
}

void Highlighter::checkOnward(const QElapsedTimer &clock, qint64 milliseconds)
{
    // What is shown first, checked and marked at once.
    putOnShown();
    QTextBlock block = document()->findBlock(m_from.position());
    while (block.isValid() && !clock.hasExpired(milliseconds)) {
        if (Aside *aside = asideOf(block); aside && !aside->found) {
            aside->found = misspeltWhileMarking(block.text());
        }
        block = block.next();
    }
    if (block.isValid()) {
        // Made anew rather than moved: a moved cursor finds its place on the screen, which lays
        // out the text up to it, all of a large text a slice at a time before the key it holds up.
        m_from = QTextCursor(block);
    } else {
        m_pending = false;
    }
}

void enable(QWidget *textArea)
{
    if (!textArea || highlighterOf(textArea)) {
        return;
    }
    QTextDocument *document = nullptr;
    QWidget *viewport = nullptr;
    if (auto *rich = qobject_cast<QTextEdit *>(textArea)) {
        document = rich->document();
        viewport = rich->viewport();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(textArea)) {
        document = plain->document();
        viewport = plain->viewport();
    }
    if (!document) {
        return;
    }
    auto *highlighter = new Highlighter(document);
    highlighter->showIn(textArea);
    textArea->setProperty(highlighterProperty, QVariant::fromValue(static_cast<QObject *>(highlighter)));
    viewport->installEventFilter(new MenuFilter(viewport));
}

Highlighter *highlighterOf(const QWidget *textArea)
{
    if (!textArea) {
        return nullptr;
    }
    return qobject_cast<Highlighter *>(textArea->property(highlighterProperty).value<QObject *>());
}

} // namespace platform::spelling
