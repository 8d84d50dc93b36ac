#include "platform/fieldfocus.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform
{

namespace
{

class ClickTakesFocusFilter : public QObject
{
public:
    explicit ClickTakesFocusFilter(QWidget *page)
        : QObject(page)
        , m_page(page)
    {
        page->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_page && event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton
            && !(m_page->focusPolicy() & Qt::ClickFocus)) {
            QWidget *window = m_page->window();
            const QWidget *field = window->focusWidget();
            if (field && field != window && field != m_page) {
                window->setFocus(Qt::MouseFocusReason);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_page;
};

} // namespace

void tabMovesFocus(QWidget *area)
{
    if (auto *plain = qobject_cast<QPlainTextEdit *>(area)) {
        plain->setTabChangesFocus(true);
    } else if (auto *styled = qobject_cast<QTextEdit *>(area)) {
        styled->setTabChangesFocus(true);
    }
}

void clickTakesFocus(QWidget *page)
{
    if (page) {
        new ClickTakesFocusFilter(page);
    }
}

} // namespace platform
