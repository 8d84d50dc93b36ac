// The system calendar store's Evolution Data Server side: a module of its own (see calendarstore_p.h).
// Every call here is synchronous; calendarstore.cpp runs it on a thread of its own.

#include "platform/calendarstore_p.h"
#include "platform/edsclient_p.h"
#include "platform/glibobjects_p.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <libecal/libecal.h>
#include <memory>
#include <optional>
#include <vector>

namespace platform::calendarstore
{

namespace
{

using glib::Ref;
using glib::ThreadContext;

// Items per create or modify call.
constexpr int batchSize = 200;

// Owns the GError of the last call it was given to.
class Error
{
public:
    Error() = default;
    Error(const Error &) = delete;
    Error &operator=(const Error &) = delete;
    ~Error()
    {
        g_clear_error(&error_);
    }
    GError **out()
    {
        g_clear_error(&error_);
        return &error_;
    }
    [[nodiscard]] QString message() const
    {
        return error_ ? QString::fromUtf8(error_->message) : QString();
    }

private:
    GError *error_ = nullptr;
};

Result failed(Failure failure, const QString &detail)
{
    Result result;
    result.failure = failure;
    result.detail = detail;
    return result;
}

// The calendar titled so, ignoring case, among the enabled ones or among all; of several, the
// first by source UID, so that every write picks the same one whatever order the registry lists
// them in.
Ref<ESource> findCalendar(ESourceRegistry *registry, const QString &title, bool enabledOnly = true)
{
    GList *sources = enabledOnly ? e_source_registry_list_enabled(registry, E_SOURCE_EXTENSION_CALENDAR)
                                 : e_source_registry_list_sources(registry, E_SOURCE_EXTENSION_CALENDAR);
    ESource *found = nullptr;
    for (GList *item = sources; item; item = item->next) {
        auto *source = static_cast<ESource *>(item->data);
        if (QString::fromUtf8(e_source_get_display_name(source)).compare(title, Qt::CaseInsensitive) != 0) {
            continue;
        }
        if (!found || g_strcmp0(e_source_get_uid(source), e_source_get_uid(found)) < 0) {
            found = source;
        }
    }
    Ref<ESource> calendar(found ? static_cast<ESource *>(g_object_ref(found)) : nullptr);
    g_list_free_full(sources, g_object_unref);
    return calendar;
}

// Makes a calendar of this computer with the title, as the desktop's calendar makes one, and waits
// until the registry lists it.
Ref<ESource> createCalendar(ESourceRegistry *registry, ThreadContext &context, const QString &title, QString &detail)
{
    Error error;
    Ref<ESource> source(e_source_new(nullptr, nullptr, error.out()));
    if (!source) {
        detail = error.message();
        return nullptr;
    }
    e_source_set_parent(source.get(), "local-stub");
    e_source_set_display_name(source.get(), title.toUtf8().constData());
    e_source_backend_set_backend_name(E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR)), "local");
    if (!e_source_registry_commit_source_sync(registry, source.get(), nullptr, error.out())) {
        detail = error.message();
        return nullptr;
    }
    const QByteArray uid(e_source_get_uid(source.get()));
    const gint64 deadline = g_get_monotonic_time() + 10 * G_USEC_PER_SEC;
    for (;;) {
        if (Ref<ESource> made {e_source_registry_ref_source(registry, uid.constData())}) {
            return made;
        }
        if (g_get_monotonic_time() >= deadline) {
            detail = QStringLiteral("The new calendar was not listed in time");
            return nullptr;
        }
        context.iterate();
        g_usleep(10'000);
    }
}

// Seconds to wait for the calendar to come on line. A local calendar has nothing to connect to (and
// would wait it all out on a machine without a network); a remote one gets a moment, after which
// Evolution Data Server keeps the items for its next synchronisation.
guint32 connectWait(ESource *calendar)
{
    auto *backend = static_cast<ESourceBackend *>(e_source_get_extension(calendar, E_SOURCE_EXTENSION_CALENDAR));
    // (guint32) -1 skips the wait; 0 would wait without end.
    return g_strcmp0(e_source_backend_get_backend_name(backend), "local") == 0 ? guint32(-1) : 5;
}

struct Item {
    Ref<ICalComponent> component;
    QByteArray uid;
};

// The texts as components, one per UID (a later text of the same UID replaces an earlier one).
// The index of the first text that is not a whole VEVENT, or -1.
int parse(const QList<QByteArray> &events, std::vector<Item> &items)
{
    QHash<QByteArray, size_t> byUid;
    for (qsizetype i = 0; i < events.size(); ++i) {
        Ref<ICalComponent> component(i_cal_component_new_from_string(events[i].constData()));
        if (!component || i_cal_component_isa(component.get()) != I_CAL_VEVENT_COMPONENT || i_cal_component_count_errors(component.get()) > 0) {
            return int(i);
        }
        const QByteArray uid(i_cal_component_get_uid(component.get()));
        if (const auto earlier = byUid.constFind(uid); !uid.isEmpty() && earlier != byUid.cend()) {
            items[*earlier].component = std::move(component);
            continue;
        }
        if (!uid.isEmpty()) {
            byUid.insert(uid, items.size());
        }
        items.push_back({std::move(component), uid});
    }
    return -1;
}

void collectZone(ICalParameter *parameter, gpointer zones)
{
    if (const char *tzid = i_cal_parameter_get_tzid(parameter)) {
        static_cast<QSet<QByteArray> *>(zones)->insert(QByteArray(tzid));
    }
}

// libical's own definition of the zone, under the TZID the items use (libical names its zones
// "/freeassociation.sourceforge.net/Europe/Helsinki"). Null for a name libical does not know.
Ref<ICalTimezone> zoneNamed(const QByteArray &tzid)
{
    ICalTimezone *builtin = i_cal_timezone_get_builtin_timezone(tzid.constData());
    if (!builtin) {
        builtin = i_cal_timezone_get_builtin_timezone_from_tzid(tzid.constData());
    }
    // UTC needs no definition (and libical has no component for it).
    if (!builtin || builtin == i_cal_timezone_get_utc_timezone()) {
        return nullptr;
    }
    Ref<ICalComponent> definition(i_cal_timezone_get_component(builtin));
    if (!definition) {
        return nullptr;
    }
    Ref<ICalComponent> renamed(i_cal_component_clone(definition.get()));
    if (Ref<ICalProperty> property {i_cal_component_get_first_property(renamed.get(), I_CAL_TZID_PROPERTY)}) {
        i_cal_property_set_value_from_string(property.get(), tzid.constData(), "NO");
    }
    Ref<ICalTimezone> zone(i_cal_timezone_new());
    // The zone takes over the component's contents; the wrapper is still ours to drop.
    if (!i_cal_timezone_set_component(zone.get(), renamed.get())) {
        return nullptr;
    }
    return zone;
}

QString addZones(ECalClient *client, const std::vector<Item> &items)
{
    QSet<QByteArray> tzids;
    for (const Item &item : items) {
        i_cal_component_foreach_tzid(item.component.get(), collectZone, &tzids);
    }
    Error error;
    for (const QByteArray &tzid : std::as_const(tzids)) {
        const Ref<ICalTimezone> zone = zoneNamed(tzid);
        if (zone && !e_cal_client_add_timezone_sync(client, zone.get(), nullptr, error.out())) {
            return error.message();
        }
    }
    return {};
}

// Which of the batch's UIDs the calendar already holds, asked in one query.
std::optional<QSet<QByteArray>> heldUids(ECalClient *client, const Item *first, const Item *last, QString &detail)
{
    QSet<QByteArray> held;
    GString *query = g_string_new("(or");
    bool any = false;
    for (const Item *item = first; item != last; ++item) {
        if (!item->uid.isEmpty()) {
            g_string_append(query, " (uid?");
            e_sexp_encode_string(query, item->uid.constData());
            g_string_append_c(query, ')');
            any = true;
        }
    }
    g_string_append_c(query, ')');
    GSList *found = nullptr;
    Error error;
    const bool asked = !any || e_cal_client_get_object_list_sync(client, query->str, &found, nullptr, error.out());
    g_string_free(query, TRUE);
    if (!asked) {
        detail = error.message();
        return std::nullopt;
    }
    for (GSList *node = found; node; node = node->next) {
        held.insert(QByteArray(i_cal_component_get_uid(static_cast<ICalComponent *>(node->data))));
    }
    g_slist_free_full(found, g_object_unref);
    return held;
}

// Writes one batch; counts go to `result` only when the whole batch was written.
QString writeBatch(ECalClient *client, const Item *first, const Item *last, Result &result)
{
    QString detail;
    const std::optional<QSet<QByteArray>> held = heldUids(client, first, last, detail);
    if (!held) {
        return detail;
    }
    GSList *creations = nullptr;
    GSList *modifications = nullptr;
    for (const Item *item = last; item != first;) {
        --item;
        GSList *&list = (!item->uid.isEmpty() && held->contains(item->uid)) ? modifications : creations;
        list = g_slist_prepend(list, item->component.get());
    }
    const int created = int(g_slist_length(creations));
    const int modified = int(g_slist_length(modifications));
    Error error;
    bool written = true;
    if (creations) {
        GSList *uids = nullptr;
        written = e_cal_client_create_objects_sync(client, creations, E_CAL_OPERATION_FLAG_NONE, &uids, nullptr, error.out());
        g_slist_free_full(uids, g_free);
    }
    if (written && modifications) {
        written = e_cal_client_modify_objects_sync(client, modifications, E_CAL_OBJ_MOD_ALL, E_CAL_OPERATION_FLAG_NONE, nullptr, error.out());
    }
    g_slist_free(creations);
    g_slist_free(modifications);
    if (!written) {
        return error.message();
    }
    result.created += created;
    result.modified += modified;
    return {};
}

Result writeEvents(const QString &title, const QList<QByteArray> &events)
{
    ThreadContext threadContext;
    Error error;
    const Ref<ESourceRegistry> registry(e_source_registry_new_sync(nullptr, error.out()));
    if (!registry) {
        return failed(Failure::NoService, error.message());
    }
    threadContext.watch(registry.get());
    std::vector<Item> items;
    if (const int unreadable = parse(events, items); unreadable >= 0) {
        Result result = failed(Failure::InvalidEvent, QStringLiteral("Item %1 is not a valid VEVENT").arg(unreadable + 1));
        result.item = unreadable;
        return result;
    }
    Ref<ESource> calendar = findCalendar(registry.get(), title);
    if (!calendar) {
        if (findCalendar(registry.get(), title, false)) {
            return failed(Failure::Disabled, {});
        }
        // Made when the desktop has none of the title and there is something to write into it.
        if (items.empty()) {
            return failed(Failure::NoCalendar, {});
        }
        QString detail;
        calendar = createCalendar(registry.get(), threadContext, title, detail);
        if (!calendar) {
            return failed(Failure::StoreError, detail);
        }
    }
    if (items.empty()) {
        return {};
    }
    const Ref<EClient> client = eds::connectCalendar(calendar.get(), connectWait(calendar.get()), threadContext, error.out());
    if (!client) {
        return failed(Failure::StoreError, error.message());
    }
    threadContext.watch(client.get());
    auto *calClient = E_CAL_CLIENT(client.get());
    if (const QString problem = addZones(calClient, items); !problem.isEmpty()) {
        return failed(Failure::StoreError, problem);
    }
    Result result;
    for (size_t start = 0; start < items.size(); start += batchSize) {
        const size_t end = std::min(items.size(), start + batchSize);
        if (const QString problem = writeBatch(calClient, items.data() + start, items.data() + end, result); !problem.isEmpty()) {
            result.failure = Failure::StoreError;
            result.detail = problem;
            break;
        }
    }
    return result;
}

} // namespace

} // namespace platform::calendarstore

extern "C" Q_DECL_EXPORT void orvelia_calendarstore_write(const QString &title, const QList<QByteArray> &events, platform::calendarstore::Result &result)
{
    static_assert(std::is_same_v<decltype(&orvelia_calendarstore_write), platform::calendarstore::detail::WriteFunction>);
    result = platform::calendarstore::writeEvents(title, events);
}
