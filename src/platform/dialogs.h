#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>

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

// A message the user reads, given by catalog keys: the title's text is the headline and the
// text's the explanation under it; %1, %2 … in either are filled with the arguments (text::t).
// An empty key leaves its part out. Buttons are keys too: the action button says "Ok" unless
// named, and there is a cancel button only when one is named. A text already made elsewhere (a
// file's or another program's reason, a message a core module composed from the catalog) is the
// argument of the key "dialogs.kTeksti", which shows it as it is.
struct Notice {
    QStringView title;
    QStringView text = {};
    QStringList arguments = {};
    Icon icon = Icon::Note;
    QStringView action = {};
    QStringView cancel = {};
};

// Every message the program tells the user comes from here: shows the notice over its owner and
// waits for the user.
Button tell(const Notice &notice, QWidget *owner = nullptr);

// The notice of a file that could not be read or written, headed by `title` (its %1 the file).
// Where something other than a file stands at the file's name, or at a name beside it made of the
// file's and one of the endings (regularfile::refusal), the text under it names the file and what
// stands where, as every such refusal is told: "Tiedosto: <file>\nSyy: Tiedoston paikalla on …".
[[nodiscard]] Notice fileNotice(QStringView title, const QString &file, std::initializer_list<QStringView> besideEndings = {});

// A notice a window tells once until what it tells of is over, as of text it could not store: the
// diary's day that stays open is told at the first try to leave it, not at every one, and again
// once an entry has been stored since.
class TellOnce
{
public:
    // Tells the notice unless one was told and not over since.
    void tell(const Notice &notice, QWidget *owner = nullptr);
    // What was told of is over: the next notice is told.
    void over();

private:
    bool m_told = false;
};

// Shows the dialog and waits for the user. Outside text is always shown as plain text.
Button show(const Message &message, QWidget *parent = nullptr);

// What the start refuses is told once, in one notice over the first window, never before it.
// From holdNotices() on, a message that asks nothing (no cancel or alternate button) is kept
// instead of shown, and show() and tell() answer it with its action button at once; a message
// that asks is shown as ever. showHeldNotices() shows what was kept in one notice that does not
// wait, over `owner` (none: the window in front), as showOpen() does; what is kept after it is
// added to that notice while it is open, or opens a new one. releaseHeldNotices() ends the keeping
// (showing what was kept and not shown yet): later messages are shown one by one again. Each kept
// message is logged as it comes. Tests answering dialogs (setHandler) get the notice from their
// handler, as every message; else the open observer sees it, as showOpen()'s.
void holdNotices();
void showHeldNotices(QWidget *owner = nullptr);
void releaseHeldNotices();
// Ends the keeping without showing what was kept: a start that ends before its first window.
void dropHeldNotices();
// Whether messages are being kept.
[[nodiscard]] bool holdingNotices();

// A message that does not wait: a window of its own in front, which blocks no other window (they
// can be used and closed meanwhile) and whose texts change in place while it is open, as results
// come in. Given the window of an earlier call that is still open, changes its texts and icon;
// else opens a new one. It closes with its Ok button or its window's close and is deleted then,
// so the caller holds it in a QPointer. Plain text, as show().
QWidget *showOpen(const Message &message, QWidget *shown = nullptr);
// Tests and the test program see every message showOpen shows or changes; the window is shown
// all the same. An empty observer sees none.
void setOpenObserver(std::function<void(const Message &)> observer);
// The simple message box: one text, one Ok button.
void messageBox(const QString &text, QWidget *parent = nullptr);
// The system alert sound.
void beep();

// Tests answer dialogs without showing them; an empty handler restores the real dialogs.
using Handler = std::function<Button(const Message &)>;
void setHandler(Handler handler);

// From the moment nobody can answer (a signal ends the program, or its display went), for the rest
// of the run: no dialog is shown, since none would be answered and the display may be gone; each
// returns as dismissed (the cancel button, or the action button where there is none; no file, no
// colour) and its text goes to the log. A test's handler still sees the messages. Windows ask
// nothing then either (Window::storeUnanswered). Tests set it back with false.
void setUnanswered(bool nobody = true);
[[nodiscard]] bool unanswered();
// What nobody could read is told at the next start: from keepUnansweredIn(file) on, every message
// that asks nothing and comes while nobody answers is also added to `file` (a question is only
// logged: its caller tells what it did, and that is kept), bounded as keptnotices bounds it.
// tellKeptFromLastRun(), at a start while notices are held, reads the file's head and tells what
// it holds in one message among the start's: the first notices, and the rest in one line. The file
// goes once a notice that told it was seen, answered or closed by the user; a run that ends before
// (before its first window, or where nobody answers) leaves it for the next start, with what that
// run kept added. A file that cannot be read is set aside beside it ("<file>.vioittunut", numbered
// as textfile::keepCopyBeside numbers), logged and told; where anything but a file stands at the
// name, the start tells that nothing can be kept. An empty name keeps nothing.
void keepUnansweredIn(const QString &file);
void tellKeptFromLastRun();

// A modal file dialog: opening a file (filter: lines "name (*.ext …)" joined by ";;", as
// platform::filetypes::dialogFilter makes them; empty for every file) or saving one (prompt shown
// as the label of the name field, suggested name in it). A save with an extension (without its
// point) gives a name that ends in it.
struct FileDialog {
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString folder;
    QString title;
    QString filter;
    QString prompt;
    QString suggestedName;
    QString extension;
};
// The chosen file's path; empty when the user cancels.
[[nodiscard]] QString chooseFile(const FileDialog &dialog, QWidget *parent = nullptr);

// Tests answer file dialogs; an empty handler restores the real dialogs.
void setFileDialogHandler(std::function<QString(const FileDialog &)> handler);

// The colour picker, preset to `initial`; an invalid colour when the user cancels.
[[nodiscard]] QColor chooseColor(const QColor &initial, const QString &prompt, QWidget *parent = nullptr);
// Tests answer the colour picker; an empty handler restores the real picker.
void setColorDialogHandler(std::function<QColor(const QColor &initial)> handler);

} // namespace platform::dialogs
