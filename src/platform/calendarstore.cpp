#include "platform/calendarstore.h"

#include <QMetaObject>
#include <QPointer>

namespace platform::calendarstore
{

namespace
{

Handler &testHandler()
{
    static Handler handler;
    return handler;
}

} // namespace

void setHandler(Handler handler)
{
    testHandler() = std::move(handler);
}

void write(const QString &title, QList<QByteArray> events, QObject *context, std::function<void(const Result &)> done)
{
    Result result;
    if (testHandler()) {
        result = testHandler()(title, events);
    } else {
        result.failure = Failure::NoService;
    }
    QMetaObject::invokeMethod(
        context,
        [result, done = std::move(done)] {
            if (done) {
                done(result);
            }
        },
        Qt::QueuedConnection);
}

} // namespace platform::calendarstore
