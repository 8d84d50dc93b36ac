#include "dialogs.h"

#include "platform/keptnotices.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "text/catalog.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcDialogs, "orvelia.platform.dialogs")

namespace platform::dialogs
{

namespace
{
bool nobodyAnswers = false;

// What waits in the file for the next start (keepUnansweredIn): what the last run left there,
// still unseen, and what this run kept since.
struct ForNextStart {
    QString file;
    keptnotices::Kept kept;
    keptnotices::Kept told; // the last run's, told at this start and not yet seen
    bool telling = false; // among the notices told and not yet seen
    bool refused = false; // the file cannot be written: told at the start, nothing is kept
};
ForNextStart &forNextStart()
{
    static ForNextStart f;
    return f;
}

// A message nobody can read now waits in the file for the next start; once, however often it came.
void keepForNextStart(const Message &message)
{
    ForNextStart &f = forNextStart();
    if (f.file.isEmpty() || !message.cancelCaption.isEmpty() || !message.alternateCaption.isEmpty()) {
        return;
    }
    if (f.refused || !keptnotices::add(f.kept, {.text = message.text, .explanation = message.explanation, .icon = int(message.icon)})) {
        return;
    }
    if (!textfile::writeBytes(f.file, keptnotices::bytes(f.kept))) {
        qCWarning(lcDialogs).noquote() << "could not keep for the next start:" << f.file;
    }
}

// The notices of the last run were seen: the file keeps only what came since.
void lastRunSeen()
{
    ForNextStart &f = forNextStart();
    if (!f.telling) {
        return;
    }
    f.telling = false;
    f.kept = keptnotices::without(f.kept, std::exchange(f.told, {}));
    const bool written = f.kept.isEmpty() ? (QFile::remove(f.file) || !QFileInfo::exists(f.file)) : textfile::writeBytes(f.file, keptnotices::bytes(f.kept));
    if (!written) {
        qCWarning(lcDialogs).noquote() << "could not remove what was told:" << f.file;
    }
}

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

std::function<void(const Message &)> &openObserver()
{
    static std::function<void(const Message &)> o;
    return o;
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

namespace
{
// The messages kept while notices are held (holdNotices) and the notice that shows them.
struct Held {
    bool holding = false;
    bool shown = false; // showHeldNotices was called: what comes is added to the notice
    QList<Message> messages; // those the open notice shows, in their order, each once
    QPointer<QWidget> notice;
    QMetaObject::Connection closing; // the notice's destruction
    QPointer<QWidget> owner;
};
Held &held()
{
    static Held h;
    return h;
}

// The kept messages as one: a single one as it is; several under one headline, each with its
// explanation, and with the icon of the gravest.
Message gathered(const QList<Message> &messages)
{
    if (messages.size() == 1) {
        return messages.first();
    }
    Message all {.text = text::t(u"dialogs.kKaynnistyksenIlmoitukset")};
    QStringList parts;
    for (const Message &message : messages) {
        parts << (message.explanation.isEmpty() ? message.text : message.text + u'\n' + message.explanation);
        all.icon = std::max(all.icon, message.icon);
    }
    all.explanation = parts.join(u"\n\n");
    return all;
}

QStyle::StandardPixmap standardIcon(Icon icon)
{
    switch (icon) {
    case Icon::Caution:
        return QStyle::SP_MessageBoxWarning;
    case Icon::Stop:
        return QStyle::SP_MessageBoxCritical;
    case Icon::Note:
        break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// A notice that does not wait, over its owner, as a message box looks: its explanation scrolls
// where it is taller than half the screen, since a start can refuse a dozen files.
QWidget *openNotice(const Message &message, QWidget *shown, QWidget *owner)
{
    if (const auto &o = openObserver()) {
        o(message);
    }
    auto *box = qobject_cast<QDialog *>(shown);
    if (!box) {
        box = new QDialog(owner);
        box->setObjectName(QStringLiteral("heldNotices"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->setWindowTitle(QApplication::applicationDisplayName());
        auto *layout = new QGridLayout(box);
        layout->setSizeConstraint(QLayout::SetFixedSize);
        auto *icon = new QLabel(box);
        icon->setObjectName(QStringLiteral("icon"));
        icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        const auto label = [box](const QString &name) {
            auto *l = new QLabel;
            l->setObjectName(name);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // As wide as a message box.
            l->setFixedWidth(box->fontMetrics().averageCharWidth() * 70);
            return l;
        };
        auto *scroll = new QScrollArea(box);
        scroll->setObjectName(QStringLiteral("scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidget(label(QStringLiteral("explanation")));
        scroll->viewport()->setAutoFillBackground(false);
        scroll->widget()->setAutoFillBackground(false);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, box);
        buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Ok"));
        QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
        // Ok ends the dialog without a close event.
        QObject::connect(box, &QDialog::finished, box, &QObject::deleteLater);
        layout->addWidget(icon, 0, 0, 2, 1);
        layout->addWidget(label(QStringLiteral("text")), 0, 1);
        layout->addWidget(scroll, 1, 1);
        layout->addWidget(buttons, 2, 0, 1, 2);
    }
    const int iconSize = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
    box->findChild<QLabel *>(QStringLiteral("icon"))->setPixmap(box->style()->standardIcon(standardIcon(message.icon), nullptr, box).pixmap(iconSize));
    box->findChild<QLabel *>(QStringLiteral("text"))->setText(message.text);
    auto *scroll = box->findChild<QScrollArea *>(QStringLiteral("scroll"));
    auto *explanation = qobject_cast<QLabel *>(scroll->widget());
    explanation->setText(message.explanation);
    explanation->setFixedHeight(explanation->heightForWidth(explanation->width()));
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    const int highest = screen ? screen->availableGeometry().height() / 2 : 400;
    const bool scrolls = explanation->height() > highest;
    scroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    scroll->setFixedSize(explanation->width() + (scrolls ? scroll->verticalScrollBar()->sizeHint().width() : 0), std::min(explanation->height(), highest));
    scroll->setVisible(!message.explanation.isEmpty());
    box->show();
    box->raise();
    return box;
}

void showKept()
{
    Held &h = held();
    if (h.messages.isEmpty()) {
        return;
    }
    const Message message = gathered(h.messages);
    if (const auto &answer = handler()) {
        answer(message);
        lastRunSeen();
        return;
    }
    // Each was logged as it came.
    if (nobodyAnswers) {
        return;
    }
    QWidget *owner = h.owner ? h.owner.data() : QApplication::activeWindow();
    const QWidget *open = h.notice;
    h.notice = openNotice(message, h.notice, owner);
    if (h.notice != open) {
        // Closed, it has been read: what comes next opens a notice of its own.
        h.closing = QObject::connect(h.notice, &QObject::destroyed, QCoreApplication::instance(), [] {
            held().messages.clear();
        });
        // Answered or closed by the user, not by the ending of a run where nobody answers: what it
        // told of the last run has been seen.
        QObject::connect(qobject_cast<QDialog *>(h.notice.data()), &QDialog::finished, QCoreApplication::instance(), [] {
            if (!nobodyAnswers) {
                lastRunSeen();
            }
        });
    }
}

// Keeps the message when notices are held and it asks nothing; true when it was kept.
bool kept(const Message &message)
{
    Held &h = held();
    if (!h.holding || !message.cancelCaption.isEmpty() || !message.alternateCaption.isEmpty()) {
        return false;
    }
    qCInfo(lcDialogs).noquote() << "told at start-up:" << message.text << message.explanation;
    const bool again = std::ranges::any_of(h.messages, [&message](const Message &told) {
        return told.text == message.text && told.explanation == message.explanation;
    });
    if (!again) {
        h.messages.append(message);
        if (h.shown) {
            showKept();
        }
    }
    return true;
}
} // namespace

void holdNotices()
{
    held().holding = true;
}

void showHeldNotices(QWidget *owner)
{
    Held &h = held();
    if (!h.holding || h.shown) {
        return;
    }
    h.shown = true;
    h.owner = owner;
    showKept();
}

void releaseHeldNotices()
{
    Held &h = held();
    if (h.holding && !h.shown) {
        showKept();
    }
    dropHeldNotices();
}

void dropHeldNotices()
{
    Held &h = held();
    h.holding = false;
    h.shown = false;
    h.owner.clear();
    // The notice open stays so, and is not added to.
    QObject::disconnect(h.closing);
    h.notice.clear();
    h.messages.clear();
}

bool holdingNotices()
{
    return held().holding;
}

Button show(const Message &message, QWidget *parent)
{
    if (nobodyAnswers) {
        keepForNextStart(message);
    }
    if (kept(message)) {
        return Button::Action;
    }
    if (const auto &h = handler()) {
        return h(message);
    }
    if (nobodyAnswers) {
        qCWarning(lcDialogs).noquote() << "not shown, nobody answers:" << message.text << message.explanation;
        return message.cancelCaption.isEmpty() ? Button::Action : Button::Cancel;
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

QWidget *showOpen(const Message &message, QWidget *shown)
{
    if (const auto &o = openObserver()) {
        o(message);
    }
    if (nobodyAnswers) {
        qCWarning(lcDialogs).noquote() << "not shown, nobody answers:" << message.text << message.explanation;
        keepForNextStart(message);
        return shown;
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

void setUnanswered(bool nobody)
{
    nobodyAnswers = nobody;
}

bool unanswered()
{
    return nobodyAnswers;
}

void keepUnansweredIn(const QString &file)
{
    forNextStart() = {.file = file};
}

namespace
{
// The suffix of a file of notices that could not be read, set aside beside it.
constexpr QStringView unreadableSuffix = u".vioittunut";

// Why a file cannot be written, in the user's words.
QString writeReason(const textfile::WriteRefusal &refusal)
{
    const QString path = QDir::toNativeSeparators(refusal.path);
    switch (refusal.error) {
    case EACCES:
    case EPERM:
        return regularfile::kindOf(refusal.path) == regularfile::Kind::Folder ? text::t(u"dialogs.kSyyKansioonEiOikeutta", {path})
                                                                              : text::t(u"tarvolaKyselyt.kSyyEiKirjoitusoikeutta");
    case EROFS:
        return text::t(u"dialogs.kSyyVainLuettava", {path});
    case ENOTDIR: {
        const regularfile::Kind kind = regularfile::kindOf(refusal.path);
        return text::t(u"dialogs.kSyyKansionPaikalla", {path, text::t(kind == regularfile::Kind::File ? u"dialogs.kTiedosto" : regularfile::kindName(kind))});
    }
    case ENOENT:
        return text::t(u"dialogs.kSyyKansiotaEiOle", {path});
    default:
        break;
    }
    return text::t(u"dialogs.kSyyJarjestelma", {QString::fromLocal8Bit(std::strerror(refusal.error))});
}

// The notices of the last run as one message; none where it held none.
std::optional<Message> lastRunMessage(const keptnotices::Kept &kept)
{
    QStringList parts;
    Icon icon = Icon::Note;
    for (const keptnotices::Notice &notice : kept.notices) {
        parts << (notice.explanation.isEmpty() ? notice.text : notice.text.isEmpty() ? notice.explanation : notice.text + u'\n' + notice.explanation);
        icon = std::max(icon, Icon(std::clamp(notice.icon, int(Icon::Note), int(Icon::Stop))));
    }
    if (const qint64 rest = kept.rest(); rest > 0) {
        parts << text::t(kept.partly ? u"dialogs.kJaAinakinMuuta" : u"dialogs.kJaMuuta", {QLocale(QLocale::Finnish, QLocale::Finland).toString(rest)});
    } else if (parts.isEmpty()) {
        return std::nullopt;
    }
    return Message {.text = text::t(u"dialogs.kEdellisenLopussa"), .explanation = parts.join(u"\n\n"), .icon = icon};
}
} // namespace

void tellKeptFromLastRun()
{
    ForNextStart &f = forNextStart();
    if (f.file.isEmpty()) {
        return;
    }
    if (regularfile::refusal(f.file)) {
        f.refused = true;
        qCWarning(lcDialogs).noquote() << "notices cannot be kept for the next start: no file at" << f.file;
        tell(fileNotice(u"dialogs.kEiSailyteta", f.file));
        return;
    }
    if (const std::optional<textfile::WriteRefusal> unwritable = textfile::writeRefusal(f.file)) {
        // Told now, while someone sees it, and not tried at the end, where nobody would.
        f.refused = true;
        qCWarning(lcDialogs).noquote() << "notices cannot be kept for the next start:" << unwritable->path << std::strerror(unwritable->error);
        tell({.title = u"dialogs.kEiSailyteta",
            .text = u"dialogs.kSelitys",
            .arguments = {QDir::toNativeSeparators(f.file),
                text::t(u"tarvolaKyselyt.tarv_text_tiedostoJaSyy", {QDir::toNativeSeparators(f.file), writeReason(*unwritable)})},
            .icon = Icon::Caution});
    }
    if (regularfile::kindOf(f.file) == regularfile::Kind::None) {
        return;
    }
    const std::optional<keptnotices::Kept> read = keptnotices::read(f.file);
    if (!read) {
        // Kept for the user to look at, and told once: the next start finds none.
        const std::optional<QString> aside = textfile::moveAside(f.file, unreadableSuffix);
        if (aside) {
            qCWarning(lcDialogs).noquote() << "the notices of the last run could not be read; set aside as" << *aside;
        } else {
            qCWarning(lcDialogs).noquote() << "the notices of the last run could not be read, nor set aside:" << f.file;
        }
        // One left in place is not written over.
        f.refused = !aside;
        tell({.title = u"dialogs.kEdellisenLopustaLukematta",
            .text = aside ? u"dialogs.kEdellisenLopustaSivussa" : u"dialogs.kEdellisenLopustaPaikallaan",
            .arguments = {QDir::toNativeSeparators(f.file), aside ? QDir::toNativeSeparators(*aside) : QString()},
            .icon = Icon::Caution});
        return;
    }
    f.kept = *read;
    const std::optional<Message> message = lastRunMessage(f.kept);
    if (!message) {
        (void)QFile::remove(f.file);
        f.kept = {};
        return;
    }
    // Removed once it was seen: a start that ends before the user could see it, or one that ends
    // where nobody answers, tells it again.
    f.told = f.kept;
    f.telling = true;
    const bool keptToShow = holdingNotices();
    show(*message);
    if (!keptToShow && !nobodyAnswers) {
        lastRunSeen();
    }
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
    if (nobodyAnswers) {
        return {};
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
    if (nobodyAnswers) {
        return {};
    }
    return QColorDialog::getColor(initial, parent, prompt);
}

void setColorDialogHandler(std::function<QColor(const QColor &)> h)
{
    colorDialogHandler() = std::move(h);
}

} // namespace platform::dialogs
