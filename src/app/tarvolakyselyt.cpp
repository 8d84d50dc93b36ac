/*
 * Runs SQL on the day-picture and series-timer databases and turns pictures into text for storing
 * and back. Each call opens its own connection and drops it at the end; what lasts between calls
 * is the two file paths in App, where an empty path means not opened yet. Reads go through
 * avaaLukuun and haku, changes through suorita, and both bind their values with sido. The Avaa
 * functions at the end make or complete the files and set the paths, which most queries trigger by
 * themselves when they find a path empty. SQLite's exceptions are caught here and become empty
 * results, log lines or dialogs.
 */
#include "tarvolakyselyt.h"

#include "app/app.h"
#include "platform/dialogs.h"
#include "platform/folders.h"
#include "platform/sound.h"
#include "text/catalog.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLoggingCategory>
#include <QSet>

#include <array>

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

// Binds by position: the value at index 0 goes to SQLite's parameter 1, and so on. More values
// than the statement has parameters make bind throw, which the callers catch.
void sido(SQLite::Statement &lause, const QVariantList &arvot)
{
    for (int i = 0; i < arvot.size(); ++i) {
        const QVariant &arvo = arvot.at(i);
        const int paikka = i + 1;
        if (!arvo.isValid() || arvo.isNull()) {
            // bind with a position alone stores NULL; without this case an invalid value would end
            // in the default branch as an empty text.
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
            // bind copies the bytes, which it must, as tavut is gone before the statement runs.
            lause.bind(paikka, tavut.constData(), int(tavut.size()));
            break;
        }
        default:
            // Strings come here, and so does whatever converts to one: a QDate is bound as ISO
            // text such as "2024-05-01".
            lause.bind(paikka, utf8(arvo.toString()));
            break;
        }
    }
}

// Goes by the type of the stored value, not by the column's declared type: SQLite lets a column
// declared date hold text, which then comes back as a QString. NULL becomes an invalid QVariant,
// which sido would bind as NULL again.
QVariant arvo(const SQLite::Column &sarake)
{
    if (sarake.isInteger()) {
        return QVariant::fromValue<qint64>(sarake.getInt64());
    }
    if (sarake.isFloat()) {
        return sarake.getDouble();
    }
    if (sarake.isText()) {
        return QString::fromUtf8(sarake.getText(), sarake.getBytes());
    }
    if (sarake.isBlob()) {
        return QByteArray(static_cast<const char *>(sarake.getBlob()), sarake.getBytes());
    }
    return {};
}

// The rows that a prepared statement gives for the values; the statement can then run again.
std::optional<tarvolaKyselyt::Tietuejoukko> haku(SQLite::Statement &kysely, const QVariantList &arvot)
{
    try {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. A reset
        // keeps the old values, so they are cleared too: otherwise a shorter list would run with
        // the rest of the previous one.
        kysely.reset();
        kysely.clearBindings();
        sido(kysely, arvot);
        tarvolaKyselyt::Tietuejoukko joukko;
        // The names are read before the first step, so a result without rows still has its
        // columns.
        for (int i = 0; i < kysely.getColumnCount(); ++i) {
            joukko.sarakkeet << QString::fromUtf8(kysely.getColumnName(i));
        }
        while (kysely.executeStep()) {
            QVariantList rivi;
            rivi.reserve(kysely.getColumnCount());
            for (int i = 0; i < kysely.getColumnCount(); ++i) {
                rivi << arvo(kysely.getColumn(i));
            }
            joukko.rivit << rivi;
        }
        return joukko;
    } catch (const SQLite::Exception &e) {
        qCWarning(lcTietokanta) << "query refused:" << e.what();
        // Rows read before the failure are dropped with joukko. An empty optional thus means
        // refused, while a query that matches nothing gives a set with no rows.
        return std::nullopt;
    }
}

// Runs a SELECT on an open connection; nothing when SQLite rejects it.
std::optional<tarvolaKyselyt::Tietuejoukko> haku(SQLite::Database &tietokanta, const QString &lause, const QVariantList &arvot)
{
    try {
        // Preparing compiles the SQL and throws on a syntax error or an unknown table, which the
        // catch below takes; errors in running are handled in the other haku.
        SQLite::Statement kysely(tietokanta, utf8(lause));
        return haku(kysely, arvot);
    } catch (const SQLite::Exception &e) {
        qCWarning(lcTietokanta) << "query refused:" << e.what();
        return std::nullopt;
    }
}

// Opens a file read-only; on failure `virhe` receives the database's message.
std::optional<SQLite::Database> avaaLukuun(const QString &tiedosto, QString &virhe)
{
    virhe = u"unable to open database file"_s;
    // SQLite would open an empty name as a temporary database of its own, and the queries would
    // then fail on missing tables instead of here.
    if (tiedosto.isEmpty()) {
        return std::nullopt;
    }
    try {
        // SQLite reads the contents later, so a file that is no database can pass here and be
        // refused in haku.
        return std::optional<SQLite::Database>(std::in_place, utf8(tiedosto), SQLite::OPEN_READONLY);
    } catch (const SQLite::Exception &e) {
        virhe = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

std::optional<tarvolaKyselyt::Tietuejoukko> hakuTiedostosta(const QString &lause, const QVariantList &arvot, const QString &tiedosto)
{
    QString virhe;
    std::optional<SQLite::Database> tietokanta = avaaLukuun(tiedosto, virhe);
    // A file that does not open is told every time, unlike in kerroKerran; a refused query is only
    // logged by haku.
    if (!tietokanta) {
        platform::sound::beep();
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {virhe}});
        return std::nullopt;
    }
    return haku(*tietokanta, lause, arvot);
}

// Every day canvas asks the day-picture database for its pictures, so a week window would bring
// a dialog per day: a failure with one file is told once per run, with the file and the reason.
void kerroKerran(QStringView otsikko, const QString &tiedosto, const QString &syy, bool piippaa = false)
{
    static QSet<QString> kerrotut;
    qCWarning(lcTietokanta) << text::t(otsikko) << tiedosto << syy;
    // The key is the file alone: a second failure with the same file, even under another title,
    // goes to the log only.
    if (kerrotut.contains(tiedosto)) {
        return;
    }
    // Marked before the dialog opens, so that a repaint which fails again while it is shown finds
    // the file already told.
    kerrotut.insert(tiedosto);
    if (piippaa) {
        platform::sound::beep();
    }
    platform::dialogs::tell({.title = otsikko,
        .text = u"tarvolaKyselyt.tarv_text_tiedostoJaSyy",
        .arguments = {QDir::toNativeSeparators(tiedosto), syy},
        .icon = platform::dialogs::Icon::Caution});
}

// Runs one changing statement on an existing file and commits it.
bool suorita(const QString &lause, const QVariantList &arvot, const QString &tiedosto, qint64 *lisattyId)
{
    std::optional<SQLite::Database> tietokanta;
    if (!tiedosto.isEmpty()) {
        try {
            // Without OPEN_CREATE a missing file is an error here rather than a new, empty
            // database.
            tietokanta.emplace(utf8(tiedosto), SQLite::OPEN_READWRITE);
            // Opening is lazy: make SQLite read the file now, so that a bad file counts as not opened.
            tietokanta->exec("SELECT count(*) FROM sqlite_master");
        } catch (const SQLite::Exception &e) {
            qCWarning(lcTietokanta) << "cannot open" << tiedosto << ':' << e.what();
            // When the test query throws, the connection has already been made; it is dropped so
            // that the check below sees the file as not opened.
            tietokanta.reset();
        }
    }
    // Taken for an empty path as well as for a file that failed above.
    if (!tietokanta) {
        platform::sound::beep();
        platform::dialogs::tell({.title = u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata"});
        return false;
    }
    try {
        // Rolls back in its destructor unless commit was reached, so a statement that throws
        // leaves the file as it was.
        SQLite::Transaction siirto(*tietokanta);
        SQLite::Statement muutos(*tietokanta, utf8(lause));
        sido(muutos, arvot);
        muutos.exec();
        // Belongs to this connection, which is new: after an UPDATE or DELETE that inserts nothing
        // it is 0.
        const qint64 id = tietokanta->getLastInsertRowid();
        siirto.commit();
        // Written only after the commit; on failure the caller's variable keeps its value. Null
        // means that the id is not wanted.
        if (lisattyId) {
            *lisattyId = id;
        }
        return true;
    } catch (const SQLite::Exception &e) {
        platform::dialogs::tell({.title = u"dialogs.kTeksti", .arguments = {QString::fromUtf8(e.what())}});
        return false;
    }
}
} // namespace

namespace tarvolaKyselyt
{

std::optional<Tietuejoukko> tarv_kysyTietokannasta_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto)
{
    return hakuTiedostosta(lause, arvot, tiedosto);
}

// The one-set form of the query below. One set in gives one answer out, so front() exists whenever
// the vector does; a file that did not open and a refused query both come out as an empty
// optional.
std::optional<Tietuejoukko> tarv_kysyPaivaTapahtumaKuvaTietokannasta(App &app, const QString &lause, const QVariantList &arvot)
{
    auto vastaukset = tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(app, lause, {arvot});
    return vastaukset ? std::move(vastaukset->front()) : std::nullopt;
}

// The outer optional is empty when the database could not be opened. Otherwise the answer at index
// i belongs to arvojoukot[i], and is empty where that query was refused.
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
    QString virhe;
    std::optional<SQLite::Database> tietokanta = avaaLukuun(app.PaivaTapahtumaKuvaTietokantaTiedosto, virhe);
    if (!tietokanta) {
        kerroKerran(u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata", app.PaivaTapahtumaKuvaTietokantaTiedosto, virhe, true);
        return std::nullopt;
    }
    std::vector<std::optional<Tietuejoukko>> vastaukset;
    vastaukset.reserve(arvojoukot.size());
    // Prepared once for all the values: a week's pictures are asked for at every repaint.
    std::optional<SQLite::Statement> kysely;
    try {
        kysely.emplace(*tietokanta, utf8(lause));
    } catch (const SQLite::Exception &e) {
        qCWarning(lcTietokanta) << "query refused:" << e.what();
    }
    for (const QVariantList &arvot : arvojoukot) {
        // A statement that could not be prepared still gives one empty answer per set, so seven
        // sets yield seven entries and the indexes keep matching.
        vastaukset.push_back(kysely ? haku(*kysely, arvot) : std::nullopt);
    }
    return vastaukset;
}

bool tarv_lisaaPaivaTapahtumaKuvaTietokantaan(App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId)
{
    // If the path is still empty after this, suorita tells that the database could not be opened
    // and returns false.
    if (app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
        AvaaPaivaTapahtumaKuvaTietokanta(app);
    }
    return suorita(lause, arvot, app.PaivaTapahtumaKuvaTietokantaTiedosto, lisattyId);
}

bool tarv_lisaaTietokantaan_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto, qint64 *lisattyId)
{
    return suorita(lause, arvot, tiedosto, lisattyId);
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

// Takes App as const and so cannot open the database itself: AvaaSarjaAjastinTietokanta, or a
// query that calls it, must have set the path first, or suorita refuses.
bool tarv_lisaaSarjaAjastinTietokantaan(const App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId)
{
    return suorita(lause, arvot, app.SarjaAjastinTiedosto, lisattyId);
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
            // Column 1 of table_info is the name; column 0 is the running number. A table that
            // does not exist gives no rows, hence an empty list and not an empty optional.
            nimet << QString::fromUtf8(kysely.getColumn(1).getText());
        }
        return nimet;
    } catch (const SQLite::Exception &e) {
        qCWarning(lcTietokanta) << "cannot read the columns of" << taulu << ':' << e.what();
        return std::nullopt;
    }
}

QString tarv_text_tietokantaaEiLuotu()
{
    return text::t(u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu");
}

QString tarv_text_tietokantaaEiVoituAvata()
{
    return text::t(u"tarvolaKyselyt.tarv_text_tietokantaaEiVoituAvata");
}

// Gives the picture as PNG in Base64, which tallennettuKuva reads back. A null picture becomes an
// empty text, and that becomes a null picture again.
QString kuvaTallennettavaksi(const QImage &kuva)
{
    if (kuva.isNull()) {
        return {};
    }
    QImage tallennettava = kuva.convertToFormat(QImage::Format_ARGB32);
    if (tallennettava.width() > suurinKuvanLeveys) {
        // Keeps the proportions: a picture twice as wide as the limit gets half its height. The
        // product is taken in 64 bits so that a large picture does not overflow int.
        const int korkeus = int(qint64(suurinKuvanLeveys) * tallennettava.height() / tallennettava.width());
        // A very wide picture one pixel high would round down to height 0, and scaling to that
        // gives a null image.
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
    // The lengths are given because a view made from a literal alone ends at its first zero byte,
    // which would shorten the entries that contain one.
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
    // RIFF holds other kinds of data too, so the tag after the four size bytes decides. It takes
    // up bytes 8 to 11, hence at least 12 bytes before slicing.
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
    // One invalid character rejects the whole text instead of being skipped. Characters outside
    // Latin-1 are turned into '?' first, which is not Base64 either.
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
    // Reached when the first bytes are not recognised, or when the reader for the format they
    // suggest gives no picture: here Qt detects the format itself.
    return QImage::fromData(*tavut);
}

} // namespace tarvolaKyselyt

void tarv_luoUusiPaivaTapahtumaKuvaTietokanta(App &app)
{
    const QString tiedosto = platform::folders::supportFile(tiedostonNimi);
    std::optional<SQLite::Database> tietokanta;
    try {
        tietokanta.emplace(utf8(tiedosto), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    } catch (const SQLite::Exception &e) {
        kerroKerran(u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu", tiedosto, QString::fromUtf8(e.what()));
        return;
    }
    // Used when the file is missing at the end although neither statement gave a reason.
    QString virhe = u"unable to open database file"_s;
    for (const char *lause :
        {"create table kuvat(ID integer NOT NULL PRIMARY KEY,kuva blob, paiva date, kellonaika integer, rajaus varchar, metatieto varchar, "
         "teksti varchar, maski blob)",
            "create table tekstit(ID integer NOT NULL PRIMARY KEY,teksti varchar, paiva date, metatieto varchar)"}) {
        // Each table has its own try, so that a refusal of the first does not keep the second from
        // being made.
        try {
            tietokanta->exec(lause);
        } catch (const SQLite::Exception &e) {
            qCWarning(lcTietokanta) << "day-picture database:" << e.what();
            virhe = QString::fromUtf8(e.what());
        }
    }
    if (!QFileInfo::exists(tiedosto)) {
        kerroKerran(u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu", tiedosto, virhe);
        return;
    }
    // Set once the file is known to exist; until then the empty path makes the next query try
    // again. A refused table is in the log and does not hold the path back.
    app.PaivaTapahtumaKuvaTietokantaTiedosto = tiedosto;
}

// Needs the path that AvaaPaivaTapahtumaKuvaTietokanta sets. Running it again changes nothing, as
// existing indexes are left alone.
void luoPaivaKuvaHakemistot(const App &app)
{
    if (app.PaivaTapahtumaKuvaTietokantaTiedosto.isEmpty()) {
        return;
    }
    try {
        SQLite::Database tietokanta(utf8(app.PaivaTapahtumaKuvaTietokantaTiedosto), SQLite::OPEN_READWRITE);
        tietokanta.exec("CREATE INDEX IF NOT EXISTS kuvat_paiva ON kuvat(paiva)");
        tietokanta.exec("CREATE INDEX IF NOT EXISTS tekstit_paiva ON tekstit(paiva)");
    } catch (const SQLite::Exception &e) {
        // Look-ups still work without: they only read more.
        qCWarning(lcTietokanta) << "cannot index the day-picture database:" << e.what();
    }
}

void AvaaSarjaAjastinTietokanta(App &app)
{
    const QString tiedosto = platform::folders::supportFile(u"OrveliaSarjaAjastus.ovsadb"_s);
    try {
        SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        // Also a file left without its table (an earlier failed start) gets it.
        tietokanta.exec("create table if not exists ajastusryhmat(ID integer NOT NULL PRIMARY KEY,nimi varchar,ajastukset varchar)");
    } catch (const SQLite::Exception &e) {
        // With no file the path stays empty, so a later query tries to make it again, though the
        // user is told once.
        if (!QFileInfo::exists(tiedosto)) {
            kerroKerran(u"tarvolaKyselyt.tarv_text_tietokantaaEiLuotu", tiedosto, QString::fromUtf8(e.what()));
            return;
        }
        // A file that is there but is no database of ours: the statements that use it will tell.
        qCWarning(lcTietokanta) << "series-timer database:" << e.what();
    }
    app.SarjaAjastinTiedosto = tiedosto;
}

void AvaaPaivaTapahtumaKuvaTietokanta(App &app)
{
    const QString tiedosto = platform::folders::supportFile(tiedostonNimi);
    if (!QFileInfo::exists(tiedosto)) {
        tarv_luoUusiPaivaTapahtumaKuvaTietokanta(app);
        return;
    }
    const std::optional<QStringList> sarakkeet = tarvolaKyselyt::taulunSarakkeet(tiedosto, u"kuvat");
    // A kuvat table without maski gets the column. Case is ignored as SQLite does in column names:
    // with a column "Maski" the ALTER would fail as a duplicate. Columns that could not be read
    // lead here too, and a failing ALTER is just logged.
    if (!sarakkeet || !sarakkeet->contains(u"maski"_s, Qt::CaseInsensitive)) {
        try {
            SQLite::Database tietokanta(utf8(tiedosto), SQLite::OPEN_READWRITE);
            tietokanta.exec("ALTER TABLE kuvat ADD maski blob");
        } catch (const SQLite::Exception &e) {
            qCWarning(lcTietokanta) << "cannot add the column maski:" << e.what();
        }
    }
    // Set whether or not the column could be added; a file that cannot be used shows up in the
    // queries.
    app.PaivaTapahtumaKuvaTietokantaTiedosto = tiedosto;
}
