#include "catalog.h"

#include "catalog_p.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcText, "orvelia.text")

namespace text
{

namespace
{
const CatalogEntry *find(QStringView key)
{
    const auto entries = catalogEntries();
    const auto it = std::lower_bound(entries.begin(), entries.end(), key, [](const CatalogEntry &e, QStringView k) {
        return e.key < k;
    });
    if (it == entries.end() || it->key != key) {
        return nullptr;
    }
    return &*it;
}
} // namespace

QString t(QStringView key)
{
    const CatalogEntry *entry = find(key);
    if (!entry) {
        qCWarning(lcText) << "no text for key" << key;
        return key.toString();
    }
    const QByteArray utf8Key = key.toUtf8();
    const QString translated = QCoreApplication::translate("Orvelia", utf8Key.constData());
    if (translated != QLatin1String(utf8Key)) {
        return translated;
    }
    return entry->finnish.toString();
}

bool contains(QStringView key)
{
    return find(key) != nullptr;
}

} // namespace text
