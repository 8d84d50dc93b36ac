#include "preferences.h"

#include "app/app.h"
#include "prefs/keys_p.h"
#include "prefs/logging_p.h"
#include "prefs/preferenssimoduli.h"
#include "prefs/recordmarker_p.h"

Q_LOGGING_CATEGORY(lcPrefs, "orvelia.prefs")

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

void lueNykyinenMuoto(App &app, QStringView text)
{
    for (const QStringView record : text.split(tietueMerkki, Qt::SkipEmptyParts)) {
        // The key ends at the first comma; the value is all the rest, commas included.
        const qsizetype comma = record.indexOf(u',');
        if (comma < 0) {
            continue;
        }
        if (const detail::Avain *avain = detail::etsi(record.first(comma))) {
            avain->lue(app, record.sliced(comma + 1));
        }
    }

    // macOS 10.14 and 10.15 could not make the desktop picture automatically.
    if (app.VersioMajor == 10 && app.VersioMinor >= 14) {
        app.TyopoydanTaustaKalenteri = app.avaaKaynnistettaessaViikkokalenteri ? 2 : 1;
        app.TeeAutomaattisestiTyopopytakuvaViikkokalenterista = false;
        app.TeeTyopoydanTaustakuvaAutomaattisesti = false;
    }
}

} // namespace

bool luePreferenssit(App &app)
{
    const std::optional<QString> text = preferenssimoduli::sijoitaPrefTiedot();
    if (!text) {
        app.preferenssejaEiTallenneta = true;
        return false;
    }
    luePreferenssiteksti(app, *text);
    return true;
}

void luePreferenssiteksti(App &app, QStringView text)
{
    if (text.startsWith(versioMerkki, Qt::CaseInsensitive) || text.contains(tietueMerkki)) {
        lueNykyinenMuoto(app, text);
    } else {
        luePreferenssit_ov6(app, text);
    }
}

QString preferenssiteksti(const App &app)
{
    QString text = versioTietue.toString();
    for (const detail::Avain &avain : detail::avaimet()) {
        if (!avain.kirjoita) {
            continue;
        }
        if (const std::optional<QString> value = avain.kirjoita(app)) {
            text += tietueMerkki;
            text += avain.nimi;
            text += u',';
            text += *value;
        }
    }
    return text;
}

bool talletapreferenssit(const App &app)
{
    if (app.preferenssejaEiTallenneta) {
        return true;
    }
    if (!preferenssimoduli::keraaPrefTiedot(preferenssiteksti(app))) {
        qCWarning(lcPrefs) << "cannot write the preferences";
        return false;
    }
    return true;
}

} // namespace prefs
