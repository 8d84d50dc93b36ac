#include "paivakirjatietokanta.h"

#include "notes/paivakirjasaannot.h"
#include "platform/date.h"
#include "platform/folders.h"
#include "state/asciiheittomerkinmuunnos.h"
#include "text/merkit.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QFileInfo>
#include <QSize>

#include <array>


using namespace Qt::StringLiterals;

namespace
{
constexpr std::array<const char *, 3> luontilauseet = {
    "create table preferenssit(ID integer NOT NULL PRIMARY KEY, jarjestyssarja varchar, ikkunanvasen integer, ikkunantop "
    "integer,ikkunanleveys integer,ikkunankorkeus integer,aktiivitietue integer,kirjauspv date)",
    "create table paivakirja(ID integer NOT NULL PRIMARY KEY, otsikko varchar, tekstisisalto blob, pelkkateksti varchar, pkpaiva date, sqlpaiva "
    "varchar, kirjauspv date)",
    "create table versionumero(ID integer NOT NULL PRIMARY KEY ,majorversion integer, minorversion integer, bugversion integer)",
};

QString teksti(const QVariantList &rivi, int sarake)
{
    return sarake < rivi.size() ? rivi.at(sarake).toString() : QString();
}

// The columns a day's row is read by, in the order paivakirjaTietue takes them; without the mark
// of what was read for a row that is only shown.
QString riviHaku(bool merkitty = true)
{
    return u"Select ID,tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva"_s + (merkitty ? u","_s + LuettuTeksti::sarakkeet() : QString()) + u" from paivakirja"_s;
}

// A day's row by its kept ID, read only while it is still that day's, and over the table, the
// lowest ID first.
const QString idlla = u" WHERE ID=? AND sqlpaiva=?"_s;
const QString paivalla = u" WHERE sqlpaiva=? ORDER BY ID LIMIT 1"_s;

PaivakirjaTietue paivakirjaTietue(const QVariantList &rivi)
{
    return {.id = rivi.value(0).toLongLong(),
        .tekstisisalto = teksti(rivi, 1),
        .pelkkateksti = teksti(rivi, 2),
        .pkpaiva = teksti(rivi, 3),
        .sqlpaiva = teksti(rivi, 4),
        .luettu = {.tekstisisalto = rivi.value(5).toByteArray(), .pelkkateksti = rivi.value(6).toByteArray()}};
}
} // namespace

QString Paivakirjatietokanta::tiedostonNimi()
{
    return u"Journalfile.ovpkdb"_s;
}

QString Paivakirjatietokanta::oletusTiedosto()
{
    return platform::folders::supportFile(tiedostonNimi());
}

Paivakirjatietokanta::Luonti Paivakirjatietokanta::luo(const QString &tiedosto)
{
    return tarvolaKyselyt::luoKokonaan(tiedosto, [](SQLite::Database &tietokanta) {
        for (const char *lause : luontilauseet) {
            tietokanta.exec(lause);
        }
        tietokanta.exec("insert into preferenssit(ikkunanleveys,ikkunankorkeus) values (650,450)");
        tietokanta.exec("insert into versionumero(majorversion,minorversion,bugversion) values (1,0,0)");
    });
}

bool Paivakirjatietokanta::ehja() const
{
    if (asetettuTiedosto().isEmpty() || m_ehja == asetettuTiedosto()) {
        return !asetettuTiedosto().isEmpty();
    }
    static const QList<tarvolaKyselyt::Taulu> taulut = {
        {u"paivakirja"_s, {u"ID"_s, u"tekstisisalto"_s, u"pelkkateksti"_s, u"pkpaiva"_s, u"sqlpaiva"_s}},
        {u"preferenssit"_s, {u"ID"_s}},
    };
    if (tarvolaKyselyt::tarkistaTietokanta(asetettuTiedosto(), taulut) != tarvolaKyselyt::Avaus::Oma) {
        return false;
    }
    m_ehja = asetettuTiedosto();
    return true;
}

bool Paivakirjatietokanta::pidaIdt() const
{
    // Read before the rows are: a change made meanwhile has the next look-up make the pass again.
    const std::optional<tarvolaKyselyt::Tiedostotila> tila = tarvolaKyselyt::tiedostonTila(asetettuTiedosto());
    if (tila && m_idtTiedosto == asetettuTiedosto() && m_idtTila == tila) {
        return true;
    }
    QList<std::pair<qint64, QString>> rivit;
    if (!kay(u"SELECT ID,sqlpaiva FROM paivakirja"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            rivit.append({rivi.luku(0), rivi.teksti(1)});
        })) {
        return false;
    }
    pidaIdt(rivit, tila);
    return true;
}

void Paivakirjatietokanta::pidaIdt(const QList<std::pair<qint64, QString>> &rivit, const std::optional<tarvolaKyselyt::Tiedostotila> &tila) const
{
    m_idt.clear();
    m_idt.reserve(rivit.size());
    for (const auto &[id, sqlpaiva] : rivit) {
        const auto kohta = m_idt.constFind(sqlpaiva);
        if (kohta == m_idt.cend() || id < *kohta) {
            m_idt.insert(sqlpaiva, id);
        }
    }
    m_idtTiedosto = asetettuTiedosto();
    m_idtTila = tila;
}

std::optional<tarvolaKyselyt::Tiedostotila> Paivakirjatietokanta::idtenTila() const
{
    std::optional<tarvolaKyselyt::Tiedostotila> tila = tarvolaKyselyt::tiedostonTila(asetettuTiedosto());
    if (!tila || m_idtTiedosto != asetettuTiedosto() || m_idtTila != tila) {
        return std::nullopt;
    }
    return tila;
}

bool Paivakirjatietokanta::omaMuutosPidetty(const std::optional<tarvolaKyselyt::Tiedostotila> &ennen, bool kirjoitettiin) const
{
    const std::optional<tarvolaKyselyt::Tiedostotila> jalkeen = tarvolaKyselyt::tiedostonTila(asetettuTiedosto());
    if (!ennen || !jalkeen || m_idtTila != ennen) {
        return false;
    }
    if (!kirjoitettiin) {
        return *jalkeen == *ennen;
    }
    // Each commit steps the counter by one, so a second step is another program's commit; beside a
    // journal or a write-ahead log the file does not show every commit, and another file counts its own.
    const auto yksinaan = [](const tarvolaKyselyt::Tiedostotila &tila) {
        return !tila.paivakirja.exists() && !tila.loki.exists();
    };
    if (jalkeen->muutokset != quint32(ennen->muutokset + 1) || jalkeen->tiedosto.device != ennen->tiedosto.device
        || jalkeen->tiedosto.inode != ennen->tiedosto.inode || !yksinaan(*ennen) || !yksinaan(*jalkeen)) {
        return false;
    }
    m_idtTila = jalkeen;
    return true;
}

std::optional<std::optional<qint64>> Paivakirjatietokanta::paivanId(const QString &sqlpaiva) const
{
    if (!pidaIdt()) {
        return std::nullopt;
    }
    const auto kohta = m_idt.constFind(sqlpaiva);
    return kohta != m_idt.cend() ? std::optional<qint64>(*kohta) : std::optional<qint64>();
}

std::optional<std::optional<PaivakirjaTietue>> Paivakirjatietokanta::paivanRivi(const QString &sqlpaiva) const
{
    const std::optional<std::optional<qint64>> id = paivanId(sqlpaiva);
    if (!id) {
        return std::nullopt;
    }
    if (!*id) {
        return std::optional<PaivakirjaTietue>();
    }
    auto joukko = kysy(riviHaku() + idlla, {**id, sqlpaiva});
    if (joukko && joukko->rivit.isEmpty()) {
        // Another program changed the row since the file's state was read, a moment ago.
        joukko = kysy(riviHaku() + paivalla, {sqlpaiva});
    }
    if (!joukko) {
        return std::nullopt;
    }
    if (joukko->rivit.isEmpty()) {
        return std::optional<PaivakirjaTietue>();
    }
    return paivakirjaTietue(joukko->rivit.first());
}

std::optional<Kirjoitus> Paivakirjatietokanta::ohitettu(qint64 id, const QString &sqlpaiva) const
{
    const std::optional<std::optional<qint64>> ensimmainen = paivanId(sqlpaiva);
    if (!ensimmainen) {
        return Kirjoitus::EiTehty;
    }
    if (!*ensimmainen || **ensimmainen >= id) {
        return std::nullopt;
    }
    const auto joukko = kysy(u"Select 1 from paivakirja"_s + idlla, {id, sqlpaiva});
    if (!joukko) {
        return Kirjoitus::EiTehty;
    }
    return joukko->rivit.isEmpty() ? Kirjoitus::Poissa : Kirjoitus::Muuttunut;
}

std::optional<PaivakirjaTietue> Paivakirjatietokanta::paivanTietue(const platform::Date &paiva, const platform::Date &luotu) const
{
    if (!ehja()) {
        return std::nullopt;
    }
    const QString sqlpaiva = paiva.sqlDate();
    const std::optional<std::optional<PaivakirjaTietue>> rivi = paivanRivi(sqlpaiva);
    if (!rivi) {
        return std::nullopt;
    }
    if (*rivi) {
        return **rivi;
    }
    const std::optional<tarvolaKyselyt::Tiedostotila> ennen = idtenTila();
    qint64 lisatty = 0;
    bool kirjoitettiin = false;
    if (!suorita(u"insert into paivakirja(pkpaiva,sqlpaiva,kirjauspv) values (?,?,?)"_s,
            {paiva.sqlDateTime(), sqlpaiva, luotu.sqlDateTime()},
            &lisatty,
            &kirjoitettiin)) {
        return std::nullopt;
    }
    if (omaMuutosPidetty(ennen, kirjoitettiin)) {
        m_idt.insert(sqlpaiva, lisatty);
    }
    // Else after a pass: another program may have made the day's row meanwhile, with a lower ID.
    const std::optional<std::optional<PaivakirjaTietue>> uusi = paivanRivi(sqlpaiva);
    if (!uusi || !*uusi) {
        return std::nullopt;
    }
    return **uusi;
}

std::optional<QList<std::optional<PaivakirjaTietue>>> Paivakirjatietokanta::paivienTietueet(const QStringList &sqlpaivat) const
{
    if (!ehja() || !pidaIdt()) {
        return std::nullopt;
    }
    // The days read by their rows over one connection; a day without a kept ID has no row. A row
    // another program changed since the file's state was read is looked up over the table.
    QList<std::optional<PaivakirjaTietue>> tulos(sqlpaivat.size());
    QList<qsizetype> kysytyt;
    std::vector<QVariantList> arvot;
    for (qsizetype i = 0; i < sqlpaivat.size(); ++i) {
        if (const auto kohta = m_idt.constFind(sqlpaivat.at(i)); kohta != m_idt.cend()) {
            kysytyt << i;
            arvot.push_back({*kohta, sqlpaivat.at(i)});
        }
    }
    if (arvot.empty()) {
        return tulos;
    }
    const auto vastaukset = kysyMonesti(riviHaku(false) + idlla, arvot);
    if (!vastaukset) {
        return std::nullopt;
    }
    QList<qsizetype> haettavat;
    for (qsizetype k = 0; k < kysytyt.size(); ++k) {
        const std::optional<tarvolaKyselyt::Tietuejoukko> &vastaus = vastaukset->at(size_t(k));
        if (vastaus && !vastaus->rivit.isEmpty()) {
            tulos[kysytyt.at(k)] = paivakirjaTietue(vastaus->rivit.first());
        } else {
            haettavat << kysytyt.at(k);
        }
    }
    if (haettavat.isEmpty()) {
        return tulos;
    }
    arvot.clear();
    for (const qsizetype i : std::as_const(haettavat)) {
        arvot.push_back({sqlpaivat.at(i)});
    }
    const auto yli = kysyMonesti(riviHaku(false) + paivalla, arvot);
    if (!yli) {
        return std::nullopt;
    }
    for (qsizetype k = 0; k < haettavat.size(); ++k) {
        const std::optional<tarvolaKyselyt::Tietuejoukko> &vastaus = yli->at(size_t(k));
        if (vastaus && !vastaus->rivit.isEmpty()) {
            tulos[haettavat.at(k)] = paivakirjaTietue(vastaus->rivit.first());
        }
    }
    return tulos;
}

std::optional<PaivakirjaTietue> Paivakirjatietokanta::tietue(const QString &sqlpaiva) const
{
    if (!ehja()) {
        return std::nullopt;
    }
    const std::optional<std::optional<PaivakirjaTietue>> rivi = paivanRivi(sqlpaiva);
    if (!rivi) {
        return std::nullopt;
    }
    return *rivi;
}

Kirjoitus Paivakirjatietokanta::tallenna(qint64 id, const QString &sqlpaiva, LuettuTeksti &luettu, const QString &tekstisisalto, const QString &pelkkateksti) const
{
    // The day is read from its first row: a text written into another would never be shown.
    if (const std::optional<Kirjoitus> ohitse = ohitettu(id, sqlpaiva)) {
        return *ohitse;
    }
    const QString ehto = u" WHERE ID=? AND sqlpaiva=? AND "_s + LuettuTeksti::ehto();
    const QString avaimella = u"Select 1 from paivakirja"_s + idlla;
    const bool vainPelkka = tekstisisalto.isEmpty() && !pelkkateksti.isEmpty();
    const QString muutos = vainPelkka ? u"update paivakirja set pelkkateksti=?"_s : u"update paivakirja set tekstisisalto=?,pelkkateksti=?"_s;
    QVariantList arvot = vainPelkka ? QVariantList {pelkkateksti} : QVariantList {tekstisisalto, pelkkateksti};
    arvot << id << sqlpaiva << luettu.arvot();
    const std::optional<tarvolaKyselyt::Tiedostotila> ennen = idtenTila();
    bool kirjoitettiin = false;
    const Kirjoitus kirjoitus = muutaLuettua(muutos + ehto, arvot, avaimella, {id, sqlpaiva}, &kirjoitettiin);
    if (kirjoitus != Kirjoitus::Tehty) {
        return kirjoitus;
    }
    if (!omaMuutosPidetty(ennen, kirjoitettiin)) {
        // Another program changed the file as the text went in, and may have given the day a row
        // before this one meanwhile, or taken this one: the text is then still to be stored.
        if (const std::optional<Kirjoitus> ohitse = ohitettu(id, sqlpaiva); ohitse && *ohitse != Kirjoitus::EiTehty) {
            return *ohitse;
        }
    }
    if (vainPelkka) {
        luettu.pelkkateksti = tarvolaKyselyt::tiiviste(pelkkateksti);
    } else {
        luettu = LuettuTeksti::kirjoitettu(tekstisisalto, pelkkateksti);
    }
    return Kirjoitus::Tehty;
}

std::optional<QList<PaivakirjaPaiva>> Paivakirjatietokanta::paivat() const
{
    // The texts are counted here, as every other count of a day is: SQLite's length() stops at a NUL.
    // Each day counted as its row is read: no text of thousands of days is kept for it.
    // The days' IDs are kept as read, so that a day is then read by its row.
    QList<PaivakirjaPaiva> tulos;
    QList<std::pair<qint64, QString>> idt;
    const std::optional<tarvolaKyselyt::Tiedostotila> tila = tarvolaKyselyt::tiedostonTila(asetettuTiedosto());
    if (!kay(u"SELECT ID,sqlpaiva,pelkkateksti FROM paivakirja"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            QString sqlpaiva = rivi.teksti(1);
            idt.append({rivi.luku(0), sqlpaiva});
            if (paivakirjasaannot::sqlPaivasta(sqlpaiva)) {
                tulos << PaivakirjaPaiva {.id = rivi.luku(0), .sqlpaiva = std::move(sqlpaiva), .merkkeja = merkit::merkkeja(rivi.teksti(2))};
            }
        })) {
        return std::nullopt;
    }
    pidaIdt(idt, tila);
    return tulos;
}

std::optional<qint64> Paivakirjatietokanta::merkkimaara(const QString &sqlpaiva) const
{
    const std::optional<std::optional<qint64>> id = paivanId(sqlpaiva);
    if (!id || !*id) {
        return std::nullopt;
    }
    std::optional<tarvolaKyselyt::Tietuejoukko> joukko = kysy(u"Select pelkkateksti from paivakirja"_s + idlla, {**id, sqlpaiva});
    if (joukko && joukko->rivit.isEmpty()) {
        joukko = kysy(u"Select pelkkateksti from paivakirja"_s + paivalla, {sqlpaiva});
    }
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QString pelkka = teksti(joukko->rivit.first(), 0);
    if (pelkka.isEmpty()) {
        return std::nullopt;
    }
    return merkit::merkkeja(pelkka);
}

std::optional<QList<HakuTietoLuokka>> Paivakirjatietokanta::haeKaikista(const QString &haettava) const
{
    // Each hit made as its row is read: a common word's thousands of rows are not kept first.
    QList<HakuTietoLuokka> osumat;
    if (!kay(u"Select ID,pelkkateksti,sqlpaiva from paivakirja WHERE pelkkateksti LIKE ?"_s,
            {QString(u'%' + ASCIIheittomerkinMuunnos::muunnaASCIIheittomerkki(haettava) + u'%')},
            [&](const tarvolaKyselyt::Rivi &rivi) {
                osumat << HakuTietoLuokka {.ID = rivi.luku(0), .tekstivarasto = rivi.teksti(1), .hakutermi = haettava, .SQLpaiva = rivi.teksti(2)};
            })) {
        return std::nullopt;
    }
    return osumat;
}

std::optional<QSize> Paivakirjatietokanta::ikkunanKoko() const
{
    const auto joukko = kysy(u"Select ikkunanleveys,ikkunankorkeus from preferenssit WHERE ID=?"_s, {qint64(1)});
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    const QVariantList &rivi = joukko->rivit.first();
    return QSize(int(rivi.value(0).toLongLong()), int(rivi.value(1).toLongLong()));
}

bool Paivakirjatietokanta::tallennaIkkunanKoko(QSize koko) const
{
    const std::optional<tarvolaKyselyt::Tiedostotila> ennen = idtenTila();
    bool kirjoitettiin = false;
    if (!suorita(u"update preferenssit set ikkunanleveys=?,ikkunankorkeus=? WHERE ID=?"_s,
            {qint64(koko.width()), qint64(koko.height()), qint64(1)},
            nullptr,
            &kirjoitettiin)) {
        return false;
    }
    omaMuutosPidetty(ennen, kirjoitettiin);
    return true;
}
