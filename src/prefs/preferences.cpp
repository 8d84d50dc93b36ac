#include "preferences.h"

#include "platform/folders.h"
#include "platform/textfile.h"
#include "prefs/keys_p.h"
#include "prefs/logging_p.h"
#include "prefs/preferenssimoduli.h"
#include "prefs/recordmarker_p.h"
#include "state/app.h"
#include "text/catalog.h"

#include <QDir>
#include <QSet>

Q_LOGGING_CATEGORY(lcPrefs, "orvelia.prefs")

using namespace Qt::StringLiterals;

namespace prefs
{

namespace
{

// Copies a file that holds no preferences to "<file>.bak", or a numbered name beside an older
// copy, which stays as it is: the name written.
std::optional<QString> sailytaKopio(const QString &tiedosto)
{
    return platform::textfile::keepCopyBeside(tiedosto, u".bak");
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

// The records of a preferences text in the current form, as their bytes: the pieces between
// markers, empty ones dropped, a byte-order mark before the first dropped, as the reader takes them.
QList<QByteArray> tietueet(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    const QByteArray merkki = tietueMerkki.toUtf8();
    QList<QByteArray> tulos;
    for (qsizetype alku = 0; alku <= bytes.size();) {
        qsizetype loppu = bytes.indexOf(merkki, alku);
        if (loppu < 0) {
            loppu = bytes.size();
        }
        if (loppu > alku) {
            tulos.append(bytes.sliced(alku, loppu - alku).toByteArray());
        }
        alku = loppu + merkki.size();
    }
    return tulos;
}

// The setting of a record as the reader finds it, by the text before its first comma; null for
// a record without a comma and one under a key this version does not know.
const detail::Avain *tietueenAvain(QByteArrayView tietue)
{
    const qsizetype pilkku = tietue.indexOf(',');
    return pilkku < 0 ? nullptr : detail::etsi(QString::fromUtf8(tietue.first(pilkku)));
}

bool onVersiotietue(QByteArrayView tietue)
{
    const qsizetype pilkku = tietue.indexOf(',');
    return QString::fromUtf8(pilkku < 0 ? tietue : tietue.first(pilkku)).compare(versioMerkki, Qt::CaseInsensitive) == 0;
}

// The record of each setting among records, by key, a later one counting as it does in the reading.
QHash<QString, QByteArray> asetustenTietueet(const QList<QByteArray> &tietueet)
{
    QHash<QString, QByteArray> tulos;
    for (const QByteArray &tietue : tietueet) {
        if (const detail::Avain *avain = tietueenAvain(tietue)) {
            tulos.insert(avain->nimi.toString(), tietue);
        }
    }
    return tulos;
}

// The records of the file whose bytes are not UTF-8, or whose Base64 value holds such bytes, kept
// by key with the record the setting then writes, so that quitting writes them back as they were
// while the setting stays as read. A later record of a key that is UTF-8 counts instead, as it
// does in the reading.
void muistaTavut(App &app, const QList<QByteArray> &luetut)
{
    app.preferenssienTavut.clear();
    QHash<QString, QByteArray> tavut;
    for (const QByteArray &tietue : luetut) {
        const detail::Avain *avain = tietueenAvain(tietue);
        if (!avain) {
            continue;
        }
        const auto utf8 = [](QByteArrayView bytes) {
            return platform::textfile::decodedUtf8(bytes).valid;
        };
        if (utf8(tietue) && (!avain->tavut || utf8(avain->tavut(QString::fromUtf8(tietue.sliced(tietue.indexOf(',') + 1)))))) {
            tavut.remove(avain->nimi.toString());
        } else {
            tavut.insert(avain->nimi.toString(), tietue);
        }
    }
    if (tavut.isEmpty()) {
        return;
    }
    kirjoitettavat(app, [&](QStringView nimi, const QString &tietue) {
        const auto kept = tavut.constFind(nimi.toString());
        if (kept != tavut.cend()) {
            app.preferenssienTavut.insert(kept.key(), {tietue, *kept});
        }
    });
}

// The record each setting writes now, by key.
QHash<QString, QString> omatTietueet(const App &app)
{
    QHash<QString, QString> omat;
    kirjoitettavat(app, [&omat](QStringView nimi, const QString &tietue) {
        omat.insert(nimi.toString(), tietue);
    });
    return omat;
}

// The file's bytes: preferenssiteksti() as UTF-8, a record kept by muistaTavut() as it was, and
// after the settings the records of keys this version does not know. `nyt`: the file's records
// when another program changed it since start-up; a setting it changed and this run did not is
// then written as it stands there.
QByteArray preferenssitavut(const App &app, const std::optional<QList<QByteArray>> &nyt)
{
    const Pohja pohja = app.preferenssienPohja.value_or(Pohja());
    const QHash<QString, QByteArray> ennen = asetustenTietueet(pohja.tietueet);
    const QHash<QString, QByteArray> toisen = nyt ? asetustenTietueet(*nyt) : QHash<QString, QByteArray>();
    // The other's record of a setting it changed (none when it removed it); no value when it did not.
    const auto toisenMuutos = [&](const QString &nimi) -> std::optional<std::optional<QByteArray>> {
        if (!nyt) {
            return std::nullopt;
        }
        const auto a = ennen.constFind(nimi);
        const auto b = toisen.constFind(nimi);
        const bool samat = (a == ennen.cend()) == (b == toisen.cend()) && (a == ennen.cend() || *a == *b);
        if (samat) {
            return std::nullopt;
        }
        return b == toisen.cend() ? std::optional<QByteArray>() : std::optional<QByteArray>(*b);
    };
    const QByteArray merkki = tietueMerkki.toUtf8();
    QByteArray bytes = versioTietue.toUtf8();
    const auto lisaa = [&](const QByteArray &tietue) {
        bytes += merkki;
        bytes += tietue;
    };
    QSet<QString> kirjoitetut;
    kirjoitettavat(app, [&](QStringView nimiNakyma, const QString &tietue) {
        const QString nimi = nimiNakyma.toString();
        kirjoitetut.insert(nimi);
        const auto oma = pohja.omat.constFind(nimi);
        if (const auto muutos = toisenMuutos(nimi); muutos && oma != pohja.omat.cend() && *oma == tietue) {
            if (*muutos) {
                lisaa(**muutos);
            }
            return;
        }
        const auto kept = app.preferenssienTavut.constFind(nimi);
        lisaa(kept != app.preferenssienTavut.cend() && kept->first == tietue ? kept->second : tietue.toUtf8());
    });
    // A setting that writes no record, as it wrote none after reading, to which the other gave one.
    for (const detail::Avain &avain : detail::avaimet()) {
        const QString nimi = avain.nimi.toString();
        if (!avain.kirjoita || kirjoitetut.contains(nimi) || pohja.omat.contains(nimi)) {
            continue;
        }
        if (const auto muutos = toisenMuutos(nimi); muutos && *muutos) {
            lisaa(**muutos);
        }
    }
    for (const QByteArray &tietue : nyt ? *nyt : pohja.tietueet) {
        if (!tietueenAvain(tietue) && !onVersiotietue(tietue)) {
            lisaa(tietue);
        }
    }
    return bytes;
}

} // namespace

Lukutulos luePreferenssit(App &app)
{
    Lukutulos tulos {.tiedosto = preferenssimoduli::luettavaTiedosto()};
    if (tulos.tiedosto.isEmpty()) {
        app.preferenssienPohja = Pohja {.omat = omatTietueet(app)};
        return tulos;
    }
    // Bytes that are no UTF-8 read as U+FFFD; quitting writes their records back as they were.
    Pohja pohja;
    const std::optional<QByteArray> bytes = platform::textfile::readBytes(tulos.tiedosto, &pohja.leima);
    // The older file is only ever read: the current one is missing while it is.
    if (tulos.tiedosto != platform::folders::preferencesFile(preferenssimoduli::tiedostonNimi.toString())) {
        pohja.leima = platform::textfile::Stamp();
    }
    const std::optional<QString> text = bytes ? std::optional(QString::fromUtf8(*bytes)) : std::nullopt;
    if (text && luePreferenssiteksti(app, *text)) {
        if (text->startsWith(versioMerkki, Qt::CaseInsensitive) || text->contains(tietueMerkki)) {
            pohja.tietueet = tietueet(*bytes);
            muistaTavut(app, pohja.tietueet);
        }
        pohja.omat = omatTietueet(app);
        app.preferenssienPohja = std::move(pohja);
        return tulos;
    }
    if (text) {
        // Quitting writes the settings over a file that held none: its bytes are kept first.
        if (const std::optional<QString> kopio = sailytaKopio(tulos.tiedosto)) {
            qCWarning(lcPrefs) << "no preferences in" << tulos.tiedosto << "- kept as" << *kopio;
            tulos.tila = Lukutulos::Tila::Varmuuskopioitu;
            tulos.kopio = *kopio;
            pohja.omat = omatTietueet(app);
            app.preferenssienPohja = std::move(pohja);
            return tulos;
        }
        qCWarning(lcPrefs) << "cannot keep a copy of" << tulos.tiedosto;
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
        return text::t(u"preferenssimoduli.asetustiedostoVarmuuskopioitu").arg(QDir::toNativeSeparators(tulos.tiedosto), QDir::toNativeSeparators(tulos.kopio));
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

bool talletapreferenssit(App &app, QString *ilmoitus)
{
    if (app.preferenssejaEiTallenneta) {
        return true;
    }
    const QString polku = platform::folders::preferencesFile(preferenssimoduli::tiedostonNimi.toString());
    QString kopio;
    // The file copied, which a later try that finds it still there does not copy again.
    std::optional<platform::textfile::Stamp> kopioitu;
    QByteArray tavut;
    platform::textfile::Stamp kirjoitettu;
    // Another program's file since start-up is read again, so that nothing it wrote is lost, up to
    // the moment the new file takes the old one's place.
    const platform::textfile::Outcome tulos = preferenssimoduli::keraaPrefTiedot(
        [&]() -> std::optional<platform::textfile::Replacement> {
            if (!app.preferenssienPohja) {
                tavut = preferenssitavut(app, std::nullopt);
                return platform::textfile::Replacement {.bytes = tavut};
            }
            std::optional<QList<QByteArray>> nyt;
            platform::textfile::Stamp leima = platform::textfile::stamp(polku);
            if (leima != app.preferenssienPohja->leima && leima.exists()) {
                const std::optional<QByteArray> bytes = platform::textfile::readBytes(polku, &leima);
                if (!bytes) {
                    qCWarning(lcPrefs) << "the preferences were changed by another program and cannot be read; not overwriting" << polku;
                    return std::nullopt;
                }
                const QString text = QString::fromUtf8(*bytes);
                if (text.startsWith(versioMerkki, Qt::CaseInsensitive) || text.contains(tietueMerkki)) {
                    qCInfo(lcPrefs) << "took in the changes another program made to the preferences";
                    nyt = tietueet(*bytes);
                } else if (kopioitu != leima) {
                    // Only the current form has records to merge; any other is kept beside the new
                    // file, as at start-up, or not written over at all.
                    const std::optional<QString> uusiKopio = sailytaKopio(polku);
                    if (!uusiKopio) {
                        qCWarning(lcPrefs) << "cannot keep a copy of" << polku;
                        return std::nullopt;
                    }
                    qCWarning(lcPrefs) << "no preferences in" << polku << "- another program's file kept as" << *uusiKopio;
                    kopio = *uusiKopio;
                    kopioitu = leima;
                }
            }
            tavut = preferenssitavut(app, nyt);
            return platform::textfile::Replacement {.bytes = tavut, .over = leima};
        },
        &kirjoitettu);
    if (!kopio.isEmpty() && ilmoitus) {
        *ilmoitus = text::t(u"preferenssimoduli.asetustiedostoKorvattu", {QDir::toNativeSeparators(polku), QDir::toNativeSeparators(kopio)});
    }
    if (tulos != platform::textfile::Outcome::Written) {
        qCWarning(lcPrefs) << "cannot write the preferences";
        return false;
    }
    if (app.preferenssienPohja) {
        app.preferenssienPohja = Pohja {.tietueet = tietueet(tavut), .leima = kirjoitettu, .omat = omatTietueet(app)};
    }
    return true;
}

} // namespace prefs
