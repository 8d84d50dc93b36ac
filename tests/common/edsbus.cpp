#include "edsbus.h"

#include "platform/edsclient_p.h"
#include "platform/glibobjects_p.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <libecal/libecal.h>
#include <memory>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support
{

namespace
{

// Set in the environment of the bus, so that the services it starts can be told from others.
constexpr char markerName[] = "ORVELIA_EDS_TEST_HOME";

using platform::glib::Ref;
using platform::glib::ThreadContext;

QString taken(GError *&error)
{
    const QString message = error ? QString::fromUtf8(error->message) : QStringLiteral("unknown error");
    g_clear_error(&error);
    return message;
}

// The source registry, watched by `context`; null with `error` set when it cannot be opened.
Ref<ESourceRegistry> openRegistry(ThreadContext &context, QString &error)
{
    GError *failure = nullptr;
    Ref<ESourceRegistry> registry(e_source_registry_new_sync(nullptr, &failure));
    if (!registry) {
        error = taken(failure);
        return nullptr;
    }
    context.watch(registry.get());
    return registry;
}

QString tzidOf(ICalProperty *property)
{
    Ref<ICalParameter> parameter(i_cal_property_get_first_parameter(property, I_CAL_TZID_PARAMETER));
    return parameter ? QString::fromUtf8(i_cal_parameter_get_tzid(parameter.get())) : QString();
}

// The property's value as iCalendar writes it, and its TZID.
std::pair<QString, QString> timeOf(ICalComponent *component, ICalPropertyKind kind)
{
    Ref<ICalProperty> property(i_cal_component_get_first_property(component, kind));
    if (!property) {
        return {};
    }
    gchar *value = i_cal_property_get_value_as_string(property.get());
    std::pair<QString, QString> time {QString::fromUtf8(value), tzidOf(property.get())};
    g_free(value);
    return time;
}

QList<int> alarmTriggers(ICalComponent *event)
{
    QList<int> triggers;
    for (Ref<ICalComponent> alarm(i_cal_component_get_first_component(event, I_CAL_VALARM_COMPONENT)); alarm;
         alarm.reset(i_cal_component_get_next_component(event, I_CAL_VALARM_COMPONENT))) {
        Ref<ICalProperty> property(i_cal_component_get_first_property(alarm.get(), I_CAL_TRIGGER_PROPERTY));
        if (!property) {
            continue;
        }
        Ref<ICalTrigger> trigger(i_cal_property_get_trigger(property.get()));
        Ref<ICalDuration> duration(i_cal_trigger_get_duration(trigger.get()));
        triggers.append(i_cal_duration_as_int(duration.get()));
    }
    return triggers;
}

EdsItem itemOf(ICalComponent *event)
{
    EdsItem item;
    item.uid = QString::fromUtf8(i_cal_component_get_uid(event));
    item.summary = QString::fromUtf8(i_cal_component_get_summary(event));
    std::tie(item.start, item.startZone) = timeOf(event, I_CAL_DTSTART_PROPERTY);
    std::tie(item.end, item.endZone) = timeOf(event, I_CAL_DTEND_PROPERTY);
    item.alarmTriggers = alarmTriggers(event);
    gchar *text = i_cal_component_as_ical_string(event);
    item.text = QByteArray(text);
    g_free(text);
    return item;
}

bool holdsMarker(qint64 pid, const QByteArray &marker)
{
    QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
    return environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(marker);
}

// The processes whose environment holds `marker` (the bus and the services it started, which leave
// the bus's process tree as they start), as pidfds: a number of a process that ended may soon
// name another process, or a thread of one.
QList<int> processesMarked(const QByteArray &marker)
{
    QList<int> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number || !holdsMarker(pid, marker)) {
            continue;
        }
        const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
        // Checked again now that the number is held.
        if (pidfd >= 0 && holdsMarker(pid, marker)) {
            found.append(pidfd);
        } else if (pidfd >= 0) {
            ::close(pidfd);
        }
    }
    return found;
}

// A pidfd turns readable when its process ends.
bool waitUntilGone(const QList<int> &pidfds, int ms)
{
    const QDeadlineTimer deadline(ms);
    for (const int pidfd : pidfds) {
        pollfd ended {pidfd, POLLIN, 0};
        if (::poll(&ended, 1, int(deadline.remainingTime())) <= 0) {
            return false;
        }
    }
    return true;
}

} // namespace

EdsBus::EdsBus()
{
    // GSettings' desktop backend keeps a session bus connection of its own for good; the bus here
    // ends with the fixture.
    qputenv("GSETTINGS_BACKEND", "memory");
    hadAddress_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    previousAddress_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString root = home_.path();
    for (const char *folder : {"config", "data", "cache", "runtime"}) {
        QDir(root).mkpath(QString::fromLatin1(folder));
    }
    QFile::setPermissions(root + QStringLiteral("/runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The services are started by the bus and take its environment, so the home goes there first.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The services' own warnings are theirs, even where a test makes this process's fatal.
    environment.remove(QStringLiteral("G_DEBUG"));
    environment.insert(QStringLiteral("HOME"), root);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("GIO_USE_VFS"), QStringLiteral("local"));
    environment.insert(QString::fromLatin1(markerName), root);
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    daemon_.start(QStringLiteral("dbus-daemon"),
        {QStringLiteral("--session"),
            QStringLiteral("--nofork"),
            QStringLiteral("--print-address=1"),
            QStringLiteral("--address=unix:path=") + root + QStringLiteral("/runtime/bus")});
    const QDeadlineTimer deadline(10'000);
    while (!daemon_.canReadLine() && daemon_.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        daemon_.waitForReadyRead(100);
    }
    const QByteArray address = daemon_.readLine().trimmed();
    if (address.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon gave no address: ") + daemon_.errorString();
        daemon_.kill();
        daemon_.waitForFinished();
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    // GDBus ends a process whose session bus closes; this one outlives its bus. Holding the
    // connection also makes every GLib user in this process share it until stop().
    // Its "closed" signal goes to a context of the fixture's own, drained in stop().
    auto *context = g_main_context_new();
    context_ = context;
    g_main_context_push_thread_default(context);
    GError *error = nullptr;
    connection_ = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    g_main_context_pop_thread_default(context);
    if (!connection_) {
        error_ = taken(error);
        stop();
        return;
    }
    g_dbus_connection_set_exit_on_close(static_cast<GDBusConnection *>(connection_), FALSE);
    running_ = true;
}

EdsBus::~EdsBus()
{
    stop();
}

bool EdsBus::stop()
{
    bool clean = true;
    if (connection_) {
        // Closed and gone before the bus goes, so that the next bus gets a connection of its own.
        auto *connection = static_cast<GDBusConnection *>(connection_);
        auto *context = static_cast<GMainContext *>(context_);
        g_dbus_connection_close_sync(connection, nullptr, nullptr);
        GWeakRef gone;
        g_weak_ref_init(&gone, connection);
        g_object_unref(connection);
        connection_ = nullptr;
        const QDeadlineTimer deadline(5000);
        while (GObject *still = static_cast<GObject *>(g_weak_ref_get(&gone))) {
            g_object_unref(still);
            if (deadline.hasExpired()) {
                error_ = QStringLiteral("the session bus connection is still held");
                clean = false;
                break;
            }
            while (g_main_context_iteration(context, FALSE)) { }
            QThread::msleep(5);
        }
        g_weak_ref_clear(&gone);
    }
    if (context_) {
        g_main_context_unref(static_cast<GMainContext *>(context_));
        context_ = nullptr;
    }
    if (daemon_.state() != QProcess::NotRunning) {
        // The services leave when their bus goes; any that lingers is ended here.
        const QByteArray marker = QByteArray(markerName) + '=' + home_.path().toUtf8();
        const QList<int> services = processesMarked(marker);
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished();
        }
        for (const int signal : {0, SIGTERM, SIGKILL}) {
            for (const int pidfd : services) {
                if (signal != 0) {
                    ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0);
                }
            }
            if (waitUntilGone(services, 3000)) {
                break;
            }
            error_ = QStringLiteral("a service outlived its bus");
            clean = false;
        }
        for (const int pidfd : services) {
            ::close(pidfd);
        }
    }
    running_ = false;
    if (hadAddress_) {
        qputenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
    } else {
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    return clean;
}

bool EdsBus::isRunning() const
{
    return running_;
}

QString EdsBus::error() const
{
    return error_;
}

QString EdsBus::builtinCalendar()
{
    return QStringLiteral("system-calendar");
}

QString EdsBus::createCalendar(const QString &displayName, const QString &uid, bool enabled)
{
    ThreadContext context;
    const Ref<ESourceRegistry> registry = openRegistry(context, error_);
    if (!registry) {
        return {};
    }
    GError *error = nullptr;
    Ref<ESource> source(uid.isEmpty() ? e_source_new(nullptr, nullptr, &error) : e_source_new_with_uid(uid.toUtf8().constData(), nullptr, &error));
    if (!source) {
        error_ = taken(error);
        return {};
    }
    e_source_set_parent(source.get(), "local-stub");
    e_source_set_display_name(source.get(), displayName.toUtf8().constData());
    e_source_backend_set_backend_name(E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR)), "local");
    e_source_set_enabled(source.get(), enabled);
    if (!e_source_registry_commit_source_sync(registry.get(), source.get(), nullptr, &error)) {
        error_ = taken(error);
        return {};
    }
    const QByteArray made(e_source_get_uid(source.get()));
    const QDeadlineTimer deadline(10'000);
    while (!Ref<ESource>(e_source_registry_ref_source(registry.get(), made.constData()))) {
        if (deadline.hasExpired()) {
            error_ = QStringLiteral("the registry did not list the new calendar");
            return {};
        }
        context.iterate();
        QThread::msleep(10);
    }
    return QString::fromUtf8(made);
}

QString EdsBus::displayName(const QString &calendarUid)
{
    ThreadContext context;
    const Ref<ESourceRegistry> registry = openRegistry(context, error_);
    const Ref<ESource> source(registry ? e_source_registry_ref_source(registry.get(), calendarUid.toUtf8().constData()) : nullptr);
    return source ? QString::fromUtf8(e_source_get_display_name(source.get())) : QString();
}

QString EdsBus::backend(const QString &calendarUid)
{
    ThreadContext context;
    const Ref<ESourceRegistry> registry = openRegistry(context, error_);
    const Ref<ESource> source(registry ? e_source_registry_ref_source(registry.get(), calendarUid.toUtf8().constData()) : nullptr);
    if (!source || !e_source_has_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR)) {
        return {};
    }
    return QString::fromUtf8(e_source_backend_get_backend_name(E_SOURCE_BACKEND(e_source_get_extension(source.get(), E_SOURCE_EXTENSION_CALENDAR))));
}

QStringList EdsBus::calendars()
{
    ThreadContext context;
    const Ref<ESourceRegistry> registry = openRegistry(context, error_);
    if (!registry) {
        return {};
    }
    QStringList uids;
    GList *sources = e_source_registry_list_sources(registry.get(), E_SOURCE_EXTENSION_CALENDAR);
    for (GList *item = sources; item; item = item->next) {
        uids.append(QString::fromUtf8(e_source_get_uid(static_cast<ESource *>(item->data))));
    }
    g_list_free_full(sources, g_object_unref);
    uids.sort();
    return uids;
}

namespace
{

// The calendar's client, or null with `error` set.
Ref<EClient> connect(ThreadContext &context, const QString &calendarUid, QString &error)
{
    const Ref<ESourceRegistry> registry = openRegistry(context, error);
    if (!registry) {
        return nullptr;
    }
    Ref<ESource> source(e_source_registry_ref_source(registry.get(), calendarUid.toUtf8().constData()));
    if (!source) {
        error = QStringLiteral("no calendar ") + calendarUid;
        return nullptr;
    }
    GError *failure = nullptr;
    Ref<EClient> client = platform::eds::connectCalendar(source.get(), guint32(-1), context, &failure);
    if (!client) {
        error = taken(failure);
    }
    context.watch(client.get());
    return client;
}

} // namespace

bool EdsBus::addEvents(const QString &calendarUid, const QList<QByteArray> &events)
{
    ThreadContext context;
    const Ref<EClient> client = connect(context, calendarUid, error_);
    if (!client) {
        return false;
    }
    GSList *components = nullptr;
    for (const QByteArray &event : events) {
        components = g_slist_append(components, i_cal_component_new_from_string(event.constData()));
    }
    GError *error = nullptr;
    GSList *uids = nullptr;
    const bool made = e_cal_client_create_objects_sync(E_CAL_CLIENT(client.get()), components, E_CAL_OPERATION_FLAG_NONE, &uids, nullptr, &error);
    g_slist_free_full(uids, g_free);
    g_slist_free_full(components, g_object_unref);
    if (!made) {
        error_ = taken(error);
    }
    return made;
}

QList<EdsItem> EdsBus::items(const QString &calendarUid)
{
    ThreadContext context;
    const Ref<EClient> client = connect(context, calendarUid, error_);
    if (!client) {
        return {};
    }
    GError *error = nullptr;
    GSList *components = nullptr;
    if (!e_cal_client_get_object_list_sync(E_CAL_CLIENT(client.get()), "#t", &components, nullptr, &error)) {
        error_ = taken(error);
        return {};
    }
    QList<EdsItem> found;
    for (GSList *node = components; node; node = node->next) {
        found.append(itemOf(static_cast<ICalComponent *>(node->data)));
    }
    g_slist_free_full(components, g_object_unref);
    std::sort(found.begin(), found.end(), [](const EdsItem &a, const EdsItem &b) {
        return a.uid < b.uid;
    });
    return found;
}

QByteArray EdsBus::zone(const QString &calendarUid, const QString &tzid)
{
    ThreadContext context;
    const Ref<EClient> client = connect(context, calendarUid, error_);
    if (!client) {
        return {};
    }
    GError *error = nullptr;
    ICalTimezone *zone = nullptr;
    if (!e_cal_client_get_timezone_sync(E_CAL_CLIENT(client.get()), tzid.toUtf8().constData(), &zone, nullptr, &error)) {
        error_ = taken(error);
        return {};
    }
    // The client keeps the zone it hands out.
    Ref<ICalComponent> definition(i_cal_timezone_get_component(zone));
    gchar *text = definition ? i_cal_component_as_ical_string(definition.get()) : nullptr;
    const QByteArray found(text);
    g_free(text);
    return found;
}

} // namespace testing_support
