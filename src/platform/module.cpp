/*
 * Looks up a symbol in a module once per process and answers later calls for the same pair from a
 * table, failures included.
 */
#include "platform/module.h"

#include "platform/helperprocess.h"

#include <QFileInfo>
#include <QLibrary>
#include <QMutex>

#include <map>
#include <utility>

namespace platform::module
{

QFunctionPointer resolve(const char *builtFile, const char *symbol, QString &problem)
{
    static QMutex mutex;
    // By module and symbol: what was found, or why nothing was.
    static std::map<std::pair<QByteArray, QByteArray>, std::pair<QFunctionPointer, QString>> found;
    // Held through the load too, so threads asking for the same symbol cannot both load it.
    const QMutexLocker lock(&mutex);
    const auto key = std::make_pair(QByteArray(builtFile), QByteArray(symbol));
    auto known = found.find(key);
    if (known == found.end()) {
        QFunctionPointer function = nullptr;
        QString error;
        const QString file = partFile(builtFile);
        if (QFileInfo::exists(file)) {
            QLibrary library(file);
            // Must come before resolve(), which loads the library: the kept pointers are valid
            // only while it stays loaded.
            library.setLoadHints(QLibrary::PreventUnloadHint);
            function = library.resolve(symbol);
            if (!function) {
                error = library.errorString();
            }
        } else {
            error = QStringLiteral("The module %1 is missing").arg(file);
        }
        known = found.emplace(key, std::make_pair(function, error)).first;
    }
    // Empties the caller's text after a success.
    problem = known->second.second;
    return known->second.first;
}

} // namespace platform::module
