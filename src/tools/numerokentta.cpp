/*
 * Watches a line edit through an event filter and steps in at two points: a mouse click selects
 * the whole text, and a plain digit typed into a full field overwrites the one at the cursor.
 * Every other key goes on to the field as usual.
 */
#include "numerokentta.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace numerokentta
{

namespace
{

class Suodatin : public QObject
{
public:
    // The field is the filter's parent, so the filter lives exactly as long as it is needed.
    Suodatin(QLineEdit *kentta, int numeroita)
        : QObject(kentta)
        , m_kentta(kentta)
        , m_numeroita(numeroita)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_kentta) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            return kirjoita(*static_cast<QKeyEvent *>(event));
        }
        // Once the click has placed the cursor, so that the click does not undo the selection.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, m_kentta, &QLineEdit::selectAll);
        }
        return false;
    }

private:
    // The field's validator would refuse any digit into a full field: one at a digit lands.
    bool kirjoita(const QKeyEvent &nappain)
    {
        const QString teksti = nappain.text();
        // Only an unmodified digit counts, with the keypad's own flag let through. A selection or
        // a free place is left to the field, which handles both by itself.
        if (teksti.size() != 1 || teksti[0] < u'0' || teksti[0] > u'9' || (nappain.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || m_kentta->isReadOnly() || m_kentta->hasSelectedText() || m_kentta->text().size() < m_numeroita) {
            return false;
        }
        const Kirjoitus uusi = kirjoitaTayteen(m_kentta->text(), m_kentta->cursorPosition(), teksti[0]);
        // setText puts the cursor at the end, so the cursor is placed after it. It emits
        // textChanged but not textEdited.
        m_kentta->setText(uusi.teksti);
        m_kentta->setCursorPosition(uusi.kursori);
        // True keeps the key from the field, which would otherwise handle the same digit again.
        return true;
    }

    QLineEdit *m_kentta;
    int m_numeroita;
};

} // namespace

// Typing 7 into "00" with the cursor at 0 gives "70" and cursor 1; with the cursor at 2 the text
// stays "00".
Kirjoitus kirjoitaTayteen(QStringView teksti, int kursori, QChar numero)
{
    QString uusi = teksti.toString();
    const int paikka = std::clamp(kursori, 0, int(uusi.size()));
    if (paikka == uusi.size()) {
        return {uusi, paikka};
    }
    uusi[paikka] = numero;
    return {uusi, paikka + 1};
}

void ota(QLineEdit *kentta, int numeroita)
{
    kentta->installEventFilter(new Suodatin(kentta, numeroita));
}

} // namespace numerokentta
