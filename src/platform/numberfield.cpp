#include "numberfield.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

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
        switch (event->type()) {
        case QEvent::KeyPress:
            return type(*static_cast<QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
            // Also into the field that has the focus already: Qt would only move its cursor.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                selectLater();
            }
            break;
        case QEvent::Show:
            // Its window or page opens; a restored minimised window is no opening.
            if (!event->spontaneous()) {
                m_opened = true;
            }
            break;
        case QEvent::FocusIn:
            // The first focus after opening selects as Tab does; Qt leaves the cursor at the end
            // unless Tab gave it. A mouse press selects by itself.
            if (std::exchange(m_opened, false) && static_cast<QFocusEvent *>(event)->reason() != Qt::MouseFocusReason) {
                selectLater();
            }
            break;
        default:
            break;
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

    // Once the event has had its way with the cursor, so that it does not undo the selection; not
    // where the focus has moved on meanwhile, which would leave the field showing a selection.
    void selectLater()
    {
        QTimer::singleShot(0, m_field, [field = m_field] {
            if (field->hasFocus()) {
                field->selectAll();
            }
        });
    }

    QLineEdit *m_field;
    int m_digits;
    // Shown and not yet focused since.
    bool m_opened = false;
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
