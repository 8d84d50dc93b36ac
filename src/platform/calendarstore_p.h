#pragma once

#include "platform/calendarstore.h"

// The bridge between calendarstore.cpp and the Evolution Data Server module, which the program
// opens on the first write so that its start-up does not load libecal and the libraries it pulls in.
namespace platform::calendarstore::detail
{

// The whole write, synchronous, on the calling thread (never Qt's main thread).
using WriteFunction = void (*)(const QString &title, const QList<QByteArray> &events, Result &result);

inline constexpr char writeSymbol[] = "orvelia_calendarstore_write";

} // namespace platform::calendarstore::detail
