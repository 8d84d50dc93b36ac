#include "platform/launch_p.h"

#include <QFile>

#include <gio/gdesktopappinfo.h>

extern "C" Q_DECL_EXPORT bool orvelia_launch_desktop_entry(const QString &entry, const QStringList &documents, QString &problem)
{
    GDesktopAppInfo *info = g_desktop_app_info_new_from_filename(QFile::encodeName(entry).constData());
    if (!info) {
        problem = QStringLiteral("not a desktop entry");
        return false;
    }
    GList *files = nullptr;
    for (const QString &document : documents) {
        files = g_list_append(files, g_file_new_for_path(QFile::encodeName(document).constData()));
    }
    GError *error = nullptr;
    const bool launched = g_app_info_launch(G_APP_INFO(info), files, nullptr, &error);
    if (error) {
        problem = QString::fromUtf8(error->message);
        g_error_free(error);
    }
    g_list_free_full(files, g_object_unref);
    g_object_unref(info);
    return launched;
}

extern "C" Q_DECL_EXPORT bool orvelia_open_uri(const QString &uri, QString &problem)
{
    GError *error = nullptr;
    const bool opened = g_app_info_launch_default_for_uri(uri.toUtf8().constData(), nullptr, &error);
    if (error) {
        problem = QString::fromUtf8(error->message);
        g_error_free(error);
    }
    return opened;
}
