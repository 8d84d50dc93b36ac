#pragma once

#include "notes/muistiohaku.h"
#include "notes/tietokantatiedosto.h"
#include "state/tarvolakyselyt.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace platform
{
class Date;
}

// The record fields (subject, category, priority) as read, each as its digest
// (tarvolaKyselyt::tiiviste of the stored value): the mark by which a write of a field finds it
// still holding what was read, so that it writes over no value stored since.
struct LuetutKentat {
    QByteArray otsikko;
    QByteArray kategoria;
    QByteArray prioriteetti;

    friend bool operator==(const LuetutKentat &, const LuetutKentat &) = default;
};

// One memo record as stored, its texts already turned back (apostrophes in place). The styled
// text keeps its stored form (see muistiomuodot.h).
struct MuistioTietue {
    qint64 id = 0;
    QString otsikko;
    QString kategoria;
    QString prioriteetti;
    QString tekstisisalto;
    QString pelkkateksti; // as stored: CR line breaks, apostrophes as code 11
    QString lisatietoja;
    QString kirjauspv;
    QString muutospv;
    // The entry time as SQLite holds it: with the ID, the mark by which a write finds this record
    // and no later one given a deleted record's ID.
    QVariant kirjattu;
    // The texts as read, by which a write of the text finds them still stored.
    LuettuTeksti luettuTeksti;
    // The calendar note as read (its digest), by which a write of the note finds it still stored.
    QByteArray luettuMerkinta;
    // The fields as read, by which a write of a field finds it still stored.
    LuetutKentat luetutKentat;
};

// A row of the memo list: the ID as the stored order names it, and the shown cells.
struct MuistioListarivi {
    QString id;
    QString otsikko;
    QString paiva;
    QString kategoria;
    QString prioriteetti;
    // The record's mark, as MuistioTietue::kirjattu.
    QVariant kirjattu;

    friend bool operator==(const MuistioListarivi &, const MuistioListarivi &) = default;
};

// The list as a window shows it: the stored order reconciled with the table, and its rows.
struct MuistioLista {
    QStringList jarjestys;
    QList<MuistioListarivi> rivit;
};

// What a save writes to an existing record; a field left empty keeps its stored value.
struct MuistioMuutokset {
    std::optional<QString> otsikko;
    std::optional<QString> kategoria;
    std::optional<QString> prioriteetti;
    // The stored RTF form and plain text, always together.
    std::optional<std::pair<QString, QString>> teksti;
};

// The memo window's own settings in the preferences row.
struct MuistioPreferenssit {
    qint64 leveys = 0;
    qint64 korkeus = 0;
    qint64 splitteri1 = 0;
    qint64 splitteri2 = 0;
    bool listana = false;
    QString katetermit;
    QString priotermit;
};

// The default user as creation writes it. The password is only ever held in its stored form (see
// salasanaTallennettavaksi); an empty one stands for the password "pilvo".
struct MuistionOletuskayttaja {
    QString nimi = QStringLiteral("pilvo");
    QString tallennettuSalasana;
};

// A memo database file, "Muistiotiedosto.ovld": tables kayttajat, preferenssit, memo and
// versionumero. Every call opens its own connection; values are bound, never spliced. Failures
// are told by tarvolaKyselyt (a beep and "Tiedostoa ei voitu avata." for a file that cannot be
// opened, the database's own message for a statement it refuses) and the call returns false or
// none, so that the caller keeps what it had.
class Muistiotietokanta : public Tietokantatiedosto
{
public:
    using Tietokantatiedosto::Tietokantatiedosto;

    [[nodiscard]] static QString tiedostonNimi();
    // The file in the support folder.
    [[nodiscard]] static QString oletusTiedosto();

    using Luonti = tarvolaKyselyt::Luonti;
    // Makes the file with its four tables and three rows, all or nothing: it is built beside the
    // target and moved into place only when complete, so a failure leaves no file and a file that
    // appeared meanwhile keeps its rows.
    [[nodiscard]] static Luonti luo(const QString &tiedosto, const MuistionOletuskayttaja &kayttaja = {});
    // A salted SHA-256 of the password: "sha256$<salt>$<hash>", both hexadecimal, the salt 16 bytes
    // of the system's cryptographic source; none when that source failed.
    [[nodiscard]] static std::optional<QString> salasanaTallennettavaksi(const QString &salasana);
    [[nodiscard]] static bool salasanaOikein(const QString &tallennettu, const QString &salasana);

    // The ID the database gave the new record, or none when the insert failed.
    [[nodiscard]] std::optional<qint64> lisaa(const MuistioTietue &tietue, const platform::Date &aika) const;
    // The marks of the record's fields as lisaa writes them.
    [[nodiscard]] static LuetutKentat kirjoitetutKentat(const MuistioTietue &tietue);
    // A record read earlier is written and deleted by its ID and mark (MuistioTietue::kirjattu):
    // once it is gone, its ID may be another record's.
    // Writes the changed fields and the change time; nothing to write is done. Each changed field
    // is written only while the record holds it as read (`kentat`), and the text only while it
    // holds the text read (`luettu`): one stored since (by another window or program) in any of
    // them is Muuttunut, and nothing is written. Done, the marks are those of what was written.
    Kirjoitus paivita(
        qint64 id, const QVariant &kirjattu, LuettuTeksti &luettu, LuetutKentat &kentat, const MuistioMuutokset &muutokset, const platform::Date &aika) const;
    // False when the record could not be deleted; deleting a record that is not there succeeds,
    // and leaves any other record of its ID.
    bool poista(qint64 id, const QVariant &kirjattu) const;
    // Checks the file as a window opens it (tarvolaKyselyt::tarkistaTietokanta): false for a file
    // that is empty, damaged, another program's or not readable now, which has been told once;
    // such a file is not written.
    [[nodiscard]] bool avattavissa() const;
    // Whether the file is a memo database (its memo table has the memo columns); read-only.
    [[nodiscard]] static bool onMuistiotietokanta(const QString &tiedosto);
    // Inserts a copy of record `id` of the memo file `lahde`: its subject, category, priority
    // and texts, its entry date (the moment `aika` when it has none) and `aika` as the change
    // date; never its calendar note. A file that is not a memo database is not read. The new
    // record's ID, or none.
    std::optional<qint64> kopioi(const QString &lahde, qint64 id, const platform::Date &aika) const;
    // The record of the ID; with a mark, only the record read with it.
    [[nodiscard]] std::optional<MuistioTietue> tietue(qint64 id, const std::optional<QVariant> &kirjattu = std::nullopt) const;
    // The same record's fields, dates and their marks alone: its texts and note are left empty.
    [[nodiscard]] std::optional<MuistioTietue> kentat(qint64 id, const QVariant &kirjattu) const;
    // Writes the calendar note only while the record holds the note read (`luettu`,
    // MuistioTietue::luettuMerkinta): one stored since is Muuttunut. Done, `luettu` is the note
    // as written.
    Kirjoitus asetaLisatietoja(qint64 id, const QVariant &kirjattu, QByteArray &luettu, const QString &lisatietoja) const;
    // The records' lisatietoja columns as stored, in ID order.
    [[nodiscard]] std::optional<QStringList> lisatietojat() const;

    [[nodiscard]] std::optional<QStringList> jarjestys() const;
    bool tallennaJarjestys(const QStringList &idt) const;
    [[nodiscard]] std::optional<QStringList> taulunIdt() const;
    // The stored order reconciled with the table's records: a memo stored without its place in
    // the order (a write of the order that failed, or never came after a kill) is appended, and
    // the ID of a memo no longer there leaves. Stored when it differs (a failure is told); none
    // when the file could not be read.
    std::optional<QStringList> sovitaJarjestys() const;
    // The rows of the given IDs in order, read in one query; an ID without a record shows an
    // empty row.
    [[nodiscard]] QList<MuistioListarivi> listarivit(const QStringList &idt) const;
    // The stored order reconciled as sovitaJarjestys does and the rows in it as listarivit gives
    // them, the table read once; none when the file could not be read.
    std::optional<MuistioLista> lista() const;

    // The records whose plain text holds the text by LIKE (every letter in either case, % and _ as
    // wildcards), in ID order; none when the file cannot be read.
    [[nodiscard]] std::optional<QList<HakuTietoLuokka>> haeKaikista(const QString &haettava) const;

    [[nodiscard]] std::optional<MuistioPreferenssit> preferenssit() const;
    enum class Preferenssi { Leveys, Korkeus, Splitteri1, Splitteri2, Listana, Katetermit, Priotermit };
    bool tallennaPreferenssi(Preferenssi sarake, const QVariant &arvo) const;
};
