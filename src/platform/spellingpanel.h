#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The spelling commands of the Edit menu on the focused text view of a window, with Voikko:
// "Check Document Now" selects the next misspelt word, "Show Spelling and Grammar" opens the
// panel that shows it with the dictionary's suggestions and changes it.
namespace platform::spelling
{

// A writable text view has the focus in the window and the Finnish dictionary is there.
[[nodiscard]] bool canCheck(QWidget *window);
// Selects the next misspelt word after the view's selection, from the start again after the end;
// false (and a beep) when the text has none.
bool checkNext(QWidget *window);
// Opens the one panel on the window's focused text view and looks for the next misspelt word.
void showPanel(QWidget *window);

class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(QWidget *parent = nullptr);
    // The window whose focused text view the panel checks from now on.
    void checkIn(QWidget *window);

    static Panel *shown();

private:
    void findNext();
    void change();
    void showWord(const QString &word);

    QPointer<QWidget> m_window;
    QLabel *m_word;
    QLineEdit *m_correction;
    QListWidget *m_suggestions;
    QPushButton *m_change;
    QPushButton *m_next;
};

} // namespace platform::spelling
