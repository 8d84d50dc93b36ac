#include "spelling.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLoggingCategory>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTextLayout>

#include "platform/menus.h"
#include "platform/module.h"
#include "platform/spelling_p.h"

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

Highlighter::Highlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    highlighters().removeAll(nullptr);
    highlighters() << this;
}

void Highlighter::highlightBlock(const QString &text)
{
    const QList<Range> ranges = whileTyping && !markingHeld ? misspelt(text) : QList<Range>();
    // A text area drops a paragraph's shaped text once it is laid out and builds it anew for every
    // paint, a cursor's blink too; with marks Qt's build takes the marks times the paragraph's
    // format runs, 0.2 s in a paragraph of a million characters. A paragraph with marks keeps it.
    if (QTextLayout *layout = currentBlock().layout()) {
        layout->setCacheEnabled(!ranges.isEmpty());
    }
    QTextCharFormat mark;
    mark.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    mark.setUnderlineColor(Qt::red);
    for (const Range &r : ranges) {
        setFormat(r.start, r.length, mark);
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
