/*
 * Reads and writes the memo records, their list order and the window settings of one SQLite file.
 * Reading a record also gives its entry mark and digests of its columns; a later write names these
 * in its WHERE clause and so changes only what the caller has seen, then hands back the digests of
 * what it wrote. Texts pass the apostrophe conversion on their way in and mostly its reverse on
 * their way out, the plain text and the raw calendar notes being left as stored. The list order
 * lives in the settings row with ID 1 and is fitted to the memo table when read through lista or
 * sovitaJarjestys.
 */
#include "muistiotietokanta.h"

#include "notes/muistiomuodot.h"
#include "notes/muistiosaannot.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "platform/securerandom.h"
#include "state/asciiheittomerkinmuunnos.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <array>
#include <span>


using namespace Qt::StringLiterals;
using namespace ASCIIheittomerkinMuunnos;

namespace
{
// The ID columns are SQLite's own row numbers, filled in when an insert leaves them out.
// tekstisisalto is declared blob, so SQLite keeps each value in the type it was stored with, text
// or bytes; tietue accepts both.
constexpr std::array<const char *, 4> luontilauseet = {
    "create table kayttajat(ID integer NOT NULL PRIMARY KEY,kayttajatunnus varchar,etunimi varchar,sukunimi varchar,salasana varchar,kayttooikeustaso "
    "integer)",
    "create table preferenssit(ID integer NOT NULL PRIMARY KEY,jarjestyssarja varchar,ikkunanvasen integer,ikkunantop integer,ikkunanleveys "
    "integer,ikkunankorkeus integer,katetermit varchar,priotermit varchar,aktiivitietue integer,aktiivikursorinpaikka integer,palstaleveydet "
    "varchar,splitterinpaikka1 integer,splitterinpaikka2 integer,avaaListana varchar,kirjauspv date,kirjaaja varchar,muutospv date,muuttaja varchar)",
    "create table memo(ID integer NOT NULL PRIMARY KEY,otsikko varchar,kategoria varchar,prioriteetti varchar,tekstisisalto blob,pelkkateksti "
    "varchar,lisatietoja varchar,kirjauspv date,kirjaaja varchar,muutospv date,muuttaja varchar)",
    "create table versionumero(ID integer NOT NULL PRIMARY KEY,majorversion integer,minorversion integer,bugversion integer)",
};

// The record of an ID and entry time, whatever it holds: what tells a record changed since it was
// read from one that is gone.
QString olemassa()
{
    // IS, unlike =, also matches a NULL entry time with a NULL mark.
    return u"Select 1 FROM memo WHERE ID=? AND kirjauspv IS ?"_s;
}

// A one-line field as stored: a stray code 11 would read back as an apostrophe.
QString kenttaTallennettavaksi(const QString &teksti)
{
    return muunnaASCIIheittomerkki(muistiomuodot::pystysarkaimetValilyonneiksi(teksti));
}

// A short row or a NULL column reads as the empty text.
QString teksti(const QVariantList &rivi, int sarake)
{
    return sarake < rivi.size() ? rivi.at(sarake).toString() : QString();
}

// Hashes the raw salt bytes followed by the password in UTF-8. Both the storing and the checking
// side come through here, so a change to it makes the passwords already stored fail.
QString suolattu(const QByteArray &suola, const QString &salasana)
{
    return QString::fromLatin1(QCryptographicHash::hash(QByteArray(suola + salasana.toUtf8()), QCryptographicHash::Sha256).toHex());
}

// The settings columns, spliced from this fixed list only.
QString sarakkeenNimi(Muistiotietokanta::Preferenssi sarake)
{
    // There is no default case, which lets a compiler warn when a new setting has no column here.
    // A column name cannot be a bound parameter, hence the splicing.
    switch (sarake) {
    case Muistiotietokanta::Preferenssi::Leveys:
        return u"ikkunanleveys"_s;
    case Muistiotietokanta::Preferenssi::Korkeus:
        return u"ikkunankorkeus"_s;
    case Muistiotietokanta::Preferenssi::Splitteri1:
        return u"splitterinpaikka1"_s;
    case Muistiotietokanta::Preferenssi::Splitteri2:
        return u"splitterinpaikka2"_s;
    case Muistiotietokanta::Preferenssi::Listana:
        return u"avaaListana"_s;
    case Muistiotietokanta::Preferenssi::Katetermit:
        return u"katetermit"_s;
    case Muistiotietokanta::Preferenssi::Priotermit:
        return u"priotermit"_s;
    }
    return {};
}

} // namespace

QString Muistiotietokanta::tiedostonNimi()
{
    return u"Muistiotiedosto.ovld"_s;
}

QString Muistiotietokanta::oletusTiedosto()
{
    return platform::folders::supportFile(tiedostonNimi());
}

Muistiotietokanta::Luonti Muistiotietokanta::luo(const QString &tiedosto, const MuistionOletuskayttaja &kayttaja)
{
    // A password given in tallennettuSalasana is already in its stored form and is written as it
    // is; hashing it again would make it unusable.
    const std::optional<QString> salasana =
        kayttaja.tallennettuSalasana.isEmpty() ? salasanaTallennettavaksi(u"pilvo"_s) : std::optional(kayttaja.tallennettuSalasana);
    // No salt from the system's source: no file rather than a password stored with a guessable one.
    if (!salasana) {
        return Luonti::EiLuotu;
    }
    // SQLiteCpp throws when a statement fails, so the first failure leaves this function and the
    // later statements do not run.
    return tarvolaKyselyt::luoKokonaan(tiedosto, [&](SQLite::Database &tietokanta) {
        for (const char *lause : luontilauseet) {
            tietokanta.exec(lause);
        }
        SQLite::Statement kayttajarivi(tietokanta, "insert into kayttajat(ID,kayttajatunnus,salasana,kayttooikeustaso) values (0,?,?,0)");
        kayttajarivi.bind(1, kayttaja.nimi.toStdString());
        kayttajarivi.bind(2, salasana->toStdString());
        kayttajarivi.exec();
        // The first row of an empty table gets ID 1, the row that the settings and list order
        // queries ask for.
        tietokanta.exec("insert into preferenssit(ikkunanleveys,ikkunankorkeus) values (650,450)");
        tietokanta.exec("insert into versionumero(majorversion,minorversion,bugversion) values (1,0,0)");
    });
}

std::optional<QString> Muistiotietokanta::salasanaTallennettavaksi(const QString &salasana)
{
    // Left uninitialised because the fill writes all 16 bytes; when it fails, the array is dropped
    // unread.
    QByteArray suola(16, Qt::Uninitialized);
    if (!platform::securerandom::fill(std::as_writable_bytes(std::span(suola.data(), std::size_t(suola.size()))))) {
        return std::nullopt;
    }
    // The salt travels with the hash so that salasanaOikein can repeat the calculation. The text
    // is 104 characters: 7 for the prefix, 32 hex digits of salt, a separator and 64 hex digits of
    // hash.
    return u"sha256$"_s + QString::fromLatin1(suola.toHex()) + u'$' + suolattu(suola, salasana);
}

// Accepts only the three-part form that salasanaTallennettavaksi writes; any other stored text
// matches no password.
bool Muistiotietokanta::salasanaOikein(const QString &tallennettu, const QString &salasana)
{
    const QStringList osat = tallennettu.split(u'$');
    if (osat.size() != 3 || osat.at(0) != u"sha256"_s) {
        return false;
    }
    // The salt goes back from hex to bytes first, since the bytes and not their hex digits were
    // hashed.
    return suolattu(QByteArray::fromHex(osat.at(1).toLatin1()), salasana) == osat.at(2);
}

bool Muistiotietokanta::avattavissa() const
{
    // Of the settings table only the ID and the list order are named here, not the window sizes or
    // terms.
    static const QList<tarvolaKyselyt::Taulu> taulut = {
        {u"memo"_s,
            {u"ID"_s, u"otsikko"_s, u"kategoria"_s, u"prioriteetti"_s, u"tekstisisalto"_s, u"pelkkateksti"_s, u"lisatietoja"_s, u"kirjauspv"_s, u"muutospv"_s}},
        {u"preferenssit"_s, {u"ID"_s, u"jarjestyssarja"_s}},
    };
    return !asetettuTiedosto().isEmpty() && tarvolaKyselyt::tarkistaTietokanta(asetettuTiedosto(), taulut) == tarvolaKyselyt::Avaus::Oma;
}

// A narrower test than avattavissa, used on the source of a copy: a regular file whose memo table
// has these three columns.
bool Muistiotietokanta::onMuistiotietokanta(const QString &tiedosto)
{
    if (!QFileInfo(tiedosto).isFile()) {
        return false;
    }
    const std::optional<QStringList> sarakkeet = tarvolaKyselyt::taulunSarakkeet(tiedosto, u"memo");
    return sarakkeet && sarakkeet->contains(u"otsikko"_s) && sarakkeet->contains(u"tekstisisalto"_s) && sarakkeet->contains(u"pelkkateksti"_s);
}

// Copies one record from another file under a new ID, which is returned. The calendar note is not
// among the columns read, so the copy has none.
std::optional<qint64> Muistiotietokanta::kopioi(const QString &lahde, qint64 id, const platform::Date &aika) const
{
    if (tiedosto().isEmpty() || !onMuistiotietokanta(lahde)) {
        return std::nullopt;
    }
    // The columns are read as stored and not turned back, so they can be written again without
    // passing through their readable form.
    const auto joukko
        = Muistiotietokanta(lahde).kysy(u"Select otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,kirjauspv from memo WHERE ID=?"_s, {id});
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QVariantList &rivi = joukko->rivit.first();
    const std::optional<platform::Date> kirjattu = platform::Date::fromSql(teksti(rivi, 5));
    qint64 uusi = 0;
    const bool tehty = suorita(u"insert into memo(otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,kirjauspv,muutospv) values (?,?,?,?,?,?,?)"_s,
        {teksti(rivi, 0),
            teksti(rivi, 1),
            teksti(rivi, 2),
            teksti(rivi, 3),
            muunnaASCIIheittomerkki(teksti(rivi, 4)),
            (kirjattu ? *kirjattu : aika).sqlDateTime(),
            aika.sqlDateTime()},
        &uusi);
    if (!tehty) {
        return std::nullopt;
    }
    return uusi;
}

// Converts the three one-line fields itself but writes tekstisisalto and pelkkateksti as given, so
// the caller must pass those in stored form, as muistiomuodot makes them. The change time stays
// NULL, and the list then shows the entry date.
std::optional<qint64> Muistiotietokanta::lisaa(const MuistioTietue &tietue, const platform::Date &aika) const
{
    qint64 id = 0;
    const bool tehty = suorita(u"insert into memo(otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,kirjauspv) values (?,?,?,?,?,?)"_s,
        {kenttaTallennettavaksi(tietue.otsikko),
            kenttaTallennettavaksi(tietue.kategoria),
            kenttaTallennettavaksi(tietue.prioriteetti),
            tietue.tekstisisalto,
            tietue.pelkkateksti,
            aika.sqlDateTime()},
        &id);
    if (!tehty) {
        return std::nullopt;
    }
    return id;
}

// The digests are taken over the converted texts, because the SQL side computes its own from the
// column. Over the readable text, a title with an apostrophe would not match.
LuetutKentat Muistiotietokanta::kirjoitetutKentat(const MuistioTietue &tietue)
{
    return {.otsikko = tarvolaKyselyt::tiiviste(kenttaTallennettavaksi(tietue.otsikko)),
        .kategoria = tarvolaKyselyt::tiiviste(kenttaTallennettavaksi(tietue.kategoria)),
        .prioriteetti = tarvolaKyselyt::tiiviste(kenttaTallennettavaksi(tietue.prioriteetti))};
}

// Builds one UPDATE from the parts that are set. With a title alone it reads "UPDATE memo SET
// otsikko=?,muutospv=? WHERE ID=? AND kirjauspv IS ? AND tiiviste(otsikko)=?", with the title,
// time, ID, mark and digest as values. All parts go through together or none does.
Kirjoitus Muistiotietokanta::paivita(
    qint64 id, const QVariant &kirjattu, LuettuTeksti &luettu, LuetutKentat &kentat, const MuistioMuutokset &muutokset, const platform::Date &aika) const
{
    QStringList sijoitukset;
    QVariantList arvot;
    QString ehto = u" WHERE ID=? AND kirjauspv IS ?"_s;
    QVariantList ehdonArvot {id, kirjattu};
    // Holds references, not copies: `luettu` is the caller's own digest, which the loop after the
    // write brings up to date.
    struct Kentta {
        const std::optional<QString> &arvo;
        QStringView sarake;
        QByteArray &luettu;
    };
    const std::array<Kentta, 3> kentta = {{
        {muutokset.otsikko, u"otsikko", kentat.otsikko},
        {muutokset.kategoria, u"kategoria", kentat.kategoria},
        {muutokset.prioriteetti, u"prioriteetti", kentat.prioriteetti},
    }};
    for (const Kentta &k : kentta) {
        if (k.arvo) {
            sijoitukset << k.sarake + u"=?"_s;
            arvot << kenttaTallennettavaksi(*k.arvo);
            // Only fields being written are compared, so a category changed elsewhere does not
            // stop a new title from being saved.
            ehto += u" AND tiiviste("_s + k.sarake + u")=?"_s;
            ehdonArvot << k.luettu;
        }
    }
    if (muutokset.teksti) {
        sijoitukset << u"tekstisisalto=?"_s << u"pelkkateksti=?"_s;
        arvot << muutokset.teksti->first << muutokset.teksti->second;
        // The condition and its values must agree in number and order, and both must be appended
        // at the same point, as the placeholders are bound by position.
        ehto += u" AND "_s + LuettuTeksti::ehto();
        ehdonArvot << luettu.arvot();
    }
    // With nothing to change the file is not touched, and the change date stays as it was.
    if (sijoitukset.isEmpty()) {
        return Kirjoitus::Tehty;
    }
    sijoitukset << u"muutospv=?"_s;
    // The SET values come first and the WHERE values after them, in the order of their question
    // marks.
    arvot << aika.sqlDateTime() << ehdonArvot;
    const Kirjoitus kirjoitus = muutaLuettua(u"UPDATE memo SET "_s + sijoitukset.join(u',') + ehto, arvot, olemassa(), {id, kirjattu});
    // A refused write leaves the caller's digests alone, so a retry is still compared with what
    // was read.
    if (kirjoitus != Kirjoitus::Tehty) {
        return kirjoitus;
    }
    // From here the digests describe the values just written; without this the caller's next save
    // of the same field would be refused as changed by someone else.
    for (const Kentta &k : kentta) {
        if (k.arvo) {
            k.luettu = tarvolaKyselyt::tiiviste(kenttaTallennettavaksi(*k.arvo));
        }
    }
    if (muutokset.teksti) {
        luettu = LuettuTeksti::kirjoitettu(muutokset.teksti->first, muutokset.teksti->second);
    }
    return kirjoitus;
}

// The entry mark matters because SQLite can give the ID of a deleted last record to a new one. No
// digest is compared, so a record edited since it was read is deleted too.
bool Muistiotietokanta::poista(qint64 id, const QVariant &kirjattu) const
{
    return suorita(u"DELETE FROM memo WHERE ID=? AND kirjauspv IS ?"_s, {id, kirjattu});
}

// Without `kirjattu` the ID alone decides. A null QVariant inside the optional is different: it
// asks for the record whose entry time is NULL.
std::optional<MuistioTietue> Muistiotietokanta::tietue(qint64 id, const std::optional<QVariant> &kirjattu) const
{
    // The result is read by position. LuettuTeksti::sarakkeet() has to give exactly two columns, 8
    // and 9, or the four digests after them (10 to 13) shift.
    QString lause = u"Select otsikko,kategoria,prioriteetti,tekstisisalto,pelkkateksti,kirjauspv,muutospv,lisatietoja,"_s + LuettuTeksti::sarakkeet()
        + u",tiiviste(lisatietoja),tiiviste(otsikko),tiiviste(kategoria),tiiviste(prioriteetti) FROM memo WHERE ID=?"_s;
    QVariantList arvot {id};
    if (kirjattu) {
        lause += u" AND kirjauspv IS ?"_s;
        arvot << *kirjattu;
    }
    const auto joukko = kysy(lause, arvot);
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QVariantList &rivi = joukko->rivit.first();
    // Bytes are taken as Latin-1, which suits the Base64 that the column holds. The plain text
    // below is handed on in stored form, while the one-line fields and the note get their
    // apostrophes back.
    const QVariant &styled = rivi.value(3);
    return MuistioTietue {.id = id,
        .otsikko = palautaASCIIheittomerkki(teksti(rivi, 0)),
        .kategoria = palautaASCIIheittomerkki(teksti(rivi, 1)),
        .prioriteetti = palautaASCIIheittomerkki(teksti(rivi, 2)),
        .tekstisisalto = styled.typeId() == QMetaType::QByteArray ? QString::fromLatin1(styled.toByteArray()) : styled.toString(),
        .pelkkateksti = teksti(rivi, 4),
        .lisatietoja = palautaASCIIheittomerkki(teksti(rivi, 7)),
        .kirjauspv = teksti(rivi, 5),
        .muutospv = teksti(rivi, 6),
        .kirjattu = rivi.value(5),
        .luettuTeksti = {.tekstisisalto = rivi.value(8).toByteArray(), .pelkkateksti = rivi.value(9).toByteArray()},
        .luettuMerkinta = rivi.value(10).toByteArray(),
        .luetutKentat = {.otsikko = rivi.value(11).toByteArray(), .kategoria = rivi.value(12).toByteArray(), .prioriteetti = rivi.value(13).toByteArray()}};
}

// The lighter reading, without either text or the calendar note. Their members and digests stay at
// their defaults, so this result cannot serve as the reading behind a write of the text or the
// note.
std::optional<MuistioTietue> Muistiotietokanta::kentat(qint64 id, const QVariant &kirjattu) const
{
    const auto joukko = kysy(
        u"Select otsikko,kategoria,prioriteetti,kirjauspv,muutospv,tiiviste(otsikko),tiiviste(kategoria),tiiviste(prioriteetti) FROM memo WHERE ID=? AND kirjauspv IS ?"_s,
        {id, kirjattu});
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QVariantList &rivi = joukko->rivit.first();
    return MuistioTietue {.id = id,
        .otsikko = palautaASCIIheittomerkki(teksti(rivi, 0)),
        .kategoria = palautaASCIIheittomerkki(teksti(rivi, 1)),
        .prioriteetti = palautaASCIIheittomerkki(teksti(rivi, 2)),
        .kirjauspv = teksti(rivi, 3),
        .muutospv = teksti(rivi, 4),
        .kirjattu = rivi.value(3),
        .luetutKentat = {.otsikko = rivi.value(5).toByteArray(), .kategoria = rivi.value(6).toByteArray(), .prioriteetti = rivi.value(7).toByteArray()}};
}

// The note is written only if the column still has the digest in `luettu`. On success `luettu`
// becomes the digest of the converted text, ready for the next write; otherwise it is unchanged.
Kirjoitus Muistiotietokanta::asetaLisatietoja(qint64 id, const QVariant &kirjattu, QByteArray &luettu, const QString &lisatietoja) const
{
    const QString tallennettava = muunnaASCIIheittomerkki(lisatietoja);
    const Kirjoitus kirjoitus = muutaLuettua(
        u"UPDATE memo SET lisatietoja=? WHERE ID=? AND kirjauspv IS ? AND tiiviste(lisatietoja)=?"_s, {tallennettava, id, kirjattu, luettu}, olemassa(), {id, kirjattu});
    if (kirjoitus == Kirjoitus::Tehty) {
        luettu = tarvolaKyselyt::tiiviste(tallennettava);
    }
    return kirjoitus;
}

// Gives the notes as stored, for muistiosaannot to turn back and parse. A record without one gives
// an empty text, which is skipped there.
std::optional<QStringList> Muistiotietokanta::lisatietojat() const
{
    const auto joukko = kysy(u"Select lisatietoja from memo ORDER BY ID"_s);
    if (!joukko) {
        return std::nullopt;
    }
    QStringList tulos;
    for (const QVariantList &rivi : std::as_const(joukko->rivit)) {
        tulos << teksti(rivi, 0);
    }
    return tulos;
}

// None means that the file could not be read; a missing settings row or an empty order is an empty
// list, to which sovitettuJarjestys then adds every record.
std::optional<QStringList> Muistiotietokanta::jarjestys() const
{
    const auto joukko = kysy(u"select jarjestyssarja from preferenssit WHERE ID=1"_s);
    if (!joukko) {
        return std::nullopt;
    }
    if (joukko->rivit.isEmpty()) {
        return QStringList();
    }
    return muistiosaannot::jarjestysTekstista(teksti(joukko->rivit.first(), 0));
}

bool Muistiotietokanta::tallennaJarjestys(const QStringList &idt) const
{
    return suorita(u"UPDATE preferenssit SET jarjestyssarja=? WHERE ID=1"_s, {muistiosaannot::jarjestysTekstiksi(idt)});
}

// The IDs are texts because the stored order is one, and the two are compared as texts.
std::optional<QStringList> Muistiotietokanta::taulunIdt() const
{
    const auto joukko = kysy(u"Select ID from memo ORDER BY ID"_s);
    if (!joukko) {
        return std::nullopt;
    }
    QStringList idt;
    for (const QVariantList &rivi : std::as_const(joukko->rivit)) {
        idt << teksti(rivi, 0);
    }
    return idt;
}

// Gives the stored order fitted to the table, and writes it back only when fitting changed it.
std::optional<QStringList> Muistiotietokanta::sovitaJarjestys() const
{
    const std::optional<QStringList> tallennettu = jarjestys();
    // The table is not read when the order could not be; either failure ends in the test below.
    const std::optional<QStringList> taulussa = tallennettu ? taulunIdt() : std::nullopt;
    if (!taulussa) {
        return std::nullopt;
    }
    std::optional<QStringList> sovitettu = muistiosaannot::sovitettuJarjestys(*tallennettu, *taulussa);
    if (!sovitettu) {
        return tallennettu;
    }
    // The fitted order is returned whether or not this write succeeds; if it fails, the next call
    // works it out again.
    tallennaJarjestys(*sovitettu);
    return sovitettu;
}

namespace
{
// listarivi reads these columns by position, so the two change together.
constexpr QStringView listanSarakkeet = u"Select ID,otsikko,kirjauspv,muutospv,kategoria,prioriteetti from memo";

MuistioListarivi listarivi(const tarvolaKyselyt::Rivi &rivi)
{
    // The entry time is read once, as the record's mark and as the date shown without a change.
    QVariant kirjattu = rivi.arvo(2);
    // Worked out before `kirjattu` is moved into the result below.
    QString paiva = muistiosaannot::naytettavaPaiva(rivi.teksti(3), kirjattu.toString());
    return {.id = rivi.teksti(0),
        .otsikko = palautaASCIIheittomerkki(rivi.teksti(1)),
        .paiva = std::move(paiva),
        .kategoria = palautaASCIIheittomerkki(rivi.teksti(4)),
        .prioriteetti = palautaASCIIheittomerkki(rivi.teksti(5)),
        .kirjattu = std::move(kirjattu)};
}

// The rows of the IDs in order, from the rows read; an ID without one gets an empty row. Rows
// read in the order asked for, as a list mostly is, are taken as they are.
QList<MuistioListarivi> jarjestetyt(const QStringList &idt, QList<MuistioListarivi> luetut)
{
    // Equal means the same IDs in the same places and the same number of them, so no index is
    // needed.
    if (std::ranges::equal(idt, luetut, {}, {}, &MuistioListarivi::id)) {
        return luetut;
    }
    QHash<QString, qsizetype> paikat;
    paikat.reserve(luetut.size());
    for (qsizetype i = 0; i < luetut.size(); ++i) {
        paikat.insert(luetut.at(i).id, i);
    }
    QList<MuistioListarivi> rivit;
    rivit.reserve(idt.size());
    for (const QString &id : idt) {
        // -1 marks an ID with no row read. It still gets a row, which keeps the result as long as
        // `idt` and in step with it.
        const qsizetype paikka = paikat.value(id, -1);
        rivit << (paikka >= 0 ? luetut.at(paikka) : MuistioListarivi {.id = id});
    }
    return rivit;
}
} // namespace

// The result has one row for each ID asked, in that order, also when reading fails: the rows then
// hold nothing but their IDs. An empty list makes no query.
QList<MuistioListarivi> Muistiotietokanta::listarivit(const QStringList &idt) const
{
    QList<MuistioListarivi> luetut;
    // A few rows, as a save shows its own, are read by their IDs; a list by one pass over the
    // table. An ID is taken as the table writes it: "05" finds no row 5.
    const bool idEriksen = idt.size() <= 8;
    const QString lause = listanSarakkeet + (idEriksen ? u" WHERE ID=?"_s : QString());
    const auto lisaa = [&](const tarvolaKyselyt::Rivi &rivi) {
        luetut << listarivi(rivi);
    };
    bool luettu = true;
    if (idEriksen) {
        for (const QString &id : idt) {
            // After the first failure the remaining IDs are not queried.
            luettu = luettu && kay(lause, {id}, lisaa);
        }
    } else {
        luettu = kay(lause, {}, lisaa);
    }
    // A file that fails on the way shows none of its rows, as one that cannot be read.
    if (!luettu) {
        luetut.clear();
    }
    return jarjestetyt(idt, std::move(luetut));
}

// One pass over the table gives both the rows to show and the IDs to fit the order to, so the two
// cannot disagree. None when either the order or the table cannot be read.
std::optional<MuistioLista> Muistiotietokanta::lista() const
{
    const std::optional<QStringList> tallennettu = jarjestys();
    if (!tallennettu) {
        return std::nullopt;
    }
    QList<MuistioListarivi> luetut;
    // Read by ID, so that records missing from the stored order are appended in that order.
    if (!kay(listanSarakkeet + u" ORDER BY ID"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            luetut << listarivi(rivi);
        })) {
        return std::nullopt;
    }
    QStringList taulussa;
    taulussa.reserve(luetut.size());
    for (const MuistioListarivi &rivi : std::as_const(luetut)) {
        taulussa << rivi.id;
    }
    MuistioLista lista {.jarjestys = *tallennettu};
    if (std::optional<QStringList> sovitettu = muistiosaannot::sovitettuJarjestys(*tallennettu, taulussa)) {
        tallennaJarjestys(*sovitettu);
        lista.jarjestys = std::move(*sovitettu);
    }
    // Comes after the order is settled, since the rows are arranged by it.
    lista.rivit = jarjestetyt(lista.jarjestys, std::move(luetut));
    return lista;
}

// The search text gets the same apostrophe conversion as the column, or a word with an apostrophe
// would find nothing. SQLite's own LIKE ignores case for the letters A to Z only. A hit carries
// the plain text as stored and the search text as typed.
std::optional<QList<HakuTietoLuokka>> Muistiotietokanta::haeKaikista(const QString &haettava) const
{
    // Each hit made as its row is read: a common word's thousands of rows are not kept first.
    QList<HakuTietoLuokka> osumat;
    if (!kay(u"Select ID,pelkkateksti from memo WHERE pelkkateksti LIKE ? ORDER BY ID"_s,
            {QString(u'%' + muunnaASCIIheittomerkki(haettava) + u'%')},
            [&](const tarvolaKyselyt::Rivi &rivi) {
                osumat << HakuTietoLuokka {.ID = rivi.luku(0), .tekstivarasto = rivi.teksti(1), .hakutermi = haettava};
            })) {
        return std::nullopt;
    }
    return osumat;
}

std::optional<MuistioPreferenssit> Muistiotietokanta::preferenssit() const
{
    const auto joukko
        = kysy(u"Select ikkunanleveys,ikkunankorkeus,katetermit,priotermit,splitterinpaikka1,splitterinpaikka2,avaaListana from preferenssit WHERE ID=1"_s);
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QVariantList &rivi = joukko->rivit.first();
    // The members are not in the order of the query: the splitters are columns 4 and 5, the terms
    // 2 and 3. A NULL number reads as 0, and the list view is on only for the text "1".
    return MuistioPreferenssit {.leveys = rivi.value(0).toLongLong(),
        .korkeus = rivi.value(1).toLongLong(),
        .splitteri1 = rivi.value(4).toLongLong(),
        .splitteri2 = rivi.value(5).toLongLong(),
        .listana = teksti(rivi, 6) == u"1"_s,
        .katetermit = palautaASCIIheittomerkki(teksti(rivi, 2)),
        .priotermit = palautaASCIIheittomerkki(teksti(rivi, 3))};
}

// Stores one setting in the form preferenssit() reads: the list view as "1" or "0", terms with
// their apostrophes converted, sizes and splitter places as given.
bool Muistiotietokanta::tallennaPreferenssi(Preferenssi sarake, const QVariant &arvo) const
{
    QVariant tallennettava = arvo;
    if (sarake == Preferenssi::Listana) {
        tallennettava = arvo.toBool() ? u"1"_s : u"0"_s;
    } else if (sarake == Preferenssi::Katetermit || sarake == Preferenssi::Priotermit) {
        tallennettava = muunnaASCIIheittomerkki(arvo.toString());
    }
    return suorita(u"UPDATE preferenssit SET "_s + sarakkeenNimi(sarake) + u"=? WHERE ID=1"_s, {tallennettava});
}
