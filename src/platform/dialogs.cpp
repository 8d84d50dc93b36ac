#include "dialogs.h"

#include "text/catalog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform::dialogs
{

namespace
{
Handler &handler()
{
    static Handler h;
    return h;
}

QMessageBox::Icon toQt(Icon icon)
{
    switch (icon) {
    case Icon::Caution:
        return QMessageBox::Warning;
    case Icon::Stop:
        return QMessageBox::Critical;
    case Icon::Note:
        break;
    }
    return QMessageBox::Information;
}
} // namespace

Button show(const Message &message, QWidget *parent)
{
    if (const auto &h = handler()) {
        return h(message);
    }
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(toQt(message.icon));
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(message.text);
    if (!message.explanation.isEmpty()) {
        box.setInformativeText(message.explanation);
    }
    QPushButton *action = box.addButton(message.actionCaption, QMessageBox::AcceptRole);
    QPushButton *cancel = message.cancelCaption.isEmpty() ? nullptr : box.addButton(message.cancelCaption, QMessageBox::RejectRole);
    QPushButton *alternate = message.alternateCaption.isEmpty() ? nullptr : box.addButton(message.alternateCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(action);
    if (cancel) {
        box.setEscapeButton(cancel);
    }
    box.exec();
    const auto *clicked = box.clickedButton();
    if (clicked && clicked == alternate) {
        return Button::Alternate;
    }
    if (!clicked || clicked == cancel) {
        return cancel ? Button::Cancel : Button::Action;
    }
    return Button::Action;
}

Button tell(const Notice &notice, QWidget *owner)
{
    Message message {.text = notice.title.isEmpty() ? QString() : text::t(notice.title, notice.arguments),
        .explanation = notice.text.isEmpty() ? QString() : text::t(notice.text, notice.arguments),
        .icon = notice.icon};
    if (!notice.action.isEmpty()) {
        message.actionCaption = text::t(notice.action);
    }
    if (!notice.cancel.isEmpty()) {
        message.cancelCaption = text::t(notice.cancel);
    }
    return show(message, owner);
}

void messageBox(const QString &text, QWidget *parent)
{
    show(Message {.text = text}, parent);
}

void beep()
{
    QApplication::beep();
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace platform::dialogs
