#pragma once

// Opening a calendar of Evolution Data Server, for the calendar store's module and its test fixture.

#include "platform/glibobjects_p.h"

#include <libecal/libecal.h>

namespace platform::eds
{

// The calendar's client, or null with `error` set; `waitSeconds` as e_cal_client_connect_sync
// takes it. The calendar service learns of a calendar from the registry in its own time: one that
// the registry has just listed to this process (made by this write, or by another program a moment
// before) can be unknown to the service for a while, which answers that there is no such
// calendar. That is waited out, as long as a busy machine takes.
inline glib::Ref<EClient> connectCalendar(ESource *calendar, guint32 waitSeconds, glib::ThreadContext &context, GError **error)
{
    const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
    for (;;) {
        g_clear_error(error);
        glib::Ref<EClient> client(e_cal_client_connect_sync(calendar, E_CAL_CLIENT_SOURCE_TYPE_EVENTS, waitSeconds, nullptr, error));
        if (client || !g_error_matches(*error, G_IO_ERROR, G_IO_ERROR_NOT_FOUND) || g_get_monotonic_time() >= deadline) {
            return client;
        }
        context.iterate();
        g_usleep(50'000);
    }
}

} // namespace platform::eds
