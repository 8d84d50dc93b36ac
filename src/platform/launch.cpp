#include "launch.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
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
    static Handler h;
    return h;
}
} // namespace

bool openUrl(const QUrl &url)
{
    if (!url.isValid()) {
        return false;
    }
    if (const auto &h = handler()) {
        return h(Request {.url = url});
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
    if (!QProcess::startDetached(program, arguments)) {
        qCWarning(lcLaunch) << "cannot start" << program;
        return false;
    }
    return true;
}

QString resourceFolder()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../share/orvelia"_s);
    if (QFileInfo(beside).isDir()) {
        return QDir::cleanPath(beside);
    }
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, u"orvelia"_s, QStandardPaths::LocateDirectory);
}

void setHandler(Handler h)
{
    handler() = std::move(h);
}

} // namespace platform::launch
