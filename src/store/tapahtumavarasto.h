#pragma once

#include "platform/textfile.h"
#include "store/kutsujakertoo.h"
#include "store/paivatietue.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform
{
class Date;
}

namespace store
{

// What the display texts of a date take from outside the store. Each may be left empty.
struct PaivanLahteet {
    // The recurring-day entries of a month and day (key, TAB, text; entries joined by CR).
    std::function<QString(int kuukausi, int paiva)> merkkiPaivat;
    // The memo calendar notes of a date, joined by LF.
    std::function<QString(const platform::Date &)> muistiomerkinnat;
    // The names of the calendar tasks listed under a date, in list order.
    std::function<QStringList(const platform::Date &)> tehtavat;
};

// The daily event store: every day message and timed event the user has entered, one day record
// per date (see paivatietue.h), held as one text in normal form and kept in the file
// "Orvelia7PrefPäivittäiset" of the preferences folder, which holds the same text byte for byte.
//
// Records are found by their date key through an index rebuilt on every change, never by a line
// number kept from earlier.
//
// Start-up reads only the dates its first windows show (lueAluksi) and the rest after their
// first paint, on a thread (lueLoputTaustalla). Until the rest is in, whatever asks for another
// date, for the whole text or for a change waits for it, so that nothing reads or writes less
// than the whole file. Every change sorts and merges the whole store, emits muuttui() and
// has the file written atomically on the background writer of platform::textfile (a failed write
// keeps the old file and is reported through tallennusEpaonnistui); a store being destroyed
// waits for its writes, and reading the file through platform::textfile waits for them too. A
// line that is not a day
// record (no 8-digit date key followed by "¶") is set aside: it takes no part in the store, is
// logged, and is written back before the records so that nothing in the file is lost (behind an
// empty line when the first opens with a CR, which would go as the file's own). A line ends
// at LF, and at a CR that an LF, a record or the end of the text follows; the file is written with
// LF. Any other CR is the text's own and stays, but for the CRs that open the file, which go. A
// byte-order mark that opens a line is none of its text. The older file's line ends of any system
// are LF when it is read.
//
// Another program may change the file meanwhile (a sync tool renaming its copy over it, a script
// appending a day). The store never writes over such a change: a file whose stamp is no longer
// the one the store last read or wrote is read again, and its records are merged with the store's
// own changes, date by date (yhdistaTietue: base as the store last read or wrote the file, the
// store's now, the file's now), before the store is written; the writing thread looks at the
// stamp again before it makes the bytes and once more right before the new file takes the old
// one's place, once its bytes are on the disk, and leaves a file changed until then as it is, for
// the store to merge and write again (platform::textfile::replaceTries times in a row, and then
// it is told as a write that failed). The file watch of the program (otaTiedostonMuutokset) takes a change in
// as soon as it is made, so that the windows show it. A file gone meanwhile tells nothing of
// other writers: the store is written as it is. A file that cannot be read then is not written.
//
// Bytes that are not UTF-8 are never replaced: a set-aside line keeps its bytes, and so does a
// record that stands alone for its date and needs no merging; it reads with U+FFFD in their
// place and is written back byte for byte until it is changed. Any other line with such bytes is
// set aside.
class Tapahtumavarasto : public QObject
{
    Q_OBJECT

public:
    explicit Tapahtumavarasto(QObject *parent = nullptr);
    ~Tapahtumavarasto() override;

    // "Orvelia7PrefPäivittäiset", and the older "OrveliaPrefPäivittäiset" read when it is missing.
    [[nodiscard]] static QString tiedostonNimi();
    [[nodiscard]] static QString vanhanTiedostonNimi();
    // The file that start-up reads: the current one, or the older one when only it exists and is
    // a regular file (a link to one counts).
    [[nodiscard]] static QString luettavaTiedosto();

    // The store text in normal form: records ascending by date key, joined by LF.
    [[nodiscard]] const QString &teksti() const;
    [[nodiscard]] bool onTyhja() const;
    [[nodiscard]] qsizetype tietueidenMaara() const;
    // Lines of the file that are not day records, as read or added, in order, repeats included
    // (bytes that are not UTF-8 read as U+FFFD).
    [[nodiscard]] QStringList sivuunJatetyt() const;

    // Fills the store from its file (or the older file when it is missing), at start-up.
    // No file gives the empty store. A file that exists but cannot be read leaves the store empty
    // and returns false; the store then refuses to write, so the unread file is never replaced.
    bool luePaivittaisetTiedot();
    // The same for the records of the date keys from `alku` to `loppu` alone, found by a few
    // small reads of a file in the form the program writes it (records ascending by date, one a
    // line, in normal form), whatever its size; of a file in any other form (another writer's
    // order, line ends or lines set aside) by one pass over its lines, which sorts and merges
    // only theirs. A file of fewer than `kokonaanAlle` bytes is read whole now. Meanwhile the
    // store is what the whole file would give: the other records wait for lueLoputTaustalla().
    bool lueAluksi(quint32 alku, quint32 loppu, qint64 kokonaanAlle = 256 * 1024);
    // Begins that read on a thread of its own before any store is made, so that at start-up it
    // goes on beside the making of the application; the next lueAluksi of the same dates takes
    // what it read when the file is still the one it read, and reads the file itself otherwise.
    static void aloitaLukuAluksi(quint32 alku, quint32 loppu, qint64 kokonaanAlle = 256 * 1024);
    // Waits for a read begun so that no store took, and drops it: before the program ends.
    static void unohdaLukuAluksi();
    // Reads the rest of the file on a thread of its own, after lueAluksi; in a later turn of the
    // event loop its records take the place of the first ones, and muuttui() names the dates
    // whose records then differ (none, unless the file changed meanwhile). Nothing when the store
    // is whole.
    void lueLoputTaustalla();
    // The same at once: waits for the thread, or reads the file itself.
    void lueLoput();
    // Whether the store holds all of its file: not between lueAluksi and the rest's arrival.
    [[nodiscard]] bool onKokonainen() const;
    // What reading the file gives; made on any thread.
    struct Luku;

    // The day record of a date key (20240305) or a date, in place; empty when the date has none.
    // Valid until the next change.
    [[nodiscard]] QStringView tietue(quint32 avain) const;
    [[nodiscard]] QStringView tietue(const platform::Date &paiva) const;
    // The text those views are into, shared, as it stands now. While a copy of it is kept, a
    // change of the store leaves it as it is and gives the store a text of its own: a view at the
    // same place of the same text is the same record, which a reader then need not compare.
    [[nodiscard]] QString tietueidenTeksti() const;
    [[nodiscard]] QString paivanTietue(const platform::Date &paiva) const;
    [[nodiscard]] PaivaTietue purettuTietue(const platform::Date &paiva) const;
    // The records with keys from `alku` to `loppu` (both included), ascending.
    [[nodiscard]] QList<QStringView> tietueetValilta(quint32 alku, quint32 loppu) const;
    // The line number (from 1) of the record of a D.M.YYYY date text (D.M.YY adds 2000); 0 when
    // the date has none or the text is no date. Valid only until the next change.
    [[nodiscard]] qint64 mikaTapahtumavarastonKohta(QStringView paivaTeksti) const;
    // Line n, counted from 1; empty when there is none.
    [[nodiscard]] QString rivi(qint64 n) const;
    // A date's record as plain text (erikoismerkitNormaaleiksi); empty when it has none.
    [[nodiscard]] QString palautaTapahtumaTekstina(QStringView paivaTeksti) const;

    // Changes. Each returns false when the store refuses to write its file (see
    // luePaivittaisetTiedot, yhdistaTiedostoon), and tells it through tallennusEpaonnistui but
    // under kutsujaKertoo(); the store keeps the change all the same. A write that fails later
    // is reported through tallennusEpaonnistui.
    //
    // Adds day records (lines joined by LF), merging each into the record of its date.
    bool sijoitaTapahtumatekstiVarastoon(const QString &tietueet);
    bool sijoitaTapahtumatekstiVarastoon(const PaivaTietue &tietue);
    // Puts the record in place of its date's record; an empty record removes the date.
    bool paivitaTapahtumaRivi(const PaivaTietue &tietue);
    // The same for a record edited under another date: the record of `vanhaAvain` goes, the new
    // one is merged into any record of its own date.
    bool paivitaTapahtumaRivi(QStringView vanhaAvain, const PaivaTietue &tietue);
    // Puts each record in place of its date's record, as paivitaTapahtumaRivi does, all in one
    // change: one write, one muuttui(). An empty record with its key removes the date. No
    // records change nothing and write nothing.
    bool korvaaTietueet(const QList<PaivaTietue> &tietueet);
    // Removes a date's whole record. Nothing to remove still rewrites the file.
    bool poistaTapahtumamerkinta(QStringView avain);
    // Removes every record dated before the key (20240305); lines set aside stay. Nothing to
    // remove still rewrites the file.
    bool poistaVanhemmat(quint32 avain);
    // Makes the day records of a text (lines joined by LF) the whole store, sorted and merged;
    // what it held before goes, lines set aside included. One change: one write, one muuttui().
    bool korvaaKaikki(const QString &tietueet);
    // Has the store file written.
    bool talletaPaivittaisTapahtumat();
    // While it lives, a change refused during the call is left to the caller to tell.
    [[nodiscard]] KutsujaKertoo kutsujaKertoo()
    {
        return KutsujaKertoo(m_kutsujaKertoo);
    }
    // Takes in what another program changed in the file since the store last read or wrote it,
    // merged with the store's own changes as a write merges them; muuttui() names the dates that
    // then differ. Nothing when the file is as the store left it (its own writes included) or
    // gone. The merge is written when it differs from the file. False when the file changed but
    // cannot be read: the store then keeps what it holds and does not write over it.
    bool otaTiedostonMuutokset();
    // Waits until the writes asked so far have ended and reports at once the failures among them
    // not reported yet; false when there were such.
    bool odotaTallennus();
    // At quit: waits for the writes asked so far and, when the last of them failed, writes the
    // store once more, for the disk may have room again. True when the file then holds the store;
    // a failure is left to the caller to tell, and none not yet told is told by the store.
    bool tallennaLopuksi();

    // The date keys whose records the last change made, replaced or removed, ascending; none
    // when it may have touched any date (the whole store replaced, older records removed, the
    // store turned empty or no longer empty: the empty store's days show the recurring days).
    [[nodiscard]] const std::optional<std::vector<quint32>> &muuttuneetAvaimet() const;
    // How many times the records have changed (read from the file included), so that a reader
    // knows whether muuttuneetAvaimet() names all that changed since it last looked.
    [[nodiscard]] quint64 muutoksia() const;

    // What the display texts take from other parts of the program.
    PaivanLahteet lahteet;

Q_SIGNALS:
    // The store changed (its file is being written).
    void muuttui();
    // The store file could not be written; the change is kept in memory only. Once for each
    // failure, on the store's thread.
    void tallennusEpaonnistui(const QString &polku);
    // The rest of the file after lueAluksi is in, from the event loop; `luettu` false when the
    // file could not be read then: the store is empty and refuses to write, as after a failed
    // luePaivittaisetTiedot().
    void luettuKokonaan(bool luettu);

private:
    struct Rivi {
        quint32 avain;
        qsizetype alku;
        qsizetype pituus;
    };

    // The part of the store that start-up read first, until the rest is in.
    struct Osittain;
    // The read that aloitaLukuAluksi began, until a store takes it.
    struct Ennakko;
    [[nodiscard]] static std::unique_ptr<Ennakko> &ennakko();

    [[nodiscard]] static Luku lueTiedosto();
    // The records from `alku` to `loppu` of a file, or none (see lueAluksi): in the program's form
    // found by bisecting it, in any other by one pass over its lines that sorts and merges only
    // the lines of those dates.
    [[nodiscard]] static std::optional<Luku> lueValilta(quint32 alku, quint32 loppu, qint64 kokonaanAlle);
    [[nodiscard]] static std::optional<Luku> lueValiltaPuolittaen(platform::textfile::FileReader &tiedosto, quint32 alku, quint32 loppu);
    [[nodiscard]] static std::optional<Luku> lueValiltaKaikista(platform::textfile::FileReader &tiedosto, quint32 alku, quint32 loppu, bool vanha);
    // The file as any text: sorted, merged and with its stray lines set aside. `vanha`: the older
    // file, whose lines may also end in CR or LF CR.
    static void lueKokoTeksti(Luku &luku, QByteArray content, bool vanha);
    void otaLuku(Luku &&luku);
    // What the writes and reads of the file left, for the merge with another program's changes.
    struct Tiedostossa;
    // The merge of the file's changes before a write or from the watch. `kerro`: muuttui() is
    // emitted here; else the change that writes tells it. Whether the store then holds what the
    // file lacks; none when the file changed and cannot be read.
    std::optional<bool> yhdistaTiedostoon(bool kerro);
    // The three-way merge: each date as the side that changed it has it, or merged when both did.
    [[nodiscard]] static Luku yhdistetty(const Luku &pohja, const Luku &oma, const Luku &nyt);
    // The base as the writes done so far left it.
    void paivitaPohja();
    // After waiting for the writes: a write that found the file changed is merged and asked again,
    // up to platform::textfile::replaceTries times in a row, and then told as failed. Whether it
    // was asked again.
    bool kirjoitaOhitetut();
    // Waits for the writes, and for those that found the file changed and were asked again.
    void odotaOhitetut();
    // Has the file written, as talletaPaivittaisTapahtumat does, as one more try of the same change.
    // `kerro`: a refusal found now is told; else the caller tells it (kutsujaKertoo).
    bool kirjoitaTiedosto(bool kerro);
    // Puts the whole file's records in place of the first ones. `kerroHeti`: from the event loop,
    // which hears of it at once; else in its next turn, and views of the first text stay valid
    // until then. True when what the first records showed may have changed.
    bool otaLoput(bool kerroHeti);
    // Before a record outside the first dates, or the whole store, is looked at.
    void varmistaKokonainen() const;
    // Before a change: the whole store is in.
    void ennenMuutosta();
    // A change told now tells of the whole store that came in before it.
    void kerrotaanMuutoksessa();
    // The day records of a raw UTF-8 text (entries on lines of their own joined first); the other
    // non-blank lines go to `sivuun`, and the bytes of records that are not UTF-8 to `tavut`.
    // Linear in the text.
    [[nodiscard]] static QStringList tietueRivit(const QByteArray &raaka, QList<QByteArray> &sivuun, QHash<quint32, QByteArray> &tavut);
    // Sorts and merges a whole text and makes it the store.
    void asetaYhdistettyna(const QByteArray &raaka);
    // Merges new lines into the records of their dates, and drops the records of `poistettavat`
    // first; the other records stay as they are, as the merge would leave them. Writes the file.
    bool muutos(const QStringList &uudetRivit, const std::vector<quint32> &poistettavat = {});
    // Indexes the whole text anew; a change that may have touched any date.
    void rakennaHakemisto();
    // The index of a whole text, one entry a line.
    static void hakemisto(const QString &teksti, std::vector<Rivi> &rivit, std::vector<quint32> &avaimet);
    // Emits tallennusEpaonnistui for the failed writes not reported yet; false when there were none.
    bool ilmoitaEpaonnistuneet();
    // A write of the path failed: told once, from the event loop. From any thread.
    void kirjaaEpaonnistunut(const QString &polku);
    [[nodiscard]] std::vector<Rivi>::const_iterator loyda(quint32 avain) const;

    QString m_teksti;
    std::vector<Rivi> m_rivit;
    // The keys of m_rivit alone, so that a look-up searches a compact array.
    std::vector<quint32> m_avaimet;
    // Set-aside lines, as their bytes stand in the file.
    QList<QByteArray> m_sivuun;
    // The file bytes of records that are not UTF-8, by date key, while the record is unchanged.
    QHash<quint32, QByteArray> m_tavut;
    bool m_lukuEpaonnistui = false;
    std::optional<std::vector<quint32>> m_muuttuneet;
    quint64 m_muutoksia = 0;
    std::unique_ptr<Osittain> m_osittain;
    // The text the first records were read into, kept while views of it may still be held.
    QString m_ensimmaiset;
    // The whole store came in while it was being looked at, and has not been told yet: every
    // change until then may have touched any date.
    bool m_kokonainenKertomatta = false;
    // And the records of the first dates differed in it.
    bool m_erojaKertomatta = false;
    // The paths whose writes failed on the writing thread, until they are reported.
    std::mutex m_epaonnistuneetLukko;
    QStringList m_epaonnistuneet;
    // The number of the latest write asked for; only its failure is told, so that writes that
    // one took the place of are not told again.
    std::atomic<quint64> m_viimeisinKirjoitus = 0;
    // The latest write failed or was left for a merge: the file does not hold the store.
    std::atomic<bool> m_kirjoittamatta = false;
    // The writes of one change that found the file changed, one after another (the store's thread).
    int m_ohitettujaPerakkain = 0;
    // The callers that tell a refused change themselves, now (kutsujaKertoo).
    int m_kutsujaKertoo = 0;
    std::unique_ptr<Tiedostossa> m_tiedostossa;
};

} // namespace store
