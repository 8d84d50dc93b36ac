/*
 * Runs named text commands (fonts, baseline, ruler, colours, case, speech) from one table that
 * pairs each name with a function on a styled text area. Menu handlers look up the focused area
 * when they fire and pass it to the table's function. Case changes and speech have a second route,
 * which also serves plain editors and line edits: it goes back to the table for styled text and
 * does the work itself for the others. Format changes are made run by run in one edit block, so
 * that one undo takes them back. The copied ruler and the panel handler are shared by all windows.
 */
#include "textcommands.h"

#include "platform/menus.h"
#include "platform/speech.h"
#include "platform/textpanels.h"
#include "text/catalog.h"

#include <QAbstractSpinBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <optional>

using namespace Qt::StringLiterals;

namespace platform::textcommands
{

namespace
{
// Held in a function so that it exists from its first use; it is empty until setPanelHandler fills
// it, and askPanel reads it anew at each call.
PanelHandler &panelHandler()
{
    static PanelHandler h;
    return h;
}

// Gives the chosen font for "font" and a colour for any other name. An invalid QVariant means that
// the user cancelled, and callers then change nothing. A handler, when set, replaces both dialogs
// and must answer in the same way.
QVariant askPanel(const QString &panel, const QVariant &current, QWidget *parent)
{
    if (const PanelHandler &h = panelHandler()) {
        return h(panel, current);
    }
    if (panel == u"font") {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current.value<QFont>(), parent);
        return ok ? QVariant(font) : QVariant();
    }
    const QColor color = QColorDialog::getColor(current.value<QColor>(), parent);
    return color.isValid() ? QVariant(color) : QVariant();
}

// The paragraph layout that Copy Ruler took, for Paste Ruler.
std::optional<QTextBlockFormat> &copiedRuler()
{
    // Empty until the first Copy Ruler, which is what keeps Paste Ruler disabled. One value serves
    // every text area, so a layout copied in one can be pasted in another.
    static std::optional<QTextBlockFormat> format;
    return format;
}

// Document positions [from, to) with a copy of their format, which stays valid when the fragment
// it came from is merged or split.
struct Run {
    int from, to;
    QTextCharFormat format;
};

// The runs of one character format that the selection covers, gathered before anything changes
// them: a change merges and splits the document's fragments.
QList<Run> runsOf(QTextDocument *document, int start, int end)
{
    QList<Run> runs;
    for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Cuts the fragment to the selection: for a selection of 3 to 8, fragments [0, 5) and
            // [5, 12) give the runs 3 to 5 and 5 to 8. A fragment outside it gives from >= to and
            // is left out. Paragraph ends belong to no fragment, so no run holds one.
            const int from = std::max(start, fragment.position());
            const int to = std::min(end, fragment.position() + fragment.length());
            if (from < to) {
                runs.append({from, to, fragment.charFormat()});
            }
        }
    }
    return runs;
}

// Changes the character format of each run of the selection by itself, so that runs keep what
// the change leaves alone (a bigger size stays relative); at a bare caret, the typing format.
void changeRuns(QTextEdit *area, const std::function<void(QTextCharFormat &)> &change)
{
    QTextCursor cursor = area->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        change(format);
        area->setCurrentCharFormat(format);
        return;
    }
    const QList<Run> runs = runsOf(area->document(), cursor.selectionStart(), cursor.selectionEnd());
    cursor.beginEditBlock();
    for (Run run : runs) {
        change(run.format);
        QTextCursor part(area->document());
        part.setPosition(run.from);
        part.setPosition(run.to, QTextCursor::KeepAnchor);
        // Sets the whole format instead of merging, which is why `change` is given the run's full
        // format to alter. A format change moves no text, so the positions of the later runs still
        // hold.
        part.setCharFormat(run.format);
    }
    cursor.endEditBlock();
}

// Replaces each run of the selection by its changed text in its own format; the selection then
// covers the new text.
void changeText(QTextEdit *area, const std::function<QString(const QString &)> &change)
{
    QTextCursor cursor = area->textCursor();
    if (!cursor.hasSelection()) {
        return;
    }
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    cursor.beginEditBlock();
    const QList<Run> runs = runsOf(area->document(), start, end);
    // Capitals of words that run over several runs: the whole selection decides.
    const QString before = cursor.selectedText();
    const QString after = change(before);
    // At equal length each run takes its own slice of the changed text, and positions hold from
    // first run to last. With a selection from 10 and runs 10 to 12 and 12 to 15, the slices are
    // mid(0, 2) and mid(2, 3).
    if (after.size() == before.size()) {
        for (const Run &run : std::as_const(runs)) {
            QTextCursor part(area->document());
            part.setPosition(run.from);
            part.setPosition(run.to, QTextCursor::KeepAnchor);
            part.insertText(after.mid(run.from - start, run.to - run.from).replace(QChar::ParagraphSeparator, u'\n'), run.format);
        }
    } else {
        // The length changes, so slices of the whole would no longer match the runs, and each run
        // is changed by itself. Going from the last run back keeps the positions of the earlier
        // ones right.
        for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
            QTextCursor part(area->document());
            part.setPosition(it->from);
            part.setPosition(it->to, QTextCursor::KeepAnchor);
            const QString changed = change(part.selectedText());
            // Upper case turns "straße" (6 characters) into "STRASSE" (7), so the end moves on by
            // one and the selection set below covers the longer text.
            end += int(changed.size()) - (it->to - it->from);
            part.insertText(QString(changed).replace(QChar::ParagraphSeparator, u'\n'), it->format);
        }
    }
    cursor.endEditBlock();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}

// A toggle follows the first selected character, as a font panel does.
QTextCharFormat firstFormat(const QTextEdit *area)
{
    QTextCursor cursor = area->textCursor();
    if (cursor.hasSelection()) {
        // A cursor reports the format of the character before it: for a selection from 4, position
        // 5 reads the character at 4. Only this copy of the cursor moves, not the area's
        // selection.
        cursor.setPosition(cursor.selectionStart() + 1);
    }
    return cursor.charFormat();
}

// The selected font: the first selected character's (the caret's without a selection), over the
// text area's own font.
QFont selectedFont(const QTextEdit *area)
{
    return firstFormat(area).font().resolve(area->document()->defaultFont());
}

// Sizes are pixels, one point being one pixel: the RTF reader gives runs pixel sizes and the
// writer keeps a pixel size before a point size, and the text areas' fonts are set in pixels.
int pixelSizeOf(const QTextCharFormat &format, const QTextEdit *area)
{
    if (format.hasProperty(QTextFormat::FontPixelSize)) {
        return format.intProperty(QTextFormat::FontPixelSize);
    }
    if (format.fontPointSize() > 0) {
        return qRound(format.fontPointSize());
    }
    // With no size in the format, the area's font decides. QFontInfo gives pixels even for a font
    // set in points, where QFont::pixelSize() would be -1.
    return QFontInfo(area->font()).pixelSize();
}

// Leaves the format with one size only: a point size kept beside the pixel size could contradict
// it.
void setPixelSize(QTextCharFormat &format, int size)
{
    format.setProperty(QTextFormat::FontPixelSize, size);
    format.clearProperty(QTextFormat::FontPointSize);
}

using Command = void (*)(QTextEdit *);

// One row of the command table. The name is a view, so it must point at text that lives as long as
// the table, as the literals below do.
struct Entry {
    QStringView name;
    Command command;
    bool needsSelection;
    // Case changes and speech act on any focused text view, as the bar's own actions.
    bool anyTextView = false;
};

// The order here is the order of names() and textViewNames(). Rows marked for any text view are
// passed over by addTo and enableItems and are reached through runOnTextView.
const Entry entries[] = {
    {u"FontsShowFonts",
        [](QTextEdit *a) {
            // The panel shows and gives points; a pixel size is the same number of points.
            QFont current = a->currentFont();
            if (current.pixelSize() > 0) {
                current.setPointSize(current.pixelSize());
            }
            const QVariant answer = askPanel(u"font"_s, current, a);
            if (answer.isValid()) {
                const QFont font = answer.value<QFont>();
                // A font that sets no size, such as one with only a family, leaves each run the
                // size it had.
                const bool sized = font.resolveMask() & QFont::SizeResolved;
                // pointSizeF() is -1 for a font set in pixels, and its pixel size is then taken as
                // it is; 11.5 points become 12.
                const int size = font.pointSizeF() > 0 ? qRound(font.pointSizeF()) : font.pixelSize();
                changeRuns(a, [&](QTextCharFormat &f) {
                    f.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
                    if (sized && size > 0) {
                        // Must follow setFont, which may have written a point size: this puts the
                        // pixel size in its place.
                        setPixelSize(f, size);
                    }
                });
            }
        },
        false},
    {u"FontsBold",
        [](QTextEdit *a) {
            // Decided once, before any run changes, so that a mixed selection ends up all alike:
            // if its first character is bold, the whole becomes normal.
            const bool bold = !selectedFont(a).bold();
            changeRuns(a, [bold](QTextCharFormat &f) {
                f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
            });
        },
        false},
    {u"FontsItalic",
        [](QTextEdit *a) {
            const bool italic = !selectedFont(a).italic();
            changeRuns(a, [italic](QTextCharFormat &f) {
                f.setFontItalic(italic);
            });
        },
        false},
    {u"FontsUnderline",
        [](QTextEdit *a) {
            const bool underline = !firstFormat(a).fontUnderline();
            changeRuns(a, [underline](QTextCharFormat &f) {
                f.setFontUnderline(underline);
            });
        },
        false},
    {u"FontsBigger",
        [](QTextEdit *a) {
            // Each run grows from its own size: runs of 12 and 18 become 13 and 19.
            changeRuns(a, [a](QTextCharFormat &f) {
                setPixelSize(f, pixelSizeOf(f, a) + 1);
            });
        },
        false},
    {u"FontsSmaller",
        [](QTextEdit *a) {
            changeRuns(a, [a](QTextCharFormat &f) {
                // The size stops at 1, since a font cannot have a pixel size of 0.
                setPixelSize(f, std::max(1, pixelSizeOf(f, a) - 1));
            });
        },
        false},
    {u"BaselineUseDefault",
        [](QTextEdit *a) {
            changeRuns(a, [](QTextCharFormat &f) {
                f.setVerticalAlignment(QTextCharFormat::AlignNormal);
            });
        },
        false},
    {u"BaselineSuperscript",
        [](QTextEdit *a) {
            changeRuns(a, [](QTextCharFormat &f) {
                f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            });
        },
        false},
    {u"BaselineSubscript",
        [](QTextEdit *a) {
            changeRuns(a, [](QTextCharFormat &f) {
                f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            });
        },
        false},
    {u"TextShowRuler",
        [](QTextEdit *a) {
            textpanels::setRulerShown(a, !textpanels::rulerShown(a));
        },
        false},
    {u"TextCopyRuler",
        [](QTextEdit *a) {
            copiedRuler() = a->textCursor().blockFormat();
        },
        false},
    {u"TextPasteRuler",
        [](QTextEdit *a) {
            if (copiedRuler()) {
                QTextCursor cursor = a->textCursor();
                // Replaces the layout of every paragraph the selection touches, or of the caret's
                // paragraph. The cursor is a copy, but it edits the area's document, so it need
                // not be set back.
                cursor.setBlockFormat(*copiedRuler());
            }
        },
        false},
    {u"FontsShowColors",
        [](QTextEdit *a) {
            const QVariant color = askPanel(u"color"_s, a->textColor(), a);
            if (color.isValid()) {
                changeRuns(a, [&](QTextCharFormat &f) {
                    f.setForeground(color.value<QColor>());
                });
            }
        },
        false},
    {u"TransformationsMakeUpperCase",
        [](QTextEdit *a) {
            changeText(a, [](const QString &t) {
                return t.toUpper();
            });
        },
        true, true},
    {u"TransformationsMakeLowerCase",
        [](QTextEdit *a) {
            changeText(a, [](const QString &t) {
                return t.toLower();
            });
        },
        true, true},
    {u"TransformationsCapitalize",
        [](QTextEdit *a) {
            // Changes no lengths, so changeText decides on the whole selection: a word split into
            // the runs "he" and "llo" becomes "Hello", not "HeLlo".
            changeText(a, &capitalized);
        },
        true, true},
    {u"SpeechStartSpeaking",
        [](QTextEdit *a) {
            const QTextCursor cursor = a->textCursor();
            // toPlainText() gives paragraph ends as line feeds, where selectedText() would give
            // U+2029.
            speech::say(cursor.hasSelection() ? cursor.selection().toPlainText() : a->toPlainText());
        },
        false, true},
    {u"SpeechStopSpeaking",
        [](QTextEdit *) {
            speech::stop();
        },
        false, true},
};

// Null for a name that is not in the table, which run() turns into false.
const Entry *entryFor(QStringView name)
{
    for (const Entry &e : entries) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}
} // namespace

const QStringList &names()
{
    static const QStringList all = [] {
        QStringList out;
        for (const Entry &e : entries) {
            out << e.name.toString();
        }
        return out;
    }();
    return all;
}

// False means that nothing was run: the name is unknown or there is no area. Whether the area may
// be edited is settled before, by focusedTextArea for the menu handlers and by canRunOnTextView
// for runOnTextView.
bool run(const QString &name, QTextEdit *textArea)
{
    const Entry *e = entryFor(name);
    if (!e || !textArea) {
        return false;
    }
    e->command(textArea);
    return true;
}

// The area that formatting commands act on: writable, taking styled text and inside `window`,
// which must not be null. The focus is asked of the top-level window, which may hold more than
// `window`, hence the ancestor test.
QTextEdit *focusedTextArea(QWidget *window)
{
    auto *area = qobject_cast<QTextEdit *>(window->window()->focusWidget());
    if (!area || area->isReadOnly() || !area->acceptRichText() || !window->isAncestorOf(area)) {
        return nullptr;
    }
    return area;
}

void addTo(MenuHandlers &handlers, QWidget *window)
{
    // The handlers can outlive the window; the pointer then turns null and they answer false.
    const QPointer<QWidget> guarded(window);
    for (const Entry &e : entries) {
        if (e.anyTextView) {
            continue;
        }
        // The focus is looked up when the command is chosen, not here, so one handler serves
        // whichever area has the focus then.
        handlers.add(e.name.toString(), [guarded, name = e.name.toString()] {
            return guarded && run(name, focusedTextArea(guarded));
        });
    }
}

// Shows the state of the moment, so it has to be called again after the focus, the selection or
// the copied ruler changes. Without a suitable area the items set here are disabled and unchecked.
void enableItems(MenuBar &bar, QWidget *window)
{
    const QTextEdit *area = focusedTextArea(window);
    const bool selection = area && area->textCursor().hasSelection();
    for (const Entry &e : entries) {
        if (!e.anyTextView) {
            bar.setEnabled({e.name.toString()}, area && (!e.needsSelection || selection));
        }
    }
    // Has to come after the loop, which enables this item for any area, even with no ruler copied
    // yet.
    bar.setEnabled({u"TextPasteRuler"_s}, area && copiedRuler().has_value());
    const QFont font = area ? selectedFont(area) : QFont();
    bar.setChecked(u"FontsBold"_s, area && font.bold());
    bar.setChecked(u"FontsItalic"_s, area && font.italic());
    bar.setText(u"TextShowRuler"_s,
        text::t(area && textpanels::rulerShown(area) ? u"CocoaMenuItemShowRuler.LocalizedTextHide" : u"CocoaMenuItemShowRuler.LocalizedTextShow"));
}

namespace
{
// An empty function for any other name, which canRunOnTextView uses to tell case changes from
// speech.
std::function<QString(const QString &)> caseChange(QStringView name)
{
    if (name == u"TransformationsMakeUpperCase") {
        return [](const QString &t) {
            return t.toUpper();
        };
    }
    if (name == u"TransformationsMakeLowerCase") {
        return [](const QString &t) {
            return t.toLower();
        };
    }
    if (name == u"TransformationsCapitalize") {
        return &capitalized;
    }
    return {};
}

// A view with no widget gives false.
bool hasSelection(const TextView &view)
{
    return view.rich ? view.rich->textCursor().hasSelection() : view.plain ? view.plain->textCursor().hasSelection() : view.line && view.line->hasSelectedText();
}

// The selection, or the whole text without one; a password field gives nothing.
QString spokenText(const TextView &view)
{
    if (view.line) {
        // Any echo mode but Normal counts as a password field; the empty text also keeps Start
        // Speaking disabled there.
        return view.line->echoMode() != QLineEdit::Normal ? QString() : view.line->hasSelectedText() ? view.line->selectedText() : view.line->text();
    }
    // Needs a view that holds a widget: with neither a line nor a rich area, the plain one is used
    // unchecked.
    const QTextCursor cursor = view.rich ? view.rich->textCursor() : view.plain->textCursor();
    return cursor.hasSelection() ? cursor.selection().toPlainText() : cursor.document()->toPlainText();
}
} // namespace

// The focused text widget inside `window`, whichever of the three kinds it is. The view is empty
// for a null window, for a focus outside it and for a widget that holds no text.
TextView focusedTextView(QWidget *window)
{
    QWidget *focus = window ? window->window()->focusWidget() : nullptr;
    if (!focus || !window->isAncestorOf(focus)) {
        return {};
    }
    TextView view {qobject_cast<QTextEdit *>(focus), qobject_cast<QPlainTextEdit *>(focus), qobject_cast<QLineEdit *>(focus)};
    if (!view.line && (qobject_cast<QAbstractSpinBox *>(focus) || qobject_cast<QComboBox *>(focus))) {
        // A spin box or combo box keeps its text in a line edit of its own. A combo box that
        // cannot be edited has none, and the view stays empty.
        view.line = focus->findChild<QLineEdit *>();
    }
    return view;
}

bool isWritable(const TextView &view)
{
    return view.rich ? !view.rich->isReadOnly() : view.plain ? !view.plain->isReadOnly() : view.line && !view.line->isReadOnly();
}

const QStringList &textViewNames()
{
    static const QStringList all = [] {
        QStringList out;
        for (const Entry &e : entries) {
            if (e.anyTextView) {
                out << e.name.toString();
            }
        }
        return out;
    }();
    return all;
}

// Case changes need a selection in a writable view, and in a line edit also the Normal echo mode.
// Start Speaking needs some text to say; Stop Speaking needs only a focused view, whether or not
// anything is being said.
bool canRunOnTextView(const QString &name, QWidget *window)
{
    const TextView view = focusedTextView(window);
    if (!view) {
        return false;
    }
    if (caseChange(name)) {
        return isWritable(view) && hasSelection(view) && (!view.line || view.line->echoMode() == QLineEdit::Normal);
    }
    if (name == u"SpeechStartSpeaking") {
        return !spokenText(view).isEmpty();
    }
    return name == u"SpeechStopSpeaking";
}

void runOnTextView(const QString &name, QWidget *window)
{
    // Everything below leans on this test: the view holds a widget, and a name that is not speech
    // has a case change and a selection to apply it to.
    if (!canRunOnTextView(name, window)) {
        return;
    }
    const TextView view = focusedTextView(window);
    if (view.rich) {
        // A styled text keeps each run's format.
        run(name, view.rich);
        return;
    }
    if (name == u"SpeechStartSpeaking") {
        speech::say(spokenText(view));
        return;
    }
    if (name == u"SpeechStopSpeaking") {
        speech::stop();
        return;
    }
    const auto change = caseChange(name);
    if (view.line) {
        // Read before the insertion, which replaces the selection and so loses its start. "straße"
        // selected from 4 is selected again from 4, now with length 7.
        const int start = view.line->selectionStart();
        const QString changed = change(view.line->selectedText());
        view.line->insert(changed);
        view.line->setSelection(start, int(changed.size()));
        return;
    }
    QTextCursor cursor = view.plain->textCursor();
    const int start = cursor.selectionStart();
    // selectedText() marks paragraph ends with U+2029. They are swapped one for one, so the size
    // of the text is still the length to select afterwards.
    const QString changed = change(cursor.selectedText()).replace(QChar::ParagraphSeparator, u'\n');
    cursor.insertText(changed);
    cursor.setPosition(start);
    cursor.setPosition(start + int(changed.size()), QTextCursor::KeepAnchor);
    view.plain->setTextCursor(cursor);
}

// A word is a run of letters, digits and apostrophes, straight or curly; its first character is
// raised and the rest lowered: "don't STOP-now" becomes "Don't Stop-Now". Working one character at
// a time keeps the length, which changeText relies on to treat words across runs as whole.
QString capitalized(const QString &text)
{
    QString out = text;
    bool wordStart = true;
    for (QChar &c : out) {
        if (c.isLetterOrNumber() || c == u'\'' || c == u'\u2019') {
            c = wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return out;
}

// Takes the place of the font and colour dialogs in every window; an empty handler brings them
// back.
void setPanelHandler(PanelHandler handler)
{
    panelHandler() = std::move(handler);
}

} // namespace platform::textcommands
