#pragma once

#include <QObject>
#include <QPointer>

class QLabel;
class QTextEdit;

// The status line under a memo's or a diary day's text (muistioikkuna::tilarivi), kept by its
// label as the text, the caret and the selection change. It is counted once the event loop is
// back, once for all the changes and caret moves of a turn: a text that arrives in many pieces
// (another window's store read back paragraph by paragraph, another's lines merged in) would
// otherwise be counted whole again for each piece, the square of its length.
class Tilarivi : public QObject
{
public:
    // Follows the area; both live as long as it does. The line stays empty until the area's text,
    // caret or selection first changes, or the line is asked for.
    Tilarivi(QTextEdit *alue, QLabel *rivi);
    // Counts again at the next turn of the event loop.
    void paivita();
    // Counts now, once a whole text is in (a record read): what was asked for the turn is done.
    void paivitaNyt();

private:
    void laske();

    QPointer<QTextEdit> m_alue;
    QPointer<QLabel> m_rivi;
    bool m_pyydetty = false;
};
