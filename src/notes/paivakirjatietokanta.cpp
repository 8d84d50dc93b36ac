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

bool Paivakirjatietokanta::pidaIdt(bool *luettiinNyt) const
{
    if (luettiinNyt) {
        *luettiinNyt = false;
    }
    if (m_idtTiedosto == asetettuTiedosto()) {
        return true;
    }
    QList<std::pair<qint64, QString>> rivit;
    if (!kay(u"SELECT ID,sqlpaiva FROM paivakirja"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            rivit.append({rivi.luku(0), rivi.teksti(1)});
        })) {
        return false;
    }
    pidaIdt(rivit);
    if (luettiinNyt) {
        *luettiinNyt = true;
    }
    return true;
}

void Paivakirjatietokanta::pidaIdt(const QList<std::pair<qint64, QString>> &rivit) const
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
}

std::optional<std::optional<PaivakirjaTietue>> Paivakirjatietokanta::paivanRivi(const QString &sqlpaiva) const
{
    bool luettiinNyt = false;
    if (!pidaIdt(&luettiinNyt)) {
        return std::nullopt;
    }
    if (const auto kohta = m_idt.constFind(sqlpaiva); kohta != m_idt.cend()) {
        const auto joukko = kysy(riviHaku() + idlla, {*kohta, sqlpaiva});
        if (!joukko) {
            return std::nullopt;
        }
        if (!joukko->rivit.isEmpty()) {
            return paivakirjaTietue(joukko->rivit.first());
        }
        m_idt.erase(kohta);
    } else if (luettiinNyt) {
        // The pass just made found no row of the day.
        return std::optional<PaivakirjaTietue>();
    }
    // The kept row is gone or another day's, or another program may have made the day's since.
    const auto joukko = kysy(riviHaku() + paivalla, {sqlpaiva});
    if (!joukko) {
        return std::nullopt;
    }
    if (joukko->rivit.isEmpty()) {
        return std::optional<PaivakirjaTietue>();
    }
    PaivakirjaTietue tietue = paivakirjaTietue(joukko->rivit.first());
    m_idt.insert(sqlpaiva, tietue.id);
    return tietue;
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
    if (!suorita(u"insert into paivakirja(pkpaiva,sqlpaiva,kirjauspv) values (?,?,?)"_s, {paiva.sqlDateTime(), sqlpaiva, luotu.sqlDateTime()})) {
        return std::nullopt;
    }
    // Over the table: another program may have made the day's row meanwhile, with a lower ID.
    const auto joukko = kysy(riviHaku() + paivalla, {sqlpaiva});
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    PaivakirjaTietue tietue = paivakirjaTietue(joukko->rivit.first());
    m_idt.insert(sqlpaiva, tietue.id);
    return tietue;
}

std::optional<QList<std::optional<PaivakirjaTietue>>> Paivakirjatietokanta::paivienTietueet(const QStringList &sqlpaivat) const
{
    bool luettiinNyt = false;
    if (!ehja() || !pidaIdt(&luettiinNyt)) {
        return std::nullopt;
    }
    // The days whose IDs are kept over one connection, then the rest over the table over another.
    QList<std::optional<PaivakirjaTietue>> tulos(sqlpaivat.size());
    QList<qsizetype> kysytyt;
    std::vector<QVariantList> arvot;
    for (qsizetype i = 0; i < sqlpaivat.size(); ++i) {
        if (const auto kohta = m_idt.constFind(sqlpaivat.at(i)); kohta != m_idt.cend()) {
            kysytyt << i;
            arvot.push_back({*kohta, sqlpaivat.at(i)});
        }
    }
    QList<qsizetype> haettavat;
    if (!arvot.empty()) {
        const auto vastaukset = kysyMonesti(riviHaku(false) + idlla, arvot);
        if (!vastaukset) {
            return std::nullopt;
        }
        for (qsizetype k = 0; k < kysytyt.size(); ++k) {
            const std::optional<tarvolaKyselyt::Tietuejoukko> &vastaus = vastaukset->at(size_t(k));
            if (vastaus && !vastaus->rivit.isEmpty()) {
                tulos[kysytyt.at(k)] = paivakirjaTietue(vastaus->rivit.first());
            } else {
                haettavat << kysytyt.at(k);
            }
        }
    }
    if (!luettiinNyt) {
        for (qsizetype i = 0; i < sqlpaivat.size(); ++i) {
            if (!m_idt.contains(sqlpaivat.at(i))) {
                haettavat << i;
            }
        }
    }
    if (haettavat.isEmpty()) {
        return tulos;
    }
    arvot.clear();
    for (const qsizetype i : std::as_const(haettavat)) {
        arvot.push_back({sqlpaivat.at(i)});
    }
    const auto vastaukset = kysyMonesti(riviHaku(false) + paivalla, arvot);
    if (!vastaukset) {
        return std::nullopt;
    }
    for (qsizetype k = 0; k < haettavat.size(); ++k) {
        const std::optional<tarvolaKyselyt::Tietuejoukko> &vastaus = vastaukset->at(size_t(k));
        const QString &sqlpaiva = sqlpaivat.at(haettavat.at(k));
        if (vastaus && !vastaus->rivit.isEmpty()) {
            tulos[haettavat.at(k)] = paivakirjaTietue(vastaus->rivit.first());
            m_idt.insert(sqlpaiva, tulos.at(haettavat.at(k))->id);
        } else {
            m_idt.remove(sqlpaiva);
        }
    }
    return tulos;
}

std::optional<PaivakirjaTietue> Paivakirjatietokanta::tietue(qint64 id, const QString &sqlpaiva) const
{
    if (!ehja()) {
        return std::nullopt;
    }
    const auto joukko = kysy(riviHaku() + u" WHERE ID=? AND sqlpaiva=?"_s, {id, sqlpaiva});
    if (!joukko || joukko->rivit.isEmpty()) {
        return std::nullopt;
    }
    return paivakirjaTietue(joukko->rivit.first());
}

Kirjoitus Paivakirjatietokanta::tallenna(qint64 id, const QString &sqlpaiva, LuettuTeksti &luettu, const QString &tekstisisalto, const QString &pelkkateksti) const
{
    const QString ehto = u" WHERE ID=? AND sqlpaiva=? AND "_s + LuettuTeksti::ehto();
    const QString avaimella = u"Select 1 from paivakirja WHERE ID=? AND sqlpaiva=?"_s;
    if (tekstisisalto.isEmpty() && !pelkkateksti.isEmpty()) {
        const Kirjoitus kirjoitus
            = muutaLuettua(u"update paivakirja set pelkkateksti=?"_s + ehto, QVariantList {pelkkateksti, id, sqlpaiva} << luettu.arvot(), avaimella, {id, sqlpaiva});
        if (kirjoitus == Kirjoitus::Tehty) {
            luettu.pelkkateksti = tarvolaKyselyt::tiiviste(pelkkateksti);
        }
        return kirjoitus;
    }
    const Kirjoitus kirjoitus = muutaLuettua(u"update paivakirja set tekstisisalto=?,pelkkateksti=?"_s + ehto,
        QVariantList {tekstisisalto, pelkkateksti, id, sqlpaiva} << luettu.arvot(),
        avaimella,
        {id, sqlpaiva});
    if (kirjoitus == Kirjoitus::Tehty) {
        luettu = LuettuTeksti::kirjoitettu(tekstisisalto, pelkkateksti);
    }
    return kirjoitus;
}

std::optional<QList<PaivakirjaPaiva>> Paivakirjatietokanta::paivat() const
{
    // The texts are counted here, as every other count of a day is: SQLite's length() stops at a NUL.
    // Each day counted as its row is read: no text of thousands of days is kept for it.
    // The days' IDs are kept as read, so that a day is then read by its row.
    QList<PaivakirjaPaiva> tulos;
    QList<std::pair<qint64, QString>> idt;
    if (!kay(u"SELECT ID,sqlpaiva,pelkkateksti FROM paivakirja"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            QString sqlpaiva = rivi.teksti(1);
            idt.append({rivi.luku(0), sqlpaiva});
            if (paivakirjasaannot::sqlPaivasta(sqlpaiva)) {
                tulos << PaivakirjaPaiva {.id = rivi.luku(0), .sqlpaiva = std::move(sqlpaiva), .merkkeja = merkit::merkkeja(rivi.teksti(2))};
            }
        })) {
        return std::nullopt;
    }
    pidaIdt(idt);
    return tulos;
}

std::optional<qint64> Paivakirjatietokanta::merkkimaara(const QString &sqlpaiva) const
{
    std::optional<tarvolaKyselyt::Tietuejoukko> joukko;
    if (const auto kohta = m_idtTiedosto == asetettuTiedosto() ? m_idt.constFind(sqlpaiva) : m_idt.cend(); kohta != m_idt.cend()) {
        joukko = kysy(u"Select pelkkateksti from paivakirja"_s + idlla, {*kohta, sqlpaiva});
        if (!joukko) {
            return std::nullopt;
        }
    }
    if (!joukko || joukko->rivit.isEmpty()) {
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
    return suorita(u"update preferenssit set ikkunanleveys=?,ikkunankorkeus=? WHERE ID=?"_s, {qint64(koko.width()), qint64(koko.height()), qint64(1)});
}
