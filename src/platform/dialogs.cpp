#include "dialogs.h"

#include "platform/regularfile.h"
#include "text/catalog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

std::function<QColor(const QColor &)> &colorDialogHandler()
{
    static std::function<QColor(const QColor &)> h;
    return h;
}

std::function<QString(const FileDialog &)> &fileDialogHandler()
{
    static std::function<QString(const FileDialog &)> h;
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

namespace
{
std::function<void(const Message &)> &openObserver()
{
    static std::function<void(const Message &)> o;
    return o;
}
} // namespace

QWidget *showOpen(const Message &message, QWidget *shown)
{
    if (const auto &o = openObserver()) {
        o(message);
    }
    auto *box = qobject_cast<QMessageBox *>(shown);
    if (!box) {
        box = new QMessageBox;
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->setTextFormat(Qt::PlainText);
        box->setWindowTitle(QApplication::applicationDisplayName());
        box->setDefaultButton(box->addButton(message.actionCaption, QMessageBox::AcceptRole));
        // Ok ends the dialog without a close event.
        QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
    }
    box->setIcon(toQt(message.icon));
    box->setText(message.text);
    box->setInformativeText(message.explanation);
    box->show();
    box->raise();
    return box;
}

void setOpenObserver(std::function<void(const Message &)> observer)
{
    openObserver() = std::move(observer);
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

Notice fileNotice(QStringView title, const QString &file, std::initializer_list<QStringView> besideEndings)
{
    const std::optional<regularfile::Refusal> refusal = regularfile::refusal(file, besideEndings);
    return {.title = title,
        .text = refusal ? u"dialogs.kSelitys" : u"",
        .arguments = {QDir::toNativeSeparators(file), refusal ? regularfile::explanation(*refusal) : QString()},
        .icon = Icon::Caution};
}

void TellOnce::tell(const Notice &notice, QWidget *owner)
{
    if (m_told) {
        return;
    }
    // Marked before the message shows: a timer that fires while it is open tells nothing more.
    m_told = true;
    dialogs::tell(notice, owner);
}

void TellOnce::over()
{
    m_told = false;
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

namespace
{
// A saved file's name ends in the extension asked for, so that the program knows the file again.
QString withExtension(const QString &path, const FileDialog &dialog)
{
    if (dialog.kind != FileDialog::Kind::Save || dialog.extension.isEmpty() || path.isEmpty()
        || QFileInfo(path).suffix().compare(dialog.extension, Qt::CaseInsensitive) == 0) {
        return path;
    }
    return path + u'.' + dialog.extension;
}

QString chosenFile(const FileDialog &dialog, QWidget *parent)
{
    if (const auto &h = fileDialogHandler()) {
        return h(dialog);
    }
    QFileDialog box(parent, dialog.title, dialog.folder, dialog.filter);
    box.setWindowModality(Qt::ApplicationModal);
    if (dialog.kind == FileDialog::Kind::Save) {
        box.setAcceptMode(QFileDialog::AcceptSave);
        box.setFileMode(QFileDialog::AnyFile);
        // The dialog adds it to a bare name before it asks whether to replace a file of that name.
        box.setDefaultSuffix(dialog.extension);
        box.selectFile(dialog.suggestedName);
    } else {
        box.setAcceptMode(QFileDialog::AcceptOpen);
        box.setFileMode(QFileDialog::ExistingFile);
    }
    if (!dialog.prompt.isEmpty()) {
        box.setLabelText(QFileDialog::FileName, dialog.prompt);
    }
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) {
        return {};
    }
    return box.selectedFiles().constFirst();
}
} // namespace

QString chooseFile(const FileDialog &dialog, QWidget *parent)
{
    return withExtension(chosenFile(dialog, parent), dialog);
}

void setFileDialogHandler(std::function<QString(const FileDialog &)> h)
{
    fileDialogHandler() = std::move(h);
}

QColor chooseColor(const QColor &initial, const QString &prompt, QWidget *parent)
{
    if (const auto &h = colorDialogHandler()) {
        return h(initial);
    }
    return QColorDialog::getColor(initial, parent, prompt);
}

void setColorDialogHandler(std::function<QColor(const QColor &)> h)
{
    colorDialogHandler() = std::move(h);
}

} // namespace platform::dialogs
