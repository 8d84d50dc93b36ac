#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <vector>

class App;

// Small helpers for the program's SQLite databases (memo, diary, series timer, day pictures).
// Every call opens its own connection. Values always go to SQLite as bound parameters, each as
// its kind: text, whole number, real number, bytes (a blob) or null (an invalid QVariant).
// The helpers report their failures to the user themselves and return. A failure of the file
// itself (missing, damaged, locked by another program, a full disk, no write permission) is told
// in Finnish with the file's name and the reason, once while the file keeps failing so: a read or
// write that works again ends it (a read ends only a failure found by a read, since a full disk
// still reads). A file found damaged is never written to again during the run.
namespace tarvolaKyselyt
{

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
// `lisattyId`, when given, then receives the row ID of the last row inserted on the connection.
bool tarv_lisaaPaivaTapahtumaKuvaTietokantaan(App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr);

// The same on any existing database file (the memo and diary files).
bool tarv_lisaaTietokantaan_haku(const QString &lause, const QVariantList &arvot, const QString &tiedosto, qint64 *lisattyId = nullptr);

// The series-timer database: a query (the file is found or made first when it is not set yet), and
// a changing statement committed at once, as for the day-picture database.
[[nodiscard]] std::optional<Tietuejoukko> tarv_kysySarjaAjastinTietokannasta(App &app, const QString &lause, const QVariantList &arvot);
bool tarv_lisaaSarjaAjastinTietokantaan(const App &app, const QString &lause, const QVariantList &arvot, qint64 *lisattyId = nullptr);

// The column names of one of the program's tables; none when the table is not one of them or
// cannot be read. The name is spliced into SQL, so only the program's own table names pass.
[[nodiscard]] std::optional<QStringList> taulunSarakkeet(const QString &tiedosto, QStringView taulu);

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
// Makes the file with its two tables and sets App::PaivaTapahtumaKuvaTietokantaTiedosto; a file
// that cannot be made shows "Tiedostoa ei luotu" with the file and the reason, once, and leaves
// the reference unset.
void tarv_luoUusiPaivaTapahtumaKuvaTietokanta(App &app);
// Makes sure that the file exists and has the column maski (files made before it existed get it),
// and sets the reference. A file that cannot be opened is not reported here: the reference is set
// and the first query tells.
void AvaaPaivaTapahtumaKuvaTietokanta(App &app);
// Indexes the pictures and the week notes by date, so that a day's look-up reads its own rows
// only: a scan reads every picture, which stands before its date in the row. Made once, after
// the first window has been drawn.
void luoPaivaKuvaHakemistot(const App &app);

// The series-timer database "OrveliaSarjaAjastus.ovsadb" of the support folder, with its table
// ajastusryhmat (made when missing); sets App::SarjaAjastinTiedosto. A file that cannot be made is
// told, and the reference stays unset.
void AvaaSarjaAjastinTietokanta(App &app);
