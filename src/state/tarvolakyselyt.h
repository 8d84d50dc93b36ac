#pragma once

#include "platform/textfile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class App;

namespace SQLite
{
class Database;
class Statement;
}
struct sqlite3;

// Small helpers for the program's SQLite databases (memo, diary, series timer, day pictures).
// Every call opens its own connection. Values always go to SQLite as bound parameters, each as
// its kind: text, whole number, real number, bytes (a blob) or null (an invalid QVariant).
// The helpers report their failures to the user themselves and return. A failure of the file
// itself (missing, damaged, locked by another program, a full disk, no write permission, another
// program's unfinished change beside it, or a FIFO, a device, a socket or a folder in its place or
// its journal's, which is told by its kind and never opened) is told in Finnish with the file's
// name and the reason, once while the file keeps failing so: a read or write that works again
// ends it (a read ends only a failure found by a read, since a full disk still reads). A file found damaged is never written to, nor one found at its opening to be empty
// or another program's (tarkistaTietokanta): the refusal belongs to that file, not to its path.
// Once another file stands there (another inode, size or time: the program's put back by rename,
// or written over the bad one), a change has it read through first as at an opening, and a file
// of the program's, whole, takes the change.
namespace tarvolaKyselyt
{

// How long a change waits for another connection's lock on its file before it fails and is told:
// a reader of a moment (the sqlite3 shell, a backup copying the file) costs no change, and a lock
// held longer holds the window back no longer than this. Reads do not wait: they run at repaints.
inline constexpr std::chrono::milliseconds lukonOdotus {1000};

// The rows of a SELECT; values as SQLite gives them: qint64, double, QString, QByteArray or null.
struct Tietuejoukko {
    QStringList sarakkeet;
    QList<QVariantList> rivit;
};

// Runs a SELECT on a database file, read-only. Its LIKE folds the case of every letter, not only
// of A to Z as SQLite's own does. A file that cannot be opened or read beeps and
// shows "Tiedostoa ei voitu avata." with the file and the reason; a statement that SQLite rejects
// gives nothing, silently.
[[nodiscard]] std::optional<Tietuejoukko> tarv_kysyTietokannasta_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto);

// The same query once for each of `arvojoukot`, over one connection, as
// tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti asks the day pictures: the answers in the same
// order, each none where SQLite refused the statement; none at all when the file cannot be
// opened or read, which is told as for tarv_kysyTietokannasta_haku.
[[nodiscard]] std::optional<std::vector<std::optional<Tietuejoukko>>> tarv_kysyTietokannastaMonesti_haku(
    const QString &lause, const std::vector<QVariantList> &arvojoukot, const QString &tiedosto);

// A row of a SELECT as it is read, valid while it is handed over: each value read where SQLite
// holds it, as the rows of a Tietuejoukko give it (arvo), or at once as the text or the whole
// number that QVariant's toString() or toLongLong() makes of that. A column the row has not
// reads as null.
class Rivi
{
public:
    explicit Rivi(const SQLite::Statement &kysely);

    [[nodiscard]] int sarakkeita() const;
    [[nodiscard]] QVariant arvo(int sarake) const;
    [[nodiscard]] QString teksti(int sarake) const;
    [[nodiscard]] qint64 luku(int sarake) const;

private:
    const SQLite::Statement &m_kysely;
};

// The same query, each row handed to `kullekin` as it is read instead of kept, so that a caller
// making records of its own makes them at once. False where tarv_kysyTietokannasta_haku gives
// none, told or not in the same way; the rows handed before a failure then count for nothing.
[[nodiscard]] bool tarv_kayTietokannasta_haku(
    const QString &lause, const QVariantList &arvot, const QString &tiedosto, const std::function<void(const Rivi &)> &kullekin);

// Makes LIKE on a connection fold the case of every letter, as it does in the queries here.
void kaytaKirjainkoostaRiippumatontaLikea(sqlite3 *yhteys);

// A digest of a stored value by which a change finds a row still holding what was read, without
// the reader keeping the value: SHA-256 of its bytes (a text's in UTF-8, as the helpers bind it),
// null and empty alike. The statements of these helpers have it as the SQL function tiiviste(X),
// which gives the same bytes for the value the column holds.
[[nodiscard]] QByteArray tiiviste(QByteArrayView tavut);
[[nodiscard]] QByteArray tiiviste(const QString &teksti);

// The same on the day-picture database, which is opened (and made) first when it is not set yet.
// A file that cannot be made or opened gives none; it is told once (every day canvas asks),
// naming the file and the reason, and a file that could not be made is tried again.
[[nodiscard]] std::optional<Tietuejoukko> tarv_kysyPaivaTapahtumaKuvaTietokannasta(App &app, const QString &lause, const QVariantList &arvot);

// The same query once for each of `arvojoukot`, over one connection (a week's day columns ask
// together). The answers come in the same order; none at all when the file cannot be opened.
[[nodiscard]] std::optional<std::vector<std::optional<Tietuejoukko>>> tarv_kysyPaivaTapahtumaKuvaTietokannastaMonesti(
    App &app, const QString &lause, const std::vector<QVariantList> &arvojoukot);

// Runs one changing statement (INSERT, UPDATE, DELETE) on the day-picture database and commits
// it. The database is opened (and made) first when it is not set yet, as for the queries; a file
// set is never made again. A file that cannot be opened beeps and shows "Tiedostoa ei voitu
// avata."; a change that cannot be written (a full disk, another program's lock) shows "Muutosta ei
// voitu tallentaa.", each with the file and the reason; a statement that SQLite rejects shows its
// message. Either way nothing is committed. True when done;
// `lisattyId`, when given, then receives the row ID of the last row inserted on the connection,
// and `muutettuja` the number of rows the statement changed.
bool tarv_lisaaPaivaTapahtumaKuvaTietokantaan(App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr, int *muutettuja = nullptr);

// The same on any existing database file (the memo and diary files). `kirjoitettiin`, when given,
// then receives whether the commit wrote to the file: a change that leaves every page as it was
// (a row given the values it holds) writes nothing and steps no change counter (Tiedostotila).
bool tarv_lisaaTietokantaan_haku(const QString &lause,
    const QVariantList &arvot,
    const QString &tiedosto,
    qint64 *lisattyId = nullptr,
    int *muutettuja = nullptr,
    bool *kirjoitettiin = nullptr);

// The series-timer database: a query (the file is found or made first when it is not set yet), and
// a changing statement committed at once, as for the day-picture database.
[[nodiscard]] std::optional<Tietuejoukko> tarv_kysySarjaAjastinTietokannasta(App &app, const QString &lause, const QVariantList &arvot);
bool tarv_lisaaSarjaAjastinTietokantaan(
    const App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr, int *muutettuja = nullptr);

// The column names of one of the program's tables; none when the table is not one of them or
// cannot be read. The name is spliced into SQL, so only the program's own table names pass.
[[nodiscard]] std::optional<QStringList> taulunSarakkeet(const QString &tiedosto, QStringView taulu);

// A table of one of the program's databases, with the columns the program uses of it.
struct Taulu {
    QString nimi;
    QStringList sarakkeet;
    friend bool operator==(const Taulu &, const Taulu &) = default;
};
enum class Avaus {
    Oma, // the program's database, whole as far as was read
    EiKaytettava, // empty, damaged, cut short, another program's, or not readable now (locked)
};
// Reads an existing database file as it is opened, without writing: it is the program's when
// SQLite reads every page of it (its quick check: damage the list of tables does not show is
// found before anything is written into the file), the file is not shorter than its header says
// and it holds each of `taulut` with those columns. A file that is not is told once while it stays so (a beep,
// "Tiedostoa ei voitu avata.", the file and why), and nothing here writes to it while it is there
// (the diary's and memo windows' reads then give nothing, their writes false); the same file
// opened again is not read again, and a later opening or change that finds another file in its
// place, the program's and whole, ends that. An empty database is told and kept so too.
// A statement of the program's that SQLite refuses on a file found the program's so (or made by
// it) has the file read through again in the same way: one another program put in its place
// during the run (its own database, an empty or a damaged one) is told once by its reason, as at
// an opening, instead of SQLite's words; one of them found so by a statement takes the program's
// changes again as soon as one works (the program's file put back).
// A file found the program's for the same tables is not read through again during the run while
// it keeps the state it had (tiedostonTila) and nothing stands beside it (no journal, write-ahead
// log or its shared memory): a change by any program, this one's own included, has the next
// opening read it through again.
[[nodiscard]] Avaus tarkistaTietokanta(const QString &tiedosto, const QList<Taulu> &taulut);

// What tells one state of a database file from another: the file's stamp, its rollback
// journal's, its write-ahead log's (where a file in that mode keeps its commits until another
// program lets them into the file), and the change counter in the file's header, which every
// commit to the file steps (a commit within one tick of the file system's clock that keeps the
// size leaves the stamp as it was). None without a file, or where its header cannot be read.
struct Tiedostotila {
    platform::textfile::Stamp tiedosto;
    platform::textfile::Stamp paivakirja;
    platform::textfile::Stamp loki;
    quint32 muutokset = 0;
    friend bool operator==(const Tiedostotila &, const Tiedostotila &) = default;
};
[[nodiscard]] std::optional<Tiedostotila> tiedostonTila(const QString &tiedosto);

enum class Luonti { Luotu, EiLuotu, OliJo };
// Makes a database file all or nothing: `rakenna` runs on a new file beside the target in one
// transaction (throwing what SQLite throws), and the file is moved into place only when complete,
// so that a failure leaves no file (not even an empty one, which later openings would refuse) and
// a file that appeared meanwhile keeps its rows. An existing file is never touched.
[[nodiscard]] Luonti luoKokonaan(const QString &tiedosto, const std::function<void(SQLite::Database &)> &rakenna);

[[nodiscard]] QString tarv_text_tietokantaaEiLuotu();
[[nodiscard]] QString tarv_text_tietokantaaEiVoituAvata();

// A picture as stored in the day-picture database: PNG bytes (with alpha) in Base64 without line
// breaks, no wider than 600 pixels (a wider one is scaled to width 600, its height cut to whole
// pixels). A text that is no picture gives a null image.
inline constexpr int suurinKuvanLeveys = 600;
[[nodiscard]] QString kuvaTallennettavaksi(const QImage &kuva);
[[nodiscard]] QImage tallennettuKuva(QStringView teksti);

} // namespace tarvolaKyselyt

// The day-picture database "OrveliaPaivaTapahtumaKuvaTietokanta.ovptdb" of the support folder:
// the pictures placed at hours of a day (table kuvat) and the week notes (table tekstit).
//
// Makes the file with its two tables, whole or not at all, and sets
// App::PaivaTapahtumaKuvaTietokantaTiedosto; a file that cannot be made shows "Tiedostoa ei
// luotu" with the file and the reason, once, and leaves the reference unset.
void tarv_luoUusiPaivaTapahtumaKuvaTietokanta(App &app);
// The file's path, where App::PaivaTapahtumaKuvaTietokantaTiedosto is unset.
[[nodiscard]] QString paivaKuvaTietokanta();
// Makes the file when it is missing; an existing one is checked (tarkistaTietokanta: an empty,
// damaged or another program's file is told once and never written) and gets the column maski
// when it is the program's and made before the column existed. Sets the reference for any file
// that is there.
void AvaaPaivaTapahtumaKuvaTietokanta(App &app);
// Indexes the pictures and the week notes by date, so that a day's look-up reads its own rows
// only: a scan reads every picture, which stands before its date in the row. Made once, after
// the first window has been drawn.
void luoPaivaKuvaHakemistot(const App &app);

// The series-timer database "OrveliaSarjaAjastus.ovsadb" of the support folder, with its table
// ajastusryhmat: a missing file is made whole, an empty database gets the table, and any other
// file is read through (tarkistaTietokanta, every page): a damaged, cut or another program's file
// is told once and never written. Sets App::SarjaAjastinTiedosto for any file that is there; a
// file that cannot be made is told, and the reference stays unset.
void AvaaSarjaAjastinTietokanta(App &app);
