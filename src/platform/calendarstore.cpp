#include "platform/calendarstore.h"

#include "platform/calendarstore_p.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLibrary>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

#include <memory>
#include <set>

namespace platform::calendarstore
{

namespace
{

Handler &testHandler()
{
    static Handler handler;
    return handler;
}

// The module's file: installed beside the program's libraries, or where the build left it.
QStringList moduleCandidates()
{
    const QString name = QFileInfo(QStringLiteral(ORVELIA_CALENDARSTORE_MODULE)).fileName();
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/orvelia/") + name, QStringLiteral(ORVELIA_CALENDARSTORE_MODULE)};
}

// Opens the module once, on the first write; it stays loaded (GLib's types cannot be unloaded).
detail::WriteFunction storeWriter(QString &problem)
{
    static QMutex mutex;
    static detail::WriteFunction writer = nullptr;
    static QString loadError;
    const QMutexLocker lock(&mutex);
    if (!writer && loadError.isEmpty()) {
        // Tried in turn: a copy that would not load gives way to the next.
        for (const QString &file : moduleCandidates()) {
            if (!QFileInfo::exists(file)) {
                continue;
            }
            QLibrary module(file);
            module.setLoadHints(QLibrary::PreventUnloadHint);
            writer = reinterpret_cast<detail::WriteFunction>(module.resolve(detail::writeSymbol));
            if (writer) {
                loadError.clear();
                break;
            }
            loadError = module.errorString();
        }
        if (!writer && loadError.isEmpty()) {
            loadError = QStringLiteral("The calendar module %1 is missing").arg(moduleCandidates().constLast());
        }
    }
    problem = loadError;
    return writer;
}

Result writeInStore(const QString &title, const QList<QByteArray> &events)
{
    Result result;
    QString problem;
    if (const detail::WriteFunction writer = storeWriter(problem)) {
        writer(title, events, result);
    } else {
        result.failure = Failure::NoService;
        result.detail = problem;
    }
    return result;
}

// Writes still running, on the main thread's books; the program waits for them as it ends rather
// than pull GLib away under them.
std::set<QThread *> &runningWrites()
{
    static std::set<QThread *> threads;
    return threads;
}

void waitForWrites()
{
    const QDeadlineTimer deadline(30'000);
    for (QThread *thread : runningWrites()) {
        thread->wait(deadline);
    }
}

void answer(QObject *context, const Result &result, std::function<void(const Result &)> done)
{
    QMetaObject::invokeMethod(
        context,
        [result, done = std::move(done)] {
            if (done) {
                done(result);
            }
        },
        Qt::QueuedConnection);
}

} // namespace

void setHandler(Handler handler)
{
    testHandler() = std::move(handler);
}

void write(const QString &title, QList<QByteArray> events, QObject *context, std::function<void(const Result &)> done)
{
    Q_ASSERT(context);
    if (testHandler()) {
        answer(context, testHandler()(title, events), std::move(done));
        return;
    }
    static const bool waitsAtExit = (qAddPostRoutine(waitForWrites), true);
    Q_UNUSED(waitsAtExit);
    auto result = std::make_shared<Result>();
    QThread *thread = QThread::create([title, events = std::move(events), result] {
        *result = writeInStore(title, events);
    });
    thread->setObjectName(QStringLiteral("calendarstore"));
    runningWrites().insert(thread);
    // `finished` comes from the worker; the connection to `context` queues the answer to its
    // thread and is cut when `context` is destroyed, so a closed window is never called.
    QObject::connect(thread, &QThread::finished, context, [result, done = std::move(done)] {
        if (done) {
            done(*result);
        }
    });
    QObject::connect(thread, &QThread::finished, QCoreApplication::instance(), [thread] {
        runningWrites().erase(thread);
        // `finished` comes just before the thread's end.
        thread->wait();
        delete thread;
    });
    thread->start();
}

} // namespace platform::calendarstore
