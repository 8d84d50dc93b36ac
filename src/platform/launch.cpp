/*
 * Hands addresses, documents and programs over to the desktop. openProgram() and openWith() look
 * at the path and pass it to a desktop entry launch, to startProgram() or to openFile(), which
 * itself ends in openUrl(). Where a request would leave the program, a handler that is set
 * receives it instead, and its answer becomes the result.
 */
#include "launch.h"

#include "platform/launch_p.h"
#include "platform/module.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcLaunch, "orvelia.platform.launch")

using namespace Qt::StringLiterals;

namespace platform::launch
{

namespace
{
Handler &handler()
{
    // Built on the first call, so it is ready however early setHandler() is used.
    static Handler h;
    return h;
}
} // namespace

bool openUrl(const QUrl &url)
{
    // Checked before the handler, which therefore sees valid addresses only.
    if (!url.isValid()) {
        return false;
    }
    if (const auto &h = handler()) {
        return h(Request {.url = url});
    }
    // GIO tells when no program takes the document or address; Qt hands it to a launcher that
    // says so only on its standard error, and is left for when the module cannot be opened.
    static const auto open = module::function<detail::OpenFunction>(ORVELIA_LAUNCH_MODULE, detail::openSymbol, lcLaunch());
    if (open) {
        QString problem;
        if (!open(url.toString(QUrl::FullyEncoded), problem)) {
            qCWarning(lcLaunch) << "nothing opened" << url << problem;
            return false;
        }
        return true;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCWarning(lcLaunch) << "nothing opened" << url;
        return false;
    }
    return true;
}

bool openFile(const QString &path)
{
    return openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (const auto &h = handler()) {
        return h(Request {.program = program, .arguments = arguments});
    }
    // Success means that the process started; how it ends is not known here.
    if (!QProcess::startDetached(program, arguments)) {
        qCWarning(lcLaunch) << "cannot start" << program;
        return false;
    }
    return true;
}

namespace
{

bool isDesktopEntry(const QString &path)
{
    return path.endsWith(u".desktop"_s, Qt::CaseInsensitive) && QFileInfo(path).isFile();
}

bool isExecutable(const QString &path)
{
    const QFileInfo info(path);
    // Folders usually carry the execute permission as well, so being a file is tested too.
    return info.isFile() && info.isExecutable();
}

// Launches a desktop entry with documents, as the desktop's launcher does; nothing waits for it.
bool launchDesktopEntry(const QString &entry, const QStringList &documents)
{
    if (const auto &h = handler()) {
        return h(Request {.program = entry, .arguments = documents, .desktopEntry = true});
    }
    const auto launch = module::function<detail::LaunchFunction>(ORVELIA_LAUNCH_MODULE, detail::launchSymbol, lcLaunch());
    if (!launch) {
        // Unlike openUrl(), a launch has no Qt fallback: without the module it fails.
        return false;
    }
    QString problem;
    if (!launch(entry, documents, problem)) {
        qCWarning(lcLaunch) << "cannot launch" << entry << problem;
        return false;
    }
    return true;
}

} // namespace

bool openProgram(const QString &path)
{
    // Tested before isExecutable(), since a desktop entry may have its execute permission set and
    // would then be started as a program.
    if (isDesktopEntry(path)) {
        return launchDesktopEntry(path, {});
    }
    if (isExecutable(path)) {
        return startProgram(path, {});
    }
    return openFile(path);
}

bool openWith(const QString &program, const QString &document)
{
    if (isDesktopEntry(program)) {
        return launchDesktopEntry(program, {document});
    }
    // The program is tested as a path: a bare name is looked for in the current folder, not in
    // PATH.
    if (isExecutable(program)) {
        return startProgram(program, {document});
    }
    return openFile(document);
}

QString resourceFolder()
{
    // For a program in /opt/app/bin this gives /opt/app/share/orvelia once cleaned.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../share/orvelia"_s);
    if (QFileInfo(beside).isDir()) {
        return QDir::cleanPath(beside);
    }
    // Without LocateDirectory only files would be matched.
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"orvelia"_s, QStandardPaths::LocateDirectory);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace platform::launch
