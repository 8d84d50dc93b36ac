#include "tilarivi.h"

#include "notes/muistioikkuna.h"

#include <QLabel>
#include <QTextEdit>

Tilarivi::Tilarivi(QTextEdit *alue, QLabel *rivi)
    : QObject(alue)
    , m_alue(alue)
    , m_rivi(rivi)
{
    // A change after the caret moves no caret, yet changes the counts of the whole text.
    connect(alue, &QTextEdit::textChanged, this, &Tilarivi::paivita);
    connect(alue, &QTextEdit::cursorPositionChanged, this, &Tilarivi::paivita);
    connect(alue, &QTextEdit::selectionChanged, this, &Tilarivi::paivita);
}

void Tilarivi::paivita()
{
    if (std::exchange(m_pyydetty, true)) {
        return;
    }
    QMetaObject::invokeMethod(this, &Tilarivi::laske, Qt::QueuedConnection);
}

void Tilarivi::paivitaNyt()
{
    m_pyydetty = true;
    laske();
}

void Tilarivi::laske()
{
    // A count asked for the turn and made already is not made again.
    if (!std::exchange(m_pyydetty, false)) {
        return;
    }
    if (m_alue && m_rivi) {
        m_rivi->setText(muistioikkuna::tilarivi(*m_alue));
    }
}
