/*
 * Finds texts by key in sorted tables and prefers an installed translation to the Finnish default.
 * The argument, list and quote functions all build on the plain t(key), so they see the same
 * translations. List functions also need the separator table, whose keys must be in the catalog as
 * well.
 */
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
// The binary search needs the entries in the order that QStringView's < gives; a misplaced entry
// may not be found. The result points into the table itself.
template<typename Entry>
const Entry *findIn(std::span<const Entry> entries, QStringView key)
{
    const auto it = std::lower_bound(entries.begin(), entries.end(), key, [](const Entry &e, QStringView k) {
        return e.key < k;
    });
    if (it == entries.end() || it->key != key) {
        return nullptr;
    }
    return &*it;
}

const CatalogEntry *find(QStringView key)
{
    return findIn(catalogEntries(), key);
}

QStringList splitList(QStringView text, char16_t separator)
{
    QStringList items;
    for (const QStringView item : text.tokenize(QChar(separator))) {
        items.append(item.toString());
    }
    return items;
}
} // namespace

QString t(QStringView key)
{
    const CatalogEntry *entry = find(key);
    if (!entry) {
        qCWarning(lcText) << "no text for key" << key;
        return key.toString();
    }
    // Without a translation, translate() gives back its source text, the key.
    const QByteArray utf8Key = key.toUtf8();
    const QString translated = QCoreApplication::translate("Orvelia", utf8Key.constData());
    // A translation equal to its key cannot be told from a missing one, so the Finnish default is
    // used.
    if (translated != key) {
        return translated;
    }
    return entry->finnish.toString();
}

QString t(QStringView key, const QStringList &arguments)
{
    const QString pattern = t(key);
    // Gives -1 past the end too, so the loop may look ahead from a final "%".
    const auto digit = [&pattern](qsizetype i) {
        return i < pattern.size() && pattern.at(i) >= u'0' && pattern.at(i) <= u'9' ? pattern.at(i).unicode() - u'0' : -1;
    };
    QString filled;
    filled.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == u'%' && digit(i + 1) >= 0) {
            qsizetype end = i + 2;
            int number = digit(i + 1);
            if (digit(end) >= 0) {
                number = number * 10 + digit(end);
                ++end;
            }
            // Two digits are read as one number: with two arguments "%12" is left as it stands,
            // not filled as "%1" and a "2".
            if (number >= 1 && number <= arguments.size()) {
                filled += arguments.at(number - 1);
                // The loop's own step then moves on to `end`; the inserted argument is never
                // scanned.
                i = end - 1;
                continue;
            }
        }
        filled += pattern.at(i);
    }
    return filled;
}

bool contains(QStringView key)
{
    return find(key) != nullptr;
}

QStringList list(QStringView key)
{
    const ListText *listText = findIn(listTexts(), key);
    const CatalogEntry *entry = find(key);
    if (!listText || !entry) {
        qCWarning(lcText) << "no list text for key" << key;
        return {};
    }
    QStringList items = splitList(t(key), listText->separator);
    const QStringList defaults = splitList(entry->finnish, listText->separator);
    // Comparing with the default's count keeps an item's number pointing to the same item in every
    // language.
    if (items.size() != defaults.size()) {
        qCWarning(lcText) << "translation of" << key << "has" << items.size() << "items instead of" << defaults.size();
        return defaults;
    }
    return items;
}

QString listItem(QStringView key, int number)
{
    const ListText *listText = findIn(listTexts(), key);
    if (!listText) {
        qCWarning(lcText) << "no list text for key" << key;
        return {};
    }
    const QStringList items = list(key);
    // With firstNumber 1, number 3 is index 2, and number 0 gives -1 and so the empty text.
    const qsizetype index = qsizetype(number) - listText->firstNumber;
    if (index < 0 || index >= items.size()) {
        return {};
    }
    return items.at(index);
}

QString completedQuote(QStringView key, QStringView value)
{
    return t(key) + value + u'”';
}

} // namespace text
