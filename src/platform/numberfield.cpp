#include "numberfield.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace platform::numberfield
{

namespace
{

class DigitFilter : public QObject
{
public:
    DigitFilter(QLineEdit *field, int digits)
        : QObject(field)
        , m_field(field)
        , m_digits(digits)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_field) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            return type(*static_cast<QKeyEvent *>(event));
        }
        // Once the click has placed the cursor, so that the click does not undo the selection.
        if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason) {
            QTimer::singleShot(0, m_field, &QLineEdit::selectAll);
        }
        return false;
    }

private:
    // The field's validator would refuse any digit into a full field: one at a digit lands.
    bool type(const QKeyEvent &key)
    {
        const QString text = key.text();
        if (text.size() != 1 || text[0] < u'0' || text[0] > u'9' || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier
            || m_field->isReadOnly() || m_field->hasSelectedText() || m_field->text().size() < m_digits) {
            return false;
        }
        const Typed typed = typeIntoFull(m_field->text(), m_field->cursorPosition(), text[0]);
        m_field->setText(typed.text);
        m_field->setCursorPosition(typed.cursor);
        return true;
    }

    QLineEdit *m_field;
    int m_digits;
};

} // namespace

Typed typeIntoFull(QStringView text, int cursor, QChar digit)
{
    QString typed = text.toString();
    const int place = std::clamp(cursor, 0, int(typed.size()));
    if (place == typed.size()) {
        return {typed, place};
    }
    typed[place] = digit;
    return {typed, place + 1};
}

void take(QLineEdit *field, int digits)
{
    field->installEventFilter(new DigitFilter(field, digits));
}

} // namespace platform::numberfield
