#include "preferences.h"

#include "app/app.h"
#include "platform/textfile.h"
#include "prefs/keys_p.h"
#include "prefs/logging_p.h"
#include "prefs/preferenssimoduli.h"
#include "prefs/recordmarker_p.h"
#include "text/catalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcPrefs, "orvelia.prefs")

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

QString varmuuskopio(const QString &tiedosto)
{
    return tiedosto + u".bak"_s;
}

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

Lukutulos luePreferenssit(App &app)
{
    Lukutulos tulos {.tiedosto = preferenssimoduli::luettavaTiedosto()};
    if (tulos.tiedosto.isEmpty()) {
        return tulos;
    }
    // Bytes that are no UTF-8 read as U+FFFD: quitting writes the file whole anyway.
    const std::optional<QByteArray> bytes = platform::textfile::readBytes(tulos.tiedosto);
    const std::optional<QString> text = bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    if (text && luePreferenssiteksti(app, *text)) {
        return tulos;
    }
    if (text) {
        // Quitting writes the settings over a file that held none: its bytes are kept first.
        const QString kopio = varmuuskopio(tulos.tiedosto);
        if ((!QFileInfo::exists(kopio) || QFile::remove(kopio)) && QFile::copy(tulos.tiedosto, kopio)) {
            qCWarning(lcPrefs) << "no preferences in" << tulos.tiedosto << "- kept as" << kopio;
            tulos.tila = Lukutulos::Tila::Varmuuskopioitu;
            return tulos;
        }
        qCWarning(lcPrefs) << "cannot keep a copy of" << tulos.tiedosto << "as" << kopio;
    } else {
        qCWarning(lcPrefs) << "cannot read the preferences" << tulos.tiedosto;
    }
    app.preferenssejaEiTallenneta = true;
    tulos.tila = Lukutulos::Tila::Lukematon;
    return tulos;
}

QString lukuilmoitus(const Lukutulos &tulos)
{
    switch (tulos.tila) {
    case Lukutulos::Tila::Luettu:
        break;
    case Lukutulos::Tila::Lukematon:
        return text::t(u"preferenssimoduli.asetustiedostoLukematon");
    case Lukutulos::Tila::Varmuuskopioitu:
        return text::t(u"preferenssimoduli.asetustiedostoVarmuuskopioitu")
            .arg(QDir::toNativeSeparators(tulos.tiedosto), QDir::toNativeSeparators(varmuuskopio(tulos.tiedosto)));
    }
    return QString();
}

bool luePreferenssiteksti(App &app, QStringView text)
{
    if (text.startsWith(versioMerkki, Qt::CaseInsensitive) || text.contains(tietueMerkki)) {
        lueNykyinenMuoto(app, text);
        return true;
    }
    return luePreferenssit_ov6(app, text);
}

QStringList rajojenUlkopuolella(const App &app)
{
    QStringList keys;
    for (const detail::Avain &avain : detail::avaimet()) {
        if (!avain.alue || !avain.luku) {
            continue;
        }
        const qint64 value = avain.luku(app);
        if (value < avain.alue->alin || value > avain.alue->ylin) {
            keys.append(avain.nimi.toString());
        }
    }
    return keys;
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
