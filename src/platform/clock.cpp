#include "clock.h"

namespace platform::clock
{

namespace
{
std::function<QDateTime()> &source()
{
    static std::function<QDateTime()> fn;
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

} // namespace platform::clock
