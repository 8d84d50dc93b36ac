#pragma once

#include <QDateTime>

#include <functional>

namespace platform
{

// The one source of "now" for the whole program, so that tests can hold time still or move it.
// Core code asks here instead of QDateTime::currentDateTime().
namespace clock
{

[[nodiscard]] QDateTime now();

// Replaces the clock; an empty function restores the system clock.
void setNow(std::function<QDateTime()> source);

} // namespace clock
} // namespace platform
