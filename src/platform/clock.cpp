#include "clock.h"

#include <QElapsedTimer>

namespace platform::clock
{

namespace
{
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
    return fn;
}
std::function<qint64()> &elapsedSource()
{
    static std::function<qint64()> fn;
    return fn;
}
} // namespace

QDateTime now()
{
    if (const auto &fn = source()) {
        return fn();
    }
    return QDateTime::currentDateTime();
}

void setNow(std::function<QDateTime()> fn)
{
    source() = std::move(fn);
}

qint64 elapsedMs()
{
    if (const auto &fn = elapsedSource()) {
        return fn();
    }
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void setElapsed(std::function<qint64()> fn)
{
    elapsedSource() = std::move(fn);
}

} // namespace platform::clock
