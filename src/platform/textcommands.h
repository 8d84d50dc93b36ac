#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QTextCursor;
class QTextEdit;
class QWidget;

namespace platform
{
class MenuBar;
class MenuHandlers;
} // namespace platform

// The standard commands of a styled text area, as the shared menu bar names them: fonts and
// colours, bold, italic and underline, bigger and smaller, the baseline, the ruler (show, copy,
// paste), upper and lower case and capitals, and speech. Each works on the styled text area that
// has the focus in the window the command was chosen in: on its selection, or at the caret for
// the styles.
namespace platform::textcommands
{

// The menu item names the commands answer.
[[nodiscard]] const QStringList &names();

// Runs a command on a text area; false for a name that is not one of them.
bool run(const QString &name, QTextEdit *textArea);

// Gives a window's handlers the commands; they act on the window's focused styled text area and
// do nothing (unhandled) while none has the focus.
void addTo(MenuHandlers &handlers, QWidget *window);
// Enables the commands that can act on the focused text area of the window, disables the others;
// Bold and Italic show a check mark while the selected font (the first selected character's, or
// the caret's) is bold or italic.
void enableItems(MenuBar &bar, QWidget *window);

// The window's styled text area that has the focus; none when the focus is elsewhere.
[[nodiscard]] QTextEdit *focusedTextArea(QWidget *window);

// The focused text view of a window: a styled or plain text area, or a one-line field (also the
// field of a spin box or an editable pop-up menu); at most one is set.
struct TextView {
    QTextEdit *rich = nullptr;
    QPlainTextEdit *plain = nullptr;
    QLineEdit *line = nullptr;
    explicit operator bool() const
    {
        return rich || plain || line;
    }
};
[[nodiscard]] TextView focusedTextView(QWidget *window);
[[nodiscard]] bool isWritable(const TextView &view);

// The case changes and speech work in any window on its focused text view, not only on styled
// text: the menu bar gives them as its items' own actions. Case changes need a writable view with
// a selection; speech says the selection or the whole text, never a password field's.
[[nodiscard]] const QStringList &textViewNames();
[[nodiscard]] bool canRunOnTextView(const QString &name, QWidget *window);
void runOnTextView(const QString &name, QWidget *window);

// "Capitalize": the first letter of each word in capitals, the others small.
[[nodiscard]] QString capitalized(const QString &text);

// Tests answer the font and colour panels without showing them: the handler gets "font" or
// "color" and returns the chosen value (a QFont or a QColor), or an invalid QVariant to cancel.
using PanelHandler = std::function<QVariant(const QString &panel, const QVariant &current)>;
void setPanelHandler(PanelHandler handler);

} // namespace platform::textcommands
