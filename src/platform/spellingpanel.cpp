/*
 * Walks through the misspelt words of a window's focused text view by selecting them, so the
 * view's own selection is the record of which word is current. checkNext moves that selection on;
 * the panel reads it back, shows the word with its suggestions and replaces it. Each step looks
 * the focused view up anew through checkedView, so the panel stores the window but not the view.
 * showPanel reuses the open panel, which is deleted when it closes.
 */
#include "spellingpanel.h"

#include "platform/dialogs.h"
#include "platform/spelling.h"
#include "platform/textcommands.h"
#include "text/catalog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace platform::spelling
{

namespace
{
using textcommands::TextView;

// The view must not be empty: without a rich or plain editor, the line edit is used unchecked.
QString textOf(const TextView &view)
{
    return view.rich ? view.rich->toPlainText() : view.plain ? view.plain->toPlainText() : view.line->text();
}

// For multi-line views only: a line edit has no QTextCursor, so callers deal with view.line first.
QTextCursor cursorOf(const TextView &view)
{
    return view.rich ? view.rich->textCursor() : view.plain->textCursor();
}

void setCursor(const TextView &view, const QTextCursor &cursor)
{
    view.rich ? view.rich->setTextCursor(cursor) : view.plain->setTextCursor(cursor);
}

int selectionEnd(const TextView &view)
{
    if (view.line) {
        // QLineEdit::selectionEnd() gives -1 without a selection, so the caret's position stands
        // in for it.
        return view.line->hasSelectedText() ? view.line->selectionEnd() : view.line->cursorPosition();
    }
    return cursorOf(view).selectionEnd();
}

QString selected(const TextView &view)
{
    return view.line ? view.line->selectedText() : cursorOf(view).selectedText();
}

void select(const TextView &view, int start, int length)
{
    if (view.line) {
        view.line->setSelection(start, length);
        return;
    }
    QTextCursor cursor = cursorOf(view);
    cursor.setPosition(start);
    // Start 4 and length 3 put the anchor at 4 and the caret at 7, where the next search begins.
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    setCursor(view, cursor);
}

// Replaces the selection as typing would, and leaves the caret after the new word.
void replaceSelection(const TextView &view, const QString &word)
{
    if (view.line) {
        view.line->insert(word);
        return;
    }
    QTextCursor cursor = cursorOf(view);
    cursor.insertText(word);
    setCursor(view, cursor);
}

TextView checkedView(QWidget *window)
{
    const TextView view = textcommands::focusedTextView(window);
    // A line edit that hides its input counts as no view, so its text is neither searched nor
    // shown in the panel.
    if (!view || !textcommands::isWritable(view) || (view.line && view.line->echoMode() != QLineEdit::Normal)) {
        return {};
    }
    return view;
}

// The word now selected in the view when it is misspelt; empty otherwise.
QString selectedMisspelt(QWidget *window)
{
    const TextView view = checkedView(window);
    if (!view) {
        return {};
    }
    const QString word = selected(view);
    return !word.isEmpty() && !isCorrect(word) ? word : QString();
}

QPointer<Panel> &thePanel()
{
    // Turns null by itself when the closed panel is deleted, so showPanel then makes a new one.
    static QPointer<Panel> panel;
    return panel;
}
} // namespace

bool canCheck(QWidget *window)
{
    return available() && checkedView(window);
}

bool checkNext(QWidget *window)
{
    const TextView view = checkedView(window);
    if (!view || !available()) {
        return false;
    }
    // Searching from the selection's end steps past the word that the last call selected; a lone
    // misspelt word is found again by wrapping round.
    const std::optional<Range> next = nextMisspelt(textOf(view), selectionEnd(view));
    if (!next) {
        dialogs::beep();
        return false;
    }
    select(view, next->start, next->length);
    return true;
}

void showPanel(QWidget *window)
{
    Panel *panel = thePanel();
    if (!panel) {
        panel = new Panel;
        panel->setAttribute(Qt::WA_DeleteOnClose);
        thePanel() = panel;
    }
    panel->checkIn(window);
    panel->show();
    panel->raise();
}

Panel::Panel(QWidget *parent)
    : QWidget(parent, Qt::Tool)
    , m_word(new QLabel(this))
    , m_correction(new QLineEdit(this))
    , m_suggestions(new QListWidget(this))
    , m_change(new QPushButton(text::t(u"Oikeinkirjoitus.kMuuta"), this))
    , m_next(new QPushButton(text::t(u"Oikeinkirjoitus.kEtsiSeuraava"), this))
{
    setObjectName(u"oikeinkirjoitusPaneeli"_s);
    setWindowTitle(text::t(u"MenuBar12.kOikeinkirjoitusJaKielioppi"));
    m_word->setObjectName(u"sana"_s);
    m_word->setWordWrap(true);
    m_correction->setObjectName(u"korjaus"_s);
    m_suggestions->setObjectName(u"ehdotukset"_s);
    m_change->setObjectName(u"muuta"_s);
    m_next->setObjectName(u"etsiSeuraava"_s);
    auto *grid = new QGridLayout(this);
    grid->addWidget(m_word, 0, 0, 1, 2);
    grid->addWidget(m_correction, 1, 0);
    grid->addWidget(m_change, 1, 1);
    grid->addWidget(m_suggestions, 2, 0, 2, 1);
    grid->addWidget(m_next, 2, 1, Qt::AlignTop);
    resize(360, 260);
    // Picking a suggestion fills the correction field, so change() needs to read just that field,
    // also after a double click.
    connect(m_suggestions, &QListWidget::currentTextChanged, m_correction, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, &Panel::change);
    connect(m_change, &QPushButton::clicked, this, &Panel::change);
    connect(m_next, &QPushButton::clicked, this, &Panel::findNext);
    connect(m_correction, &QLineEdit::textChanged, this, [this] {
        m_change->setEnabled(!m_correction->text().isEmpty() && !selectedMisspelt(m_window).isEmpty());
    });
}

Panel *Panel::shown()
{
    return thePanel();
}

void Panel::checkIn(QWidget *window)
{
    m_window = window;
    const QString word = selectedMisspelt(window);
    if (!word.isEmpty()) {
        showWord(word);
    } else {
        findNext();
    }
}

void Panel::findNext()
{
    showWord(m_window && checkNext(m_window) ? selectedMisspelt(m_window) : QString());
}

void Panel::change()
{
    const QString word = m_correction->text();
    const TextView view = checkedView(m_window);
    // Tested again here because a double click does not go through the button, and the selection
    // or focus may have moved since the button was enabled.
    if (!view || word.isEmpty() || selectedMisspelt(m_window).isEmpty()) {
        return;
    }
    replaceSelection(view, word);
    findNext();
}

void Panel::showWord(const QString &word)
{
    m_suggestions->clear();
    m_correction->clear();
    if (word.isEmpty()) {
        m_word->setText(text::t(u"Oikeinkirjoitus.kEiVirheita"));
    } else {
        m_word->setText(text::t(u"Oikeinkirjoitus.kSanaa").arg(word));
        m_suggestions->addItems(suggestions(word));
        if (m_suggestions->count() > 0) {
            // Adding items makes none of them current; this does, and the list's signal then
            // copies the first suggestion into the correction field.
            m_suggestions->setCurrentRow(0);
        }
    }
    // Set outright, since clearing a field that was already empty sends no textChanged.
    m_change->setEnabled(!word.isEmpty() && !m_correction->text().isEmpty());
    m_next->setEnabled(m_window != nullptr);
}

} // namespace platform::spelling
