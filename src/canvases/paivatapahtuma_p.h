#pragma once

#include <QString>
#include <QStringList>

// Text helpers shared by the hour grid's model, its event-entry helper and its commands.
namespace paivatapahtuma_p
{

// The store's display texts split as the hour grid reads them: an empty text gives no pieces, a
// text without the separator one piece (itself); empty pieces between separators are kept.
[[nodiscard]] inline QStringList jaa(const QString &teksti, QStringView erotin)
{
    if (teksti.isEmpty()) {
        return {};
    }
    return teksti.split(erotin.toString());
}

[[nodiscard]] inline QStringList jaa(const QString &teksti, QChar erotin)
{
    if (teksti.isEmpty()) {
        return {};
    }
    return teksti.split(erotin);
}

// " • " between a timed line's time head and its text, and "–" inside the time head.
inline constexpr QStringView aikaErotin = u" \u2022 ";
inline constexpr QChar viiva = u'\u2013';

} // namespace paivatapahtuma_p
