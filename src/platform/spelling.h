#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSyntaxHighlighter>
#include <QTextCursor>

#include <optional>

class QElapsedTimer;
class QTextBlock;
class QWidget;

// Finnish spell checking with Voikko (libvoikko and its Finnish dictionary) for the program's
// text areas: misspelt words get a red wavy underline while typing, and the text area's context
// menu offers Voikko's suggestions. Without the dictionary nothing is marked.
namespace platform::spelling
{

// The Finnish dictionary could be loaded.
[[nodiscard]] bool available();
// True for a word the dictionary knows, and for any word when there is no dictionary.
[[nodiscard]] bool isCorrect(QStringView word);
[[nodiscard]] QStringList suggestions(QStringView word);

struct Range {
    int start = 0;
    int length = 0;
    friend bool operator==(const Range &, const Range &) = default;
};
// The misspelt words of a text, by Voikko's own word boundaries.
[[nodiscard]] QList<Range> misspelt(QStringView text);

// The first misspelt word that starts at or after `from`, else the first of the text: the check
// goes on from the start after the end. None in a text without one.
[[nodiscard]] std::optional<Range> nextMisspelt(QStringView text, int from);

// "Check Spelling While Typing": program-wide, on by default; every checked text area follows it.
[[nodiscard]] bool checkWhileTyping();
void setCheckWhileTyping(bool on);

// Start-up holds the marking back until its first window is painted, so that opening does not
// wait for the checker to load: while held, highlighters mark nothing; releasing marks every
// checked text. Checking a word on request is never held.
void holdMarking(bool held);

// Marks the misspelt words of its document while checking is on and marking is not held. A
// change is checked at once up to a share of characters each turn of the event loop, and the
// paragraph with a text area's caret always. The rest of a large change (a text dropped or pasted,
// marking anew) is checked in short slices once the program has been idle a moment, shared by
// all highlighters, so that keys typed meanwhile are taken at once; its marks are put on as a text
// area shows the paragraphs, those shown first. Once the slices are done every paragraph shows the
// marks it would have had at once.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit Highlighter(QTextDocument *document);

    // The text area that shows the document: its caret's paragraph is checked at once, and the
    // marks found aside are put on as it shows them.
    void showIn(QWidget *textArea);
    // Paragraphs wait for an idle slice.
    [[nodiscard]] bool pending() const;
    // The marks found for the paragraphs the text areas show are put on.
    void putOnShown();

protected:
    void highlightBlock(const QString &text) override;

private:
    // The end of a turn of the event loop: the share checked at once starts anew, and the
    // waiting paragraphs get a slice once the program is idle.
    static void endTurn();
    static void scheduleEndOfTurn();
    // The waiting paragraphs of every highlighter get a slice, or wait on while a change has just
    // put some aside.
    static void slice();
    static void scheduleSlice();
    [[nodiscard]] bool holdsCaret(const QTextBlock &block) const;
    void checkOnward(const QElapsedTimer &clock, qint64 milliseconds);

    QList<QPointer<QWidget>> m_areas;
    // Where the slices go on: no paragraph before it waits.
    QTextCursor m_from;
    bool m_pending = false;
    // Some paragraph was checked apart from its change.
    bool m_aside = false;
};

// Turns checking on for a text area (a QTextEdit or QPlainTextEdit): a highlighter on its document
// and the suggestions in its context menu. Calling it again does nothing.
void enable(QWidget *textArea);
// The highlighter of a text area that checking was turned on for; null otherwise.
[[nodiscard]] Highlighter *highlighterOf(const QWidget *textArea);

} // namespace platform::spelling
