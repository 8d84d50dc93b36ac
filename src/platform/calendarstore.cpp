#include "platform/calendarstore.h"

#include "platform/calendarstore_p.h"
#include "platform/module.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QThread>

#include <cstdlib>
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

Result writeInStore(const QString &title, const QList<QByteArray> &events)
{
    Result result;
    QString problem;
    // The module is opened on the first write: GLib's types cannot be unloaded, so it stays.
    if (const auto writer = module::resolve<detail::WriteFunction>(ORVELIA_CALENDARSTORE_MODULE, detail::writeSymbol, problem)) {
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
    // As the application object goes, and at exit(), where it never goes (Qt's X11 side calls
    // exit() when the display goes). The set is made first, so that it is destroyed after that.
    static const bool waitsAtExit = (runningWrites(), qAddPostRoutine(waitForWrites), std::atexit(waitForWrites) == 0);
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
