#pragma once

// GLib helpers of the calendar store's module and its test fixture: owned references and a main
// context of the calling thread's own.

#include <algorithm>
#include <glib-object.h>
#include <memory>
#include <vector>

namespace platform::glib
{

struct ObjectUnref {
    void operator()(gpointer object) const
    {
        g_object_unref(object);
    }
};

template<class T>
using Ref = std::unique_ptr<T, ObjectUnref>;

// GLib objects made while it stands deliver their callbacks to a main context of this thread's own,
// never to the default context that Qt's event loop runs.
class ThreadContext
{
public:
    ThreadContext()
        : context_(g_main_context_new())
    {
        g_main_context_push_thread_default(context_);
    }
    ThreadContext(const ThreadContext &) = delete;
    ThreadContext &operator=(const ThreadContext &) = delete;
    ~ThreadContext()
    {
        // Callbacks queued here hold references to the objects (and they to the bus connection):
        // run them until the objects are gone, so that nothing is left on a context no one runs.
        const auto alive = [this] {
            return std::any_of(watched_.cbegin(), watched_.cend(), [](const std::unique_ptr<GWeakRef> &object) {
                GObject *still = static_cast<GObject *>(g_weak_ref_get(object.get()));
                if (still) {
                    g_object_unref(still);
                }
                return still != nullptr;
            });
        };
        const gint64 deadline = g_get_monotonic_time() + 5 * G_USEC_PER_SEC;
        for (;;) {
            iterate();
            if (!alive() || g_get_monotonic_time() >= deadline) {
                break;
            }
            g_usleep(1000);
        }
        for (const std::unique_ptr<GWeakRef> &object : watched_) {
            g_weak_ref_clear(object.get());
        }
        g_main_context_pop_thread_default(context_);
        g_main_context_unref(context_);
    }
    // Runs what is ready on the context.
    void iterate()
    {
        while (g_main_context_iteration(context_, FALSE)) { }
    }
    // Waits, as the context ends, until `object` is finalized.
    void watch(gpointer object)
    {
        if (object) {
            watched_.push_back(std::make_unique<GWeakRef>());
            g_weak_ref_init(watched_.back().get(), object);
        }
    }

private:
    GMainContext *context_;
    std::vector<std::unique_ptr<GWeakRef>> watched_;
};

} // namespace platform::glib
