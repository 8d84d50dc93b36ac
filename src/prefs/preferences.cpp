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

// Calls `tietueelle` with the key and the record ("key,value") of every setting written, in order.
template<class Tietueelle>
void kirjoitettavat(const App &app, Tietueelle tietueelle)
{
    for (const detail::Avain &avain : detail::avaimet()) {
        if (!avain.kirjoita) {
            continue;
        }
        if (const std::optional<QString> value = avain.kirjoita(app)) {
            tietueelle(avain.nimi, avain.nimi + u',' + *value);
        }
    }
}

// The records of the file whose bytes are not UTF-8, kept by key with the record the setting then
// writes, so that quitting writes them back as they were while the setting stays as read. A later
// record of a key that is UTF-8 counts instead, as it does in the reading.
void muistaTavut(App &app, QByteArrayView bytes)
{
    app.preferenssienTavut.clear();
    if (platform::textfile::decodedUtf8(bytes).valid) {
        return;
    }
    const QByteArray merkki = tietueMerkki.toUtf8();
    QHash<QString, QByteArray> tavut;
    for (qsizetype alku = 0; alku <= bytes.size();) {
        qsizetype loppu = bytes.indexOf(merkki, alku);
        if (loppu < 0) {
            loppu = bytes.size();
        }
        const QByteArrayView tietue = bytes.sliced(alku, loppu - alku);
        alku = loppu + merkki.size();
        const qsizetype pilkku = tietue.indexOf(',');
        const detail::Avain *avain = pilkku < 0 ? nullptr : detail::etsi(QString::fromUtf8(tietue.first(pilkku)));
        if (!avain) {
            continue;
        }
        if (platform::textfile::decodedUtf8(tietue).valid) {
            tavut.remove(avain->nimi.toString());
        } else {
            tavut.insert(avain->nimi.toString(), tietue.toByteArray());
        }
    }
    kirjoitettavat(app, [&](QStringView nimi, const QString &tietue) {
        const auto kept = tavut.constFind(nimi.toString());
        if (kept != tavut.cend()) {
            app.preferenssienTavut.insert(kept.key(), {tietue, *kept});
        }
    });
}

// The file's bytes: preferenssiteksti() as UTF-8, a record kept by muistaTavut() as it was.
QByteArray preferenssitavut(const App &app)
{
    const QByteArray merkki = tietueMerkki.toUtf8();
    QByteArray bytes = versioTietue.toUtf8();
    kirjoitettavat(app, [&](QStringView nimi, const QString &tietue) {
        const auto kept = app.preferenssienTavut.constFind(nimi.toString());
        bytes += merkki;
        bytes += kept != app.preferenssienTavut.cend() && kept->first == tietue ? kept->second : tietue.toUtf8();
    });
    return bytes;
}

} // namespace

Lukutulos luePreferenssit(App &app)
{
    Lukutulos tulos {.tiedosto = preferenssimoduli::luettavaTiedosto()};
    if (tulos.tiedosto.isEmpty()) {
        return tulos;
    }
    // Bytes that are no UTF-8 read as U+FFFD; quitting writes their records back as they were.
    const std::optional<QByteArray> bytes = platform::textfile::readBytes(tulos.tiedosto);
    const std::optional<QString> text = bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    if (text && luePreferenssiteksti(app, *text)) {
        if (text->startsWith(versioMerkki, Qt::CaseInsensitive) || text->contains(tietueMerkki)) {
            muistaTavut(app, *bytes);
        }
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
        return text::t(u"preferenssimoduli.asetustiedostoLukematon", {QDir::toNativeSeparators(tulos.tiedosto)});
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
    kirjoitettavat(app, [&text](QStringView, const QString &tietue) {
        text += tietueMerkki;
        text += tietue;
    });
    return text;
}

bool talletapreferenssit(const App &app)
{
    if (app.preferenssejaEiTallenneta) {
        return true;
    }
    if (!preferenssimoduli::keraaPrefTiedot(preferenssitavut(app))) {
        qCWarning(lcPrefs) << "cannot write the preferences";
        return false;
    }
    return true;
}

} // namespace prefs
