#include "tarvolakyselyt.h"

#include "platform/dialogs.h"
#include "platform/digest.h"
#include "platform/folders.h"
#include "platform/regularfile.h"
#include "platform/sound.h"
#include "platform/textfile.h"
#include "state/app.h"
#include "state/kuviohaku.h"
#include "text/catalog.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <QBuffer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLoggingCategory>
#include <QUuid>
#include <QtEndian>

#include <array>
#include <fcntl.h>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcTietokanta, "orvelia.app.database")

using namespace Qt::StringLiterals;

namespace
{
const QString tiedostonNimi = u"OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb"_s;

// The tables whose names may be spliced into a statement.
constexpr std::array omatTaulut = {u"kuvat", u"tekstit", u"memo"};

std::string utf8(const QString &text)
{
    return text.toStdString();
}

void sido(SQLite::Statement &lause, const QVariantList &arvot)
{
    for (int i = 0; i < arvot.size(); ++i) {
        const QVariant &arvo = arvot.at(i);
        const int paikka = i + 1;
        if (!arvo.isValid() || arvo.isNull()) {
            lause.bind(paikka);
            continue;
        }
        switch (arvo.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
        case QMetaType::Short:
        case QMetaType::UShort:
            lause.bind(paikka, static_cast<int64_t>(arvo.toLongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            lause.bind(paikka, arvo.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray tavut = arvo.toByteArray();
            lause.bind(paikka, tavut.constData(), int(tavut.size()));
            break;
        }
        default:
            lause.bind(paikka, utf8(arvo.toString()));
            break;
        }
    }
}

// The rows that a prepared statement gives for the values, each handed over as it is read; the
// statement can then run again. Throws what SQLite reports.
void askella(SQLite::Statement &kysely, const QVariantList &arvot, const std::function<void(const tarvolaKyselyt::Rivi &)> &kullekin)
{
    kysely.reset();
    kysely.clearBindings();
    sido(kysely, arvot);
    const tarvolaKyselyt::Rivi rivi(kysely);
    while (kysely.executeStep()) {
        kullekin(rivi);
    }
}

// The same rows kept.
tarvolaKyselyt::Tietuejoukko rivit(SQLite::Statement &kysely, const QVariantList &arvot)
{
    tarvolaKyselyt::Tietuejoukko joukko;
    for (int i = 0; i < kysely.getColumnCount(); ++i) {
        joukko.sarakkeet << QString::fromUtf8(kysely.getColumnName(i));
    }
    askella(kysely, arvot, [&](const tarvolaKyselyt::Rivi &rivi) {
        QVariantList arvotRivilla;
        arvotRivilla.reserve(rivi.sarakkeita());
        for (int i = 0; i < rivi.sarakkeita(); ++i) {
            arvotRivilla << rivi.arvo(i);
        }
        joukko.rivit << arvotRivilla;
    });
    return joukko;
}

// Why a database file could not be used.
enum class Vika {
    EiAvattu, // missing, a folder, no access
    Vioittunut, // damaged, or no SQLite database at all
    Lukittu, // another program holds a lock on it
    LevyTaynna,
    EiKirjoitusoikeutta,
    Levyvirhe,
    Hylatty, // SQLite refused the statement itself
    Tyhja, // a database without the program's tables, or any
    Vieras, // another program's database
    EiTiedosto, // a FIFO, a device, a socket or a folder in the file's place
    KeskenMuutos, // another program's change cut short, in the journal beside the file
    Siirretty, // moved or replaced by another program while a change was written
};

struct Virhe {
    Vika vika = Vika::EiAvattu;
    QString syy; // SQLite's own words, for the log (and a refused statement)
    // Found by a statement SQLite refused: another program's or an empty database put in the
    // place of one the program had as its own during the run.
    bool vaihdettu = false;
    // The file found so, as it was before it was read: a file put in its place later differs.
    platform::textfile::Stamp leima;
    // What stands in the file's place or beside it, for EiTiedosto.
    std::optional<platform::regularfile::Refusal> paikalla;
    // The ending of the name of the journal beside it that holds another program's change, for
    // KeskenMuutos.
    QString vieressa;
};

// The failure told by SQLite's result code; its extended code tells apart the failures that the
// primary code alone would name a missing permission.
Vika vikaKoodista(int koodi, int laaja)
{
    switch (laaja) {
    case SQLITE_READONLY_ROLLBACK:
        return Vika::KeskenMuutos;
    case SQLITE_READONLY_DBMOVED:
        return Vika::Siirretty;
    default:
        break;
    }
    switch (koodi & 0xff) {
    case SQLITE_CANTOPEN:
        return Vika::EiAvattu;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Vika::Vioittunut;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Vika::Lukittu;
    case SQLITE_FULL:
        return Vika::LevyTaynna;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return Vika::EiKirjoitusoikeutta;
    case SQLITE_IOERR:
        return Vika::Levyvirhe;
    default:
        return Vika::Hylatty;
    }
}

Virhe virheesta(const SQLite::Exception &e)
{
    Virhe virhe {vikaKoodista(e.getErrorCode(), e.getExtendedErrorCode()), QString::fromUtf8(e.what())};
    if (virhe.vika == Vika::KeskenMuutos) {
        virhe.vieressa = u"-journal"_s;
    }
    return virhe;
}

// Whether something other than a file stands at the path or at a name beside it that SQLite opens
// with the file where it is there: its rollback journal, or its write-ahead log and that log's
// index, which a log found beside any database brings into use. The file is then never opened as
// a database, and `virhe` says what.
bool eiTiedosto(const QString &tiedosto, Virhe &virhe)
{
    std::optional<platform::regularfile::Refusal> paikalla = platform::regularfile::refusal(tiedosto, {u"-journal", u"-wal", u"-shm"});
    if (!paikalla) {
        return false;
    }
    virhe.vika = Vika::EiTiedosto;
    virhe.syy = u"no regular file at "_s + paikalla->path;
    virhe.paikalla = std::move(paikalla);
    return true;
}

// SQLite opens the database, its journal and its folder itself, with an open that waits for good
// at a named pipe without a writer put in the place of any of them: it opens them as every file the
// program reads is opened. The devices it names itself (its source of randomness) are its own.
int avaaOdottamatta(const char *polku, int liput, int tila)
{
    if (std::string_view(polku).starts_with("/dev/")) {
        return ::open(polku, liput, tila);
    }
    return platform::regularfile::open(polku, liput, mode_t(tila));
}

[[maybe_unused]] const bool avataanOdottamatta = [] {
    sqlite3_vfs *vfs = sqlite3_vfs_find(nullptr);
    return vfs && vfs->iVersion >= 3 && vfs->xSetSystemCall
        && vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&avaaOdottamatta)) == SQLITE_OK;
}();

QStringView syy(Vika vika)
{
    switch (vika) {
    case Vika::EiAvattu:
        return u"tarvolaKyselyt.kSyyEiAvattu";
    case Vika::Vioittunut:
        return u"tarvolaKyselyt.kSyyVioittunut";
    case Vika::Lukittu:
        return u"tarvolaKyselyt.kSyyLukittu";
    case Vika::LevyTaynna:
        return u"tarvolaKyselyt.kSyyLevyTaynna";
    case Vika::EiKirjoitusoikeutta:
        return u"tarvolaKyselyt.kSyyEiKirjoitusoikeutta";
    case Vika::Tyhja:
        return u"tarvolaKyselyt.kSyyTyhja";
    case Vika::Vieras:
        return u"tarvolaKyselyt.kSyyVieras";
    case Vika::KeskenMuutos:
        return u"tarvolaKyselyt.kSyyKeskenMuutos";
    case Vika::Siirretty:
        return u"tarvolaKyselyt.kSyySiirretty";
    case Vika::EiTiedosto: // by what stands where (syyTeksti)
    case Vika::Levyvirhe:
    case Vika::Hylatty:
        break;
    }
    return u"tarvolaKyselyt.kSyyLevyvirhe";
}

// Why, for the user: the reason's text, with what stands where.
QString syyTeksti(const QString &tiedosto, const Virhe &virhe)
{
    const QString vieressa = QDir::toNativeSeparators(tiedosto + virhe.vieressa);
    if (virhe.vika == Vika::KeskenMuutos) {
        return text::t(syy(virhe.vika)).arg(vieressa);
    }
    if (virhe.vika == Vika::EiTiedosto) {
        return platform::regularfile::reason(virhe.paikalla.value_or(platform::regularfile::Refusal {tiedosto, tiedosto}));
    }
    return text::t(syy(virhe.vika));
}

// The failures told, by file, until the file works again: a window that retries (the diary's
// autosave every two seconds, a week's day canvases) tells one failure once. A read that works
// does not end a failure found by a write (a full disk still reads).
struct Tila {
    Vika vika;
    bool kirjoituksesta;
    // Another program's or an empty database found by a statement, not at an opening: no statement
    // of the program's writes into it, and one that works again (the program's file back) ends it.
    bool vaihdettu = false;
    // The file a refusal to write (eiKirjoiteta) was found for.
    platform::textfile::Stamp leima;
};

QHash<QString, Tila> &viat()
{
    static QHash<QString, Tila> tilat;
    return tilat;
}

// A file found damaged is never written to, so that nothing of it is lost; nor is one found to be
// empty or another program's. The refusal belongs to the file found so, not to its path.
bool eiKirjoiteta(Vika vika)
{
    return vika == Vika::Vioittunut || vika == Vika::Tyhja || vika == Vika::Vieras;
}

// Whether the file at the path is the very one a refusal was found for: no other program has put
// another in its place or written to it since.
bool samaKiellettyTiedosto(const QString &tiedosto)
{
    const auto tila = viat().constFind(tiedosto);
    return tila != viat().cend() && eiKirjoiteta(tila->vika) && tila->leima == platform::textfile::stamp(tiedosto);
}

void toimi(const QString &tiedosto, bool kirjoitus)
{
    const auto tila = viat().find(tiedosto);
    if (tila != viat().end() && (!eiKirjoiteta(tila->vika) || tila->vaihdettu) && (kirjoitus || !tila->kirjoituksesta)) {
        viat().erase(tila);
    }
}

// The tables of the program's statements in each file found the program's at its opening or made
// by it, so that a statement SQLite refuses there can be told from a file put in its place since.
QHash<QString, QList<tarvolaKyselyt::Taulu>> &ohjelmanTaulut()
{
    static QHash<QString, QList<tarvolaKyselyt::Taulu>> taulut;
    return taulut;
}

// Whether a database file is shorter than its header says: cut short by a copy or a sync that
// stopped. The header's page count holds only while its change counter is the one it was
// written with (offsets 24 and 92); beside a write-ahead log the file may be short rightly.
bool katkaistu(const QString &tiedosto)
{
    platform::textfile::FileReader tiedostoKahva(tiedosto);
    QByteArray otsake;
    if (!tiedostoKahva.read(0, 100, otsake)) {
        return false;
    }
    if (otsake.size() < 100 || !otsake.startsWith(QByteArrayView("SQLite format 3\0", 16))) {
        return false;
    }
    const auto *tavut = reinterpret_cast<const uchar *>(otsake.constData());
    const quint32 sivunKoko = qFromBigEndian<quint16>(tavut + 16) == 1 ? 65536 : qFromBigEndian<quint16>(tavut + 16);
    const quint32 sivuja = qFromBigEndian<quint32>(tavut + 28);
    if (sivuja == 0 || qFromBigEndian<quint32>(tavut + 24) != qFromBigEndian<quint32>(tavut + 92) || QFileInfo::exists(tiedosto + u"-wal"_s)) {
        return false;
    }
    return tiedostoKahva.size() < qint64(sivunKoko) * sivuja;
}

// Why a file cannot be used as the program's database, read without writing; none when it can.
std::optional<Vika> tarkistettu(const QString &tiedosto, const QList<tarvolaKyselyt::Taulu> &taulut, Virhe &virhe)
{
    if (eiTiedosto(tiedosto, virhe)) {
        return virhe.vika;
    }
    SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READONLY);
    SQLite::Statement nimet(tietokanta, "SELECT name FROM sqlite_master WHERE type = 'table'");
    QStringList loytyneet;
    while (nimet.executeStep()) {
        loytyneet << QString::fromUtf8(nimet.getColumn(0).getText());
    }
    if (katkaistu(tiedosto)) {
        virhe.syy = u"the file is shorter than its header says"_s;
        return Vika::Vioittunut;
    }
    if (const std::string tulos = tietokanta.execAndGet("PRAGMA quick_check(1)").getString(); tulos != "ok") {
        virhe.syy = QString::fromStdString(tulos);
        return Vika::Vioittunut;
    }
    if (loytyneet.isEmpty()) {
        virhe.syy = u"the database has no tables"_s;
        return Vika::Tyhja;
    }
    SQLite::Statement sarakkeet(tietokanta, "SELECT name FROM pragma_table_info(?)");
    for (const tarvolaKyselyt::Taulu &taulu : taulut) {
        QStringList nimetTaulussa;
        if (loytyneet.contains(taulu.nimi, Qt::CaseInsensitive)) {
            sarakkeet.reset();
            sarakkeet.bind(1, utf8(taulu.nimi));
            while (sarakkeet.executeStep()) {
                nimetTaulussa << QString::fromUtf8(sarakkeet.getColumn(0).getText());
            }
        }
        const bool kaikki = !nimetTaulussa.isEmpty() && std::ranges::all_of(taulu.sarakkeet, [&](const QString &sarake) {
            return nimetTaulussa.contains(sarake, Qt::CaseInsensitive);
        });
        if (!kaikki) {
            virhe.syy = u"no table %1 with the columns %2"_s.arg(taulu.nimi, taulu.sarakkeet.join(u','));
            return Vika::Vieras;
        }
    }
    return std::nullopt;
}

// A file found the program's by a check: its state then and the tables it was checked for.
struct Tarkistettu {
    tarvolaKyselyt::Tiedostotila tila;
    QList<tarvolaKyselyt::Taulu> taulut;
};

// The files that passed their check during the run, by path. A check reads every page (a 45 MB
// memo file takes a quarter of its window's opening): the same file in the same state passes
// again without it.
QHash<QString, Tarkistettu> &tarkistetut()
{
    static QHash<QString, Tarkistettu> tiedostot;
    return tiedostot;
}

// The file's state, where nothing stands beside it: a journal or a write-ahead log holds changes
// that the file's own state does not show (another program's commits in its log, a change cut
// short in its journal), so a file with one is read through every time.
std::optional<tarvolaKyselyt::Tiedostotila> tilaYksinaan(const QString &tiedosto)
{
    std::optional<tarvolaKyselyt::Tiedostotila> tila = tarvolaKyselyt::tiedostonTila(tiedosto);
    if (!tila || tila->paivakirja.exists() || tila->loki.exists() || platform::textfile::stamp(tiedosto + u"-shm"_s).exists()) {
        return std::nullopt;
    }
    return tila;
}

// Why a file cannot be used as the program's database with the tables, as tarkistettu, also
// where SQLite cannot read it at all.
std::optional<Virhe> tarkistus(const QString &tiedosto, const QList<tarvolaKyselyt::Taulu> &taulut)
{
    // Read before the check: a change made meanwhile leaves the file in another state.
    const std::optional<tarvolaKyselyt::Tiedostotila> tila = tilaYksinaan(tiedosto);
    if (const auto aiempi = tarkistetut().constFind(tiedosto); tila && aiempi != tarkistetut().cend() && aiempi->tila == *tila && aiempi->taulut == taulut) {
        return std::nullopt;
    }
    tarkistetut().remove(tiedosto);
    const platform::textfile::Stamp leima = tila ? tila->tiedosto : platform::textfile::stamp(tiedosto);
    Virhe virhe;
    std::optional<Vika> vika;
    try {
        vika = tarkistettu(tiedosto, taulut, virhe);
    } catch (const SQLite::Exception &e) {
        virhe = virheesta(e);
        // A schema SQLite cannot take is damage, not a statement of ours it refused.
        vika = virhe.vika == Vika::Hylatty ? Vika::Vioittunut : virhe.vika;
    }
    if (!vika) {
        if (tila) {
            tarkistetut().insert(tiedosto, {*tila, taulut});
        }
        return std::nullopt;
    }
    virhe.vika = *vika;
    virhe.leima = leima;
    return virhe;
}

// A statement of the program's that SQLite refused on a file it knows as its own: the file is
// read through again as at its opening, and one that another program put in its place during the
// run (its own database, an empty or a damaged one) gives its reason. None when the file is still
// the program's (the statement itself was refused) or is no file the program knew as its own.
std::optional<Virhe> vaihdettu(const QString &tiedosto)
{
    if (samaKiellettyTiedosto(tiedosto)) {
        const Tila &tila = viat()[tiedosto];
        return Virhe {tila.vika, u"found so before"_s, tila.vaihdettu, tila.leima};
    }
    const auto taulut = ohjelmanTaulut().constFind(tiedosto);
    if (taulut == ohjelmanTaulut().cend()) {
        return std::nullopt;
    }
    std::optional<Virhe> virhe = tarkistus(tiedosto, *taulut);
    if (virhe) {
        virhe->vaihdettu = virhe->vika == Vika::Vieras || virhe->vika == Vika::Tyhja;
    }
    return virhe;
}

// Tells a failure with a file, in Finnish with the file and the reason, unless the same failure
// was told and the file has not worked since. `otsikko` heads the message; a refused statement is
// headed by SQLite's own message.
void kerro(const QString &tiedosto, const Virhe &virhe, QStringView otsikko, bool kirjoitus, bool piippaa)
{
    qCWarning(lcTietokanta) << tiedosto << virhe.syy;
    const auto tila = viat().find(tiedosto);
    // A file found at its opening to be no database of the program's stays so: a lock met later
    // is no news about it. One found so by a statement that meets another failure is the
    // program's again, and that failure is news.
    const bool vieras = tila != viat().end() && (tila->vika == Vika::Tyhja || tila->vika == Vika::Vieras) && !tila->vaihdettu;
    if (tila != viat().end() && (tila->vika == virhe.vika || (vieras && !eiKirjoiteta(virhe.vika)))) {
        tila->kirjoituksesta = tila->kirjoituksesta || kirjoitus;
        // Found so at an opening too: kept so until an opening finds it the program's.
        tila->vaihdettu = tila->vaihdettu && virhe.vaihdettu;
        // Another damaged file in the place of one: the refusal follows the file now there.
        if (tila->vika == virhe.vika && eiKirjoiteta(virhe.vika)) {
            tila->leima = virhe.leima;
        }
        return;
    }
    // Marked before the message shows: a timer that fires while it is open tells nothing more.
    viat().insert(tiedosto, {virhe.vika, kirjoitus, virhe.vaihdettu, virhe.leima});
    if (piippaa) {
        platform::sound::beep();
    }
    const QString nimi = QDir::toNativeSeparators(tiedosto);
    if (virhe.vika == Vika::Hylatty) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .text = u"tarvolaKyselyt.kTiedostoOli", .arguments = {virhe.syy, nimi}});
        return;
    }
    platform::dialogs::tell({.title = otsikko,
        .text = u"tarvolaKyselyt.tarv_text_tiedostoJaSyy",
        .arguments = {nimi, syyTeksti(tiedosto, virhe)},
        .icon = platform::dialogs::Icon::Caution});
}

// Whether a change is refused, the file at the path being one found damaged, or empty or another
// program's at its opening (one found so by a statement is left to SQLite, which refuses the
// program's statements there). Another file put in its place since is read through first as at an
// opening: the program's, whole, takes changes again; one unusable too is told by its reason
// (once while it fails as the last one told); one that cannot be read now (a lock, no file) stays
// refused and is read at the next try.
bool eiKirjoiteta(const QString &tiedosto, bool kirjoitus)
{
    const auto tila = viat().constFind(tiedosto);
    if (tila == viat().cend() || !eiKirjoiteta(tila->vika) || tila->vaihdettu) {
        return false;
    }
    if (samaKiellettyTiedosto(tiedosto)) {
        return true;
    }
    const std::optional<Virhe> virhe = tarkistus(tiedosto, ohjelmanTaulut().value(tiedosto));
    if (!virhe) {
        viat().remove(tiedosto);
        return false;
    }
    if (eiKirjoiteta(virhe->vika)) {
        kerro(tiedosto, *virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", kirjoitus, true);
    }
    return true;
}

QStringView teksti16(sqlite3_value *arvo)
{
    return {static_cast<const char16_t *>(sqlite3_value_text16(arvo)), sqlite3_value_bytes16(arvo) / qsizetype(sizeof(char16_t))};
}

// The LIKE of a database whose texts SQLite hands over in UTF-8 (utf8) or in UTF-16, as
// kuviohaku reads it: like(X, Y) stands for "Y LIKE X".
template<bool utf8>
void kirjainkoostaRiippumatonLike(sqlite3_context *konteksti, int, sqlite3_value **arvot)
{
    if (sqlite3_value_type(arvot[0]) == SQLITE_NULL || sqlite3_value_type(arvot[1]) == SQLITE_NULL) {
        sqlite3_result_null(konteksti);
        return;
    }
    // SQLite keeps the prepared pattern while it stays the same.
    std::unique_ptr<kuviohaku::Kuvio> uusi;
    const auto *kuvio = static_cast<const kuviohaku::Kuvio *>(sqlite3_get_auxdata(konteksti, 0));
    if (!kuvio) {
        uusi = std::make_unique<kuviohaku::Kuvio>(teksti16(arvot[0]));
        kuvio = uusi.get();
    }
    std::optional<bool> osuu;
    if constexpr (utf8) {
        const unsigned char *alku = sqlite3_value_text(arvot[1]);
        osuu = kuvio->osuu(kuviohaku::Utf8Lukija {alku, alku + sqlite3_value_bytes(arvot[1])});
    }
    if (!osuu) {
        osuu = kuvio->osuu(kuviohaku::Utf16Lukija {teksti16(arvot[1])});
    }
    sqlite3_result_int(konteksti, *osuu ? 1 : 0);
    // Last: SQLite may drop the pattern at once.
    if (uusi) {
        sqlite3_set_auxdata(konteksti, 0, uusi.release(), [](void *kuvio) {
            delete static_cast<kuviohaku::Kuvio *>(kuvio);
        });
    }
}

void tiivisteFunktio(sqlite3_context *konteksti, int, sqlite3_value **arvot)
{
    const auto *alku = static_cast<const char *>(sqlite3_value_type(arvot[0]) == SQLITE_BLOB ? sqlite3_value_blob(arvot[0])
                                                                                            : static_cast<const void *>(sqlite3_value_text(arvot[0])));
    const QByteArray tulos = tarvolaKyselyt::tiiviste(QByteArrayView(alku, alku ? sqlite3_value_bytes(arvot[0]) : 0));
    sqlite3_result_blob(konteksti, tulos.constData(), int(tulos.size()), SQLITE_TRANSIENT);
}

// The functions of the program's own that its statements may use, on a connection it opened.
void lisaaFunktiot(sqlite3 *yhteys)
{
    tarvolaKyselyt::kaytaKirjainkoostaRiippumatontaLikea(yhteys);
    sqlite3_create_function_v2(yhteys, "tiiviste", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &tiivisteFunktio, nullptr, nullptr, nullptr);
}

// Opens a file read-only.
std::optional<SQLite::Database> avaaLukuun(const QString &tiedosto, Virhe &virhe)
{
    virhe = {Vika::EiAvattu, u"unable to open database file"_s};
    if (tiedosto.isEmpty() || eiTiedosto(tiedosto, virhe)) {
        return std::nullopt;
    }
    try {
        std::optional<SQLite::Database> tietokanta(std::in_place, utf8(tiedosto), SQLite::OPEN_READONLY);
        lisaaFunktiot(tietokanta->getHandle());
        return tietokanta;
    } catch (const SQLite::Exception &e) {
        virhe = virheesta(e);
        return std::nullopt;
    }
}

// How a query over a file went.
enum class Kysytty {
    Luettu,
    Hylatty, // SQLite refused the statement, silently
    Kerrottu, // the file failed, and that was told
};

// Runs one SELECT for each of the value lists over one connection, `lue` reading the rows of the
// statement bound to each in turn (askella, rivit). A failure of the file itself (missing, damaged,
// locked) beeps and is told once.
Kysytty kysyKullekin(const QString &tiedosto, const QString &lause, const std::vector<QVariantList> &arvojoukot,
    const std::function<void(SQLite::Statement &, const QVariantList &)> &lue)
{
    const platform::textfile::Stamp leima = platform::textfile::stamp(tiedosto);
    Virhe virhe;
    std::optional<SQLite::Database> tietokanta = avaaLukuun(tiedosto, virhe);
    if (tietokanta) {
        try {
            // Prepared once for all the values: a week's pictures are asked for at every repaint.
            SQLite::Statement kysely(*tietokanta, utf8(lause));
            for (const QVariantList &arvot : arvojoukot) {
                lue(kysely, arvot);
            }
            toimi(tiedosto, false);
            return Kysytty::Luettu;
        } catch (const SQLite::Exception &e) {
            virhe = virheesta(e);
        }
    }
    virhe.leima = leima;
    if (virhe.vika == Vika::Hylatty) {
        const std::optional<Virhe> toinen = vaihdettu(tiedosto);
        if (!toinen) {
            qCWarning(lcTietokanta) << "query refused:" << virhe.syy;
            return Kysytty::Hylatty;
        }
        virhe = *toinen;
    }
    kerro(tiedosto, virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", false, true);
    return Kysytty::Kerrottu;
}

// The rows of one SELECT for each of the value lists, kept: none at all when the file failed,
// none for each value list when SQLite refused the statement.
std::optional<std::vector<std::optional<tarvolaKyselyt::Tietuejoukko>>> kysyMonesti(
    const QString &tiedosto, const QString &lause, const std::vector<QVariantList> &arvojoukot)
{
    std::vector<std::optional<tarvolaKyselyt::Tietuejoukko>> vastaukset;
    vastaukset.reserve(arvojoukot.size());
    switch (kysyKullekin(tiedosto, lause, arvojoukot, [&](SQLite::Statement &kysely, const QVariantList &arvot) {
        vastaukset.emplace_back(rivit(kysely, arvot));
    })) {
    case Kysytty::Luettu:
        return vastaukset;
    case Kysytty::Hylatty:
        return std::vector<std::optional<tarvolaKyselyt::Tietuejoukko>>(arvojoukot.size());
    case Kysytty::Kerrottu:
        break;
    }
    return std::nullopt;
}

std::optional<tarvolaKyselyt::Tietuejoukko> hakuTiedostosta(const QString &lause, const QVariantList &arvot, const QString &tiedosto)
{
    auto vastaukset = kysyMonesti(tiedosto, lause, {arvot});
    return vastaukset ? std::move(vastaukset->front()) : std::nullopt;
}

// Runs one changing statement on an existing file and commits it.
bool suorita(
    const QString &lause, const QVariantList &arvot, const QString &tiedosto, qint64 *lisattyId, int *muutettuja = nullptr, bool *kirjoitettiin = nullptr)
{
    if (tiedosto.isEmpty()) {
        platform::sound::beep();
        platform::dialogs::tell({.title = u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata"});
        return false;
    }
    if (eiKirjoiteta(tiedosto, true)) {
        return false;
    }
    const platform::textfile::Stamp leima = platform::textfile::stamp(tiedosto);
    if (Virhe virhe; eiTiedosto(tiedosto, virhe)) {
        virhe.leima = leima;
        kerro(tiedosto, virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", true, true);
        return false;
    }
    std::optional<SQLite::Database> tietokanta;
    try {
        tietokanta.emplace(utf8(tiedosto), SQLite::OPEN_READWRITE, int(tarvolaKyselyt::lukonOdotus.count()));
        lisaaFunktiot(tietokanta->getHandle());
        // Opening is lazy: make SQLite read the file now, so that a bad file counts as not opened.
        tietokanta->exec("SELECT count(*) FROM sqlite_master");
    } catch (const SQLite::Exception &e) {
        // A file that is there and whole but cannot take the change (a lock, a full disk) did not
        // fail to open, as far as the user is concerned: the change is what was lost.
        Virhe virhe = virheesta(e);
        virhe.leima = leima;
        const bool avaamaton = virhe.vika == Vika::EiAvattu || virhe.vika == Vika::Vioittunut || virhe.vika == Vika::Hylatty;
        kerro(tiedosto, virhe, avaamaton ? u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata" : u"tarvolaKyselyt.kMuutostaEiTallennettu", true, true);
        return false;
    }
    std::optional<Virhe> virhe;
    try {
        SQLite::Transaction siirto(*tietokanta);
        SQLite::Statement muutos(*tietokanta, utf8(lause));
        sido(muutos, arvot);
        const int muutetut = muutos.exec();
        const qint64 id = tietokanta->getLastInsertRowid();
        siirto.commit();
        if (lisattyId) {
            *lisattyId = id;
        }
        if (muutettuja) {
            *muutettuja = muutetut;
        }
        if (kirjoitettiin) {
            // The pages this connection wrote, its commit's only.
            int sivuja = 0;
            int suurin = 0;
            sqlite3_db_status(tietokanta->getHandle(), SQLITE_DBSTATUS_CACHE_WRITE, &sivuja, &suurin, 0);
            *kirjoitettiin = sivuja > 0;
        }
    } catch (const SQLite::Exception &e) {
        virhe = virheesta(e);
        virhe->leima = leima;
    }
    if (!virhe) {
        toimi(tiedosto, true);
        return true;
    }
    // Looked at once the connection holds nothing of the change.
    tietokanta.reset();
    if (virhe->vika == Vika::Hylatty) {
        if (const std::optional<Virhe> toinen = vaihdettu(tiedosto)) {
            kerro(tiedosto, *toinen, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", true, true);
            return false;
        }
    }
    kerro(tiedosto, *virhe, u"tarvolaKyselyt.kMuutostaEiTallennettu", true, false);
    return false;
}
} // namespace

namespace tarvolaKyselyt
{

void kaytaKirjainkoostaRiippumatontaLikea(sqlite3 *yhteys)
{
    // SQLite calls the one that needs no conversion of the file's texts.
    sqlite3_create_function_v2(yhteys, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &kirjainkoostaRiippumatonLike<true>, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(yhteys, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, &kirjainkoostaRiippumatonLike<false>, nullptr, nullptr, nullptr);
}

QByteArray tiiviste(QByteArrayView tavut)
{
    return platform::digest::sha256(tavut);
}

QByteArray tiiviste(const QString &teksti)
{
    return tiiviste(QByteArrayView(teksti.toUtf8()));
}

Rivi::Rivi(const SQLite::Statement &kysely)
    : m_kysely(kysely)
{
}

int Rivi::sarakkeita() const
{
    return m_kysely.getColumnCount();
}

QVariant Rivi::arvo(int sarake) const
{
    if (sarake < 0 || sarake >= sarakkeita()) {
        return {};
    }
    const SQLite::Column solu = m_kysely.getColumn(sarake);
    if (solu.isInteger()) {
        return QVariant::fromValue<qint64>(solu.getInt64());
    }
    if (solu.isFloat()) {
        return solu.getDouble();
    }
    if (solu.isText()) {
        return QString::fromUtf8(solu.getText(), solu.getBytes());
    }
    if (solu.isBlob()) {
        return QByteArray(static_cast<const char *>(solu.getBlob()), solu.getBytes());
    }
    return {};
}

QString Rivi::teksti(int sarake) const
{
    if (sarake >= 0 && sarake < sarakkeita()) {
        if (const SQLite::Column solu = m_kysely.getColumn(sarake); solu.isText()) {
            return QString::fromUtf8(solu.getText(), solu.getBytes());
        }
    }
    return arvo(sarake).toString();
}

qint64 Rivi::luku(int sarake) const
{
    if (sarake >= 0 && sarake < sarakkeita()) {
        if (const SQLite::Column solu = m_kysely.getColumn(sarake); solu.isInteger()) {
            return solu.getInt64();
        }
    }
    return arvo(sarake).toLongLong();
}

std::optional<Tietuejoukko> tarv_kysyTietokannasta_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto)
{
    return hakuTiedostosta(lause, arvot, tiedosto);
}

std::optional<std::vector<std::optional<Tietuejoukko>>> tarv_kysyTietokannastaMonesti_haku(
    const QString &lause, const std::vector<QVariantList> &arvojoukot, const QString &tiedosto)
{
    return kysyMonesti(tiedosto, lause, arvojoukot);
}

bool tarv_kayTietokannasta_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto, const std::function<void(const Rivi &)> &kullekin)
{
    return kysyKullekin(tiedosto, lause, {arvot}, [&](SQLite::Statement &kysely, const QVariantList &sidottavat) {
        askella(kysely, sidottavat, kullekin);
    }) == Kysytty::Luettu;
}

std::optional<Tietuejoukko> tarv_kysyPaivaTapahtumaKuvaTietokannasta(App &app, const QString &lause, const QVariantList &arvot)
{
    auto vastaukset = tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(app, lause, {arvot});
    return vastaukset ? std::move(vastaukset->front()) : std::nullopt;
}

std::optional<std::vector<std::optional<Tietuejoukko>>> tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(
    App &app, const QString &lause, const std::vector<QVariantList> &arvojoukot)
{
    if (app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
        AvaaPaivaTapahtumaKuvaTietokanta(app);
        // The file could not be made, which has been told; the caller goes on without pictures.
        if (app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
            return std::nullopt;
        }
    }
    return kysyMonesti(app.PaivaTapahtumaKuvaTietokantaTiedosto, lause, arvojoukot);
}

bool tarv_lisaaPaivaTapahtumaKuvaTietokantaan(App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId, int *muutettuja)
{
    if (app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
        AvaaPaivaTapahtumaKuvaTietokanta(app);
    }
    return suorita(lause, arvot, app.PaivaTapahtumaKuvaTietokantaTiedosto, lisattyId, muutettuja);
}

bool tarv_lisaaTietokantaan_haku(
    const QString &lause, const QVariantList &arvot, const QString &tiedosto, qint64 *lisattyId, int *muutettuja, bool *kirjoitettiin)
{
    return suorita(lause, arvot, tiedosto, lisattyId, muutettuja, kirjoitettiin);
}

std::optional<Tietuejoukko> tarv_kysySarjaAjastinTietokannasta(App &app, const QString &lause, const QVariantList &arvot)
{
    if (app.SarjaAjastinTiedosto.isEmpty()) {
        AvaaSarjaAjastinTietokanta(app);
        if (app.SarjaAjastinTiedosto.isEmpty()) {
            return std::nullopt;
        }
    }
    return hakuTiedostosta(lause, arvot, app.SarjaAjastinTiedosto);
}

bool tarv_lisaaSarjaAjastinTietokantaan(const App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId, int *muutettuja)
{
    return suorita(lause, arvot, app.SarjaAjastinTiedosto, lisattyId, muutettuja);
}

std::optional<QStringList> taulunSarakkeet(const QString &tiedosto, QStringView taulu)
{
    if (std::find(omatTaulut.begin(), omatTaulut.end(), taulu) == omatTaulut.end()) {
        qCWarning(lcTietokanta) << "not a table of the program:" << taulu;
        return std::nullopt;
    }
    try {
        SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READONLY);
        SQLite::Statement kysely(tietokanta, "PRAGMA table_info(" + utf8(taulu.toString()) + ")");
        QStringList nimet;
        while (kysely.executeStep()) {
            nimet << QString::fromUtf8(kysely.getColumn(1).getText());
        }
        return nimet;
    } catch (const SQLite::Exception &e) {
        qCWarning(lcTietokanta) << "cannot read the columns of" << taulu << ':' << e.what();
        return std::nullopt;
    }
}

namespace
{

// Builds the file beside its place in one transaction and moves it there complete; a rename never
// replaces, so a file that appeared meanwhile keeps its rows.
tarvolaKyselyt::Luonti luotu(const QString &tiedosto, const std::function<void(SQLite::Database &)> &rakenna, Virhe &virhe)
{
    if (tiedosto.isEmpty()) {
        return tarvolaKyselyt::Luonti::EiLuotu;
    }
    if (const QFileInfo tieto(tiedosto); tieto.exists()) {
        // A folder (or a FIFO, a device) in the way is no file that was there.
        if (!tieto.isFile()) {
            eiTiedosto(tiedosto, virhe);
            return tarvolaKyselyt::Luonti::EiLuotu;
        }
        return tarvolaKyselyt::Luonti::OliJo;
    }
    const QString valmisteilla = tiedosto + u".uusi-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool valmis = false;
    try {
        SQLite::Database tietokanta(utf8(valmisteilla), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        SQLite::Transaction siirto(tietokanta);
        rakenna(tietokanta);
        siirto.commit();
        valmis = true;
    } catch (const SQLite::Exception &e) {
        virhe = virheesta(e);
        qCWarning(lcTietokanta) << "cannot make" << tiedosto << ':' << e.what();
    }
    if (!valmis || !QFile::rename(valmisteilla, tiedosto)) {
        QFile::remove(valmisteilla);
        QFile::remove(valmisteilla + u"-journal"_s);
        return valmis && QFileInfo::exists(tiedosto) ? tarvolaKyselyt::Luonti::OliJo : tarvolaKyselyt::Luonti::EiLuotu;
    }
    return tarvolaKyselyt::Luonti::Luotu;
}

} // namespace

std::optional<Tiedostotila> tiedostonTila(const QString &tiedosto)
{
    if (tiedosto.isEmpty()) {
        return std::nullopt;
    }
    Tiedostotila tila {
        platform::textfile::stamp(tiedosto), platform::textfile::stamp(tiedosto + u"-journal"_s), platform::textfile::stamp(tiedosto + u"-wal"_s)};
    if (!tila.tiedosto.exists()) {
        return std::nullopt;
    }
    const int kahva = platform::regularfile::open(QFile::encodeName(tiedosto).constData(), O_RDONLY | O_CLOEXEC);
    if (kahva < 0) {
        return std::nullopt;
    }
    std::array<unsigned char, 4> laskuri {};
    const ssize_t luettu = ::pread(kahva, laskuri.data(), laskuri.size(), 24);
    ::close(kahva);
    if (luettu != ssize_t(laskuri.size())) {
        return std::nullopt;
    }
    tila.muutokset = qFromBigEndian<quint32>(laskuri.data());
    return tila;
}

Luonti luoKokonaan(const QString &tiedosto, const std::function<void(SQLite::Database &)> &rakenna)
{
    Virhe virhe;
    return luotu(tiedosto, rakenna, virhe);
}

Avaus tarkistaTietokanta(const QString &tiedosto, const QList<Taulu> &taulut)
{
    ohjelmanTaulut().insert(tiedosto, taulut);
    // Still the file found unusable: told, and not read through again.
    if (samaKiellettyTiedosto(tiedosto)) {
        return Avaus::EiKaytettava;
    }
    const std::optional<Virhe> virhe = tarkistus(tiedosto, taulut);
    if (!virhe) {
        // Put right, or replaced by a file of the program's, since it was found otherwise.
        if (const auto tila = viat().find(tiedosto); tila != viat().end() && eiKirjoiteta(tila->vika)) {
            viat().erase(tila);
        }
        toimi(tiedosto, false);
        return Avaus::Oma;
    }
    kerro(tiedosto, *virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", false, true);
    return Avaus::EiKaytettava;
}


QString tarv_text_tietokantaaEiLuotu()
{
    return text::t(u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu");
}

QString tarv_text_tietokantaaEiVoituAvata()
{
    return text::t(u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata");
}

QString kuvaTallennettavaksi(const QImage &kuva)
{
    if (kuva.isNull()) {
        return {};
    }
    QImage tallennettava = kuva.convertToFormat(QImage::Format_ARGB32);
    if (tallennettava.width() > suurinKuvanLeveys) {
        const int korkeus = int(qint64(suurinKuvanLeveys) * tallennettava.height() / tallennettava.width());
        tallennettava = tallennettava.scaled(suurinKuvanLeveys, std::max(1, korkeus), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QByteArray tavut;
    QBuffer puskuri(&tavut);
    puskuri.open(QIODevice::WriteOnly);
    tallennettava.save(&puskuri, "PNG");
    return QString::fromLatin1(tavut.toBase64());
}

namespace
{

// The format told by the first bytes, so that decoding asks its own image plug-in only, rather
// than loading every plug-in to ask each whether it knows the bytes.
const char *kuvanMuoto(QByteArrayView tavut)
{
    static constexpr std::pair<QByteArrayView, const char *> alut[] = {
        {QByteArrayView("\x89PNG\r\n\x1a\n", 8), "png"},
        {QByteArrayView("\xff\xd8\xff", 3), "jpeg"},
        {QByteArrayView("GIF8", 4), "gif"},
        {QByteArrayView("BM", 2), "bmp"},
        {QByteArrayView("II*\0", 4), "tiff"},
        {QByteArrayView("MM\0*", 4), "tiff"},
    };
    for (const auto &[alku, muoto] : alut) {
        if (tavut.startsWith(alku)) {
            return muoto;
        }
    }
    if (tavut.size() >= 12 && tavut.startsWith("RIFF") && tavut.sliced(8, 4) == "WEBP") {
        return "webp";
    }
    return nullptr;
}

} // namespace

QImage tallennettuKuva(QStringView teksti)
{
    // A picture without a mask stores none: nothing to decode, and nothing to ask the plug-ins.
    if (teksti.isEmpty()) {
        return {};
    }
    const auto tavut = QByteArray::fromBase64Encoding(teksti.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!tavut || (*tavut).isEmpty()) {
        return {};
    }
    if (const char *muoto = kuvanMuoto(*tavut)) {
        // Read by its own format alone: a reader left to detect the format loads and asks every
        // image plug-in first, even when the format is given.
        QBuffer puskuri;
        puskuri.setData(*tavut);
        puskuri.open(QIODevice::ReadOnly);
        QImageReader lukija(&puskuri, muoto);
        lukija.setAutoDetectImageFormat(false);
        if (QImage kuva = lukija.read(); !kuva.isNull()) {
            return kuva;
        }
    }
    return QImage::fromData(*tavut);
}

} // namespace tarvolaKyselyt

namespace
{

const QString sarjaAjastinTiedostonNimi = u"OrveliaSarjaAjastus.ovsadb"_s;
constexpr const char *sarjaAjastinTaulu = "create table ajastusryhmat(ID integer NOT NULL PRIMARY KEY,nimi varchar,ajastukset varchar)";

// The columns the program reads and writes; a file without them is another program's.
const QList<tarvolaKyselyt::Taulu> &paivaKuvaTaulut()
{
    static const QList<tarvolaKyselyt::Taulu> taulut = {
        {u"kuvat"_s, {u"ID"_s, u"kuva"_s, u"paiva"_s, u"kellonaika"_s}},
        {u"tekstit"_s, {u"ID"_s, u"teksti"_s, u"paiva"_s}},
    };
    return taulut;
}

const QList<tarvolaKyselyt::Taulu> &sarjaAjastinTaulut()
{
    static const QList<tarvolaKyselyt::Taulu> taulut = {{u"ajastusryhmat"_s, {u"ID"_s, u"nimi"_s, u"ajastukset"_s}}};
    return taulut;
}

// Makes a database of the program whole, or tells that it was not made and leaves no file.
bool luoTietokanta(const QString &tiedosto, std::initializer_list<const char *> lauseet)
{
    Virhe virhe {Vika::EiAvattu, u"unable to open database file"_s};
    const tarvolaKyselyt::Luonti tulos = tarvolaKyselyt::luotu(
        tiedosto,
        [&](SQLite::Database &tietokanta) {
            for (const char *lause : lauseet) {
                tietokanta.exec(lause);
            }
        },
        virhe);
    if (tulos == tarvolaKyselyt::Luonti::EiLuotu) {
        kerro(tiedosto, virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu", true, false);
        return false;
    }
    // Something beside the file made, which holds every use of it, is told now as at an opening.
    if (eiTiedosto(tiedosto, virhe)) {
        virhe.leima = platform::textfile::stamp(tiedosto);
        kerro(tiedosto, virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", false, true);
    }
    return true;
}

} // namespace

void tarv_luoUusiPaivaTapahtumaKuvaTietokanta(App &app)
{
    const QString tiedosto = paivaKuvaTietokanta();
    if (luoTietokanta(tiedosto,
            {"create table kuvat(ID integer NOT NULL PRIMARY KEY,kuva blob, paiva date, kellonaika integer, rajaus varchar, metatieto varchar, "
             "teksti varchar, maski blob)",
                "create table tekstit(ID integer NOT NULL PRIMARY KEY,teksti varchar, paiva date, metatieto varchar)"})) {
        ohjelmanTaulut().insert(tiedosto, paivaKuvaTaulut());
        app.PaivaTapahtumaKuvaTietokantaTiedosto = tiedosto;
    }
}

void luoPaivaKuvaHakemistot(const App &app)
{
    const QString &tiedosto = app.PaivaTapahtumaKuvaTietokantaTiedosto;
    if (tiedosto.isEmpty() || eiKirjoiteta(tiedosto, true)) {
        return;
    }
    if (Virhe virhe; eiTiedosto(tiedosto, virhe)) {
        virhe.leima = platform::textfile::stamp(tiedosto);
        kerro(tiedosto, virhe, u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", true, true);
        return;
    }
    try {
        SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READWRITE, int(tarvolaKyselyt::lukonOdotus.count()));
        tietokanta.exec("CREATE INDEX IF NOT EXISTS kuvat_paiva ON kuvat(paiva)");
        tietokanta.exec("CREATE INDEX IF NOT EXISTS tekstit_paiva ON tekstit(paiva)");
    } catch (const SQLite::Exception &e) {
        // Look-ups still work without: they only read more.
        qCWarning(lcTietokanta) << "cannot index the day-picture database:" << e.what();
    }
}

void AvaaSarjaAjastinTietokanta(App &app)
{
    const QString tiedosto = platform::folders::supportFile(sarjaAjastinTiedostonNimi);
    if (!QFileInfo::exists(tiedosto)) {
        if (luoTietokanta(tiedosto, {sarjaAjastinTaulu})) {
            ohjelmanTaulut().insert(tiedosto, sarjaAjastinTaulut());
            app.SarjaAjastinTiedosto = tiedosto;
        }
        return;
    }
    // Read through once, so that a damaged file is told before a series is written into it; an
    // empty one is no file of the program's either, whoever left it so.
    static_cast<void>(tarvolaKyselyt::tarkistaTietokanta(tiedosto, sarjaAjastinTaulut()));
    // Set also for a file that cannot be used: its users read nothing of it and write nothing.
    app.SarjaAjastinTiedosto = tiedosto;
}

QString paivaKuvaTietokanta()
{
    return platform::folders::supportFile(tiedostonNimi);
}

void AvaaPaivaTapahtumaKuvaTietokanta(App &app)
{
    const QString tiedosto = paivaKuvaTietokanta();
    if (!QFileInfo::exists(tiedosto)) {
        tarv_luoUusiPaivaTapahtumaKuvaTietokanta(app);
        return;
    }
    // Set also for a file that cannot be used, told here once: every day canvas asks for it.
    app.PaivaTapahtumaKuvaTietokantaTiedosto = tiedosto;
    if (tarvolaKyselyt::tarkistaTietokanta(tiedosto, paivaKuvaTaulut()) != tarvolaKyselyt::Avaus::Oma) {
        return;
    }
    const std::optional<QStringList> sarakkeet = tarvolaKyselyt::taulunSarakkeet(tiedosto, u"kuvat");
    if (sarakkeet && !sarakkeet->contains(u"maski"_s, Qt::CaseInsensitive)) {
        try {
            SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READWRITE, int(tarvolaKyselyt::lukonOdotus.count()));
            tietokanta.exec("ALTER TABLE kuvat ADD maski blob");
        } catch (const SQLite::Exception &e) {
            qCWarning(lcTietokanta) << "cannot add the column maski:" << e.what();
        }
    }
}
