#include "platform/unfocusedselection.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace platform
{

namespace
{

// Paints the inactive selection in the area's own background and text colours, taken afresh at
// every change of focus and of the desktop's palette (dark mode).
class ValintaPiiloon : public QObject
{
public:
    explicit ValintaPiiloon(QWidget *field)
        : QObject(field)
        , m_field(field)
    {
        aseta();
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            aseta();
            break;
        case QEvent::ApplicationPaletteChange:
            // The area takes the new palette after its filters have seen the event.
            QMetaObject::invokeMethod(this, &ValintaPiiloon::aseta, Qt::QueuedConnection);
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void aseta()
    {
        QPalette paletti = m_field->palette();
        paletti.setBrush(QPalette::Inactive, QPalette::Highlight, paletti.brush(QPalette::Inactive, QPalette::Base));
        paletti.setBrush(QPalette::Inactive, QPalette::HighlightedText, paletti.brush(QPalette::Inactive, QPalette::Text));
        m_field->setPalette(paletti);
    }

    QWidget *m_field;
};

} // namespace

void hideSelectionWhileUnfocused(QWidget *field)
{
    if (field) {
        new ValintaPiiloon(field);
    }
}

} // namespace platform
