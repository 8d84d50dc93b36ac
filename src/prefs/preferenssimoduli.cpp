#include "preferenssimoduli.h"

#include "platform/folders.h"
#include "platform/regularfile.h"
#include "platform/textfile.h"
#include "prefs/logging_p.h"

#include <QFileInfo>

namespace preferenssimoduli
{

namespace
{

// Written by a replace: a start puts back the old file a save cut off left beside it.
const platform::textfile::ReplacedStore tallennettava([] {
    return platform::folders::preferencesFile(tiedostonNimi.toString());
});

} // namespace

QString luettavaTiedosto()
{
    const QString path = platform::folders::preferencesFile(tiedostonNimi.toString());
    if (QFileInfo::exists(path)) {
        return path;
    }
    // Only a file is the older one: anything else another program put at its name holds no
    // settings, and is left as it stands while the current file is written.
    const QString older = platform::folders::preferencesFile(vanhaTiedostonNimi.toString());
    return platform::regularfile::kindOf(older) == platform::regularfile::Kind::File ? older : QString();
}

std::optional<QString> pref_lue_mac_preferenssit()
{
    const QString path = luettavaTiedosto();
    if (path.isEmpty()) {
        return QString();
    }
    auto text = platform::textfile::read(path);
    if (!text) {
        qCWarning(lcPrefs) << "cannot read the preferences" << path;
    }
    return text;
}

std::optional<QString> sijoitaPrefTiedot()
{
    return pref_lue_mac_preferenssit();
}

bool pref_tallenna_mac_preferenssit(const QString &text)
{
    return platform::textfile::write(platform::folders::preferencesFile(tiedostonNimi.toString()), text);
}

bool keraaPrefTiedot(const QString &text)
{
    return pref_tallenna_mac_preferenssit(text);
}

platform::textfile::Outcome keraaPrefTiedot(const std::function<std::optional<platform::textfile::Replacement>()> &yhdistetty, platform::textfile::Stamp *leima)
{
    return platform::textfile::replaceMerging(platform::folders::preferencesFile(tiedostonNimi.toString()), yhdistetty, leima);
}

} // namespace preferenssimoduli
