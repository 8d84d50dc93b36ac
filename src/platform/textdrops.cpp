#include "textdrops.h"

#include "platform/dialogs.h"
#include "platform/drops.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "text/catalog.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace platform::textdrops
{

namespace
{
// A file as a message names it: its path (a file's address for one elsewhere) and its name.
Refused named(const QUrl &file)
{
    if (!file.isLocalFile()) {
        return {file.toDisplayString(), file.toDisplayString(), {}};
    }
    const QString path = QDir::toNativeSeparators(file.toLocalFile());
    return {path, QFileInfo(path).fileName(), {}};
}

bool carriesTextFile(const QMimeData &data)
{
    const QList<QUrl> files = data.urls();
    return std::ranges::any_of(files, [](const QUrl &file) {
        return file.isLocalFile() && isTextFile(file.toLocalFile());
    });
}

// The answer for the drag now over the text area: found as it enters, and kept while it moves,
// which it does many times a second.
struct Entered {
    const QMimeData *data = nullptr;
    bool textFile = false;
};
Entered &entered()
{
    static Entered drag;
    return drag;
}
} // namespace

bool isTextFile(const QString &path)
{
    const QMimeDatabase types;
    switch (regularfile::kindOf(path)) {
    case regularfile::Kind::File: {
        // The content is looked at through a file opened as every file is: the database's own
        // open would wait at a named pipe put in the file's place meanwhile.
        const std::unique_ptr<QFile> file = regularfile::openForReading(path);
        return (file ? types.mimeTypeForFileNameAndData(path, file.get()) : types.mimeTypeForFile(path, QMimeDatabase::MatchExtension))
            .inherits(u"text/plain"_s);
    }
    case regularfile::Kind::None:
        // A file gone since it was dragged is known by its name.
        return types.mimeTypeForFile(path, QMimeDatabase::MatchExtension).inherits(u"text/plain"_s);
    case regularfile::Kind::Folder:
    case regularfile::Kind::Link:
    case regularfile::Kind::Fifo:
    case regularfile::Kind::Device:
    case regularfile::Kind::Socket:
    case regularfile::Kind::Other:
        break;
    }
    return false;
}

Read read(const QList<QUrl> &files)
{
    Read result;
    for (const QUrl &file : files) {
        const QString local = file.toLocalFile();
        Refused refused = named(file);
        // What stands at the path first: the content type of a named pipe is never looked for in it.
        refused.why = file.isLocalFile() ? regularfile::notRegular(local, refused.path) : QString();
        if (refused.why.isEmpty() && (!file.isLocalFile() || !isTextFile(local))) {
            refused.why = text::t(u"textdrops.kEiTekstitiedosto", {refused.path});
        }
        // Said by its size, not as a file that could not be read: the reader takes none so large.
        if (refused.why.isEmpty() && QFileInfo(local).size() > textfile::maxSize) {
            refused.why = text::t(u"textdrops.kLiianSuuri", {refused.path, QString::number(textfile::maxSize / (1024 * 1024))});
        }
        std::optional<QString> text = refused.why.isEmpty() ? textfile::read(local) : std::nullopt;
        if (!text) {
            result.refused.append(refused);
            continue;
        }
        result.texts.append(*std::move(text));
    }
    return result;
}

Read read(const QMimeData &drag)
{
    Read result = read(drag.urls());
    for (QString &text : result.texts) {
        if (text.isEmpty()) {
            text = dragText(drag);
        }
    }
    return result;
}

QString dragText(const QMimeData &drag)
{
    if (!drag.hasText()) {
        return {};
    }
    const QString text = drag.text();
    QStringList names;
    const QList<QUrl> files = drag.urls();
    for (const QUrl &file : files) {
        names << file.toString() << file.toLocalFile();
    }
    const QStringList lines = text.split(QRegularExpression(u"[\r\n]+"_s), Qt::SkipEmptyParts);
    const bool onlyNames = std::ranges::all_of(lines, [&names](const QString &line) {
        return names.contains(line.trimmed());
    });
    return onlyNames ? QString() : text;
}

bool filter(QEvent *event, QObject *context, const std::function<void(const QMimeData &)> &dropped)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
        return false;
    }
    auto *drag = static_cast<QDropEvent *>(event);
    const QMimeData *data = drag->mimeData();
    if (!data || !data->hasUrls()) {
        return false;
    }
    if (type != QEvent::DragMove || entered().data != data) {
        entered() = {data, carriesTextFile(*data)};
    }
    if (entered().textFile) {
        drag->acceptProposedAction();
    } else {
        drag->ignore();
    }
    if (type != QEvent::Drop) {
        return true;
    }
    entered() = {};
    // The drag's data is gone once the drop is over.
    auto copy = std::make_shared<QMimeData>();
    copy->setUrls(data->urls());
    if (data->hasFormat(u"text/plain"_s)) {
        copy->setText(data->text());
    }
    afterDrop(context, [dropped, copy] {
        dropped(*copy);
    });
    return true;
}

void tellRefused(const QList<Refused> &refused, QStringView one, QStringView several, QWidget *owner)
{
    if (refused.size() == 1) {
        dialogs::tell({.title = one, .text = u"dialogs.kSelitys", .arguments = {refused.first().name, refused.first().why}}, owner);
    } else if (refused.size() > 1) {
        QStringList lines;
        for (const Refused &file : refused) {
            lines << (file.why.isEmpty() ? text::t(u"textdrops.kEiLuettu", {file.path}) : file.why);
        }
        dialogs::tell({.title = several, .text = u"dialogs.kTeksti", .arguments = {lines.join(u'\n')}}, owner);
    }
}

} // namespace platform::textdrops
