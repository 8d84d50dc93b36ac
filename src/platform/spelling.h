#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QSyntaxHighlighter>

#include <optional>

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

// Marks the misspelt words of its document while checking is on and marking is not held.
class Highlighter : public QSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit Highlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;
};

// Turns checking on for a text area (a QTextEdit or QPlainTextEdit): a highlighter on its document
// and the suggestions in its context menu. Calling it again does nothing.
void enable(QWidget *textArea);
// The highlighter of a text area that checking was turned on for; null otherwise.
[[nodiscard]] Highlighter *highlighterOf(const QWidget *textArea);

} // namespace platform::spelling
