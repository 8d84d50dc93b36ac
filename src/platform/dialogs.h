#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform::dialogs
{

enum class Icon { Note, Caution, Stop };
enum class Button { Action, Cancel, Alternate };

// A modal message dialog. Empty button captions hide the button; the action button is always shown.
struct Message {
    QString text;
    QString explanation;
    Icon icon = Icon::Note;
    QString actionCaption = QStringLiteral("Ok");
    QString cancelCaption;
    QString alternateCaption;
};

// Shows the dialog and waits for the user. Outside text is always shown as plain text.
Button show(const Message &message, QWidget *parent = nullptr);
// The simple message box: one text, one Ok button.
void messageBox(const QString &text, QWidget *parent = nullptr);
// The system alert sound.
void beep();

// Tests answer dialogs without showing them; an empty handler restores the real dialogs.
using Handler = std::function<Button(const Message &)>;
void setHandler(Handler handler);

} // namespace platform::dialogs
