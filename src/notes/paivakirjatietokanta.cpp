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

// The columns a day's row is read by, in the order paivakirjaTietue takes them.
QString riviHaku()
{
    return u"Select ID,tekstisisalto,pelkkateksti,pkpaiva,sqlpaiva,"_s + LuettuTeksti::sarakkeet() + u" from paivakirja"_s;
}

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

std::optional<PaivakirjaTietue> Paivakirjatietokanta::paivanTietue(const platform::Date &paiva, const platform::Date &luotu) const
{
    if (!ehja()) {
        return std::nullopt;
    }
    const QString sqlpaiva = paiva.sqlDate();
    const QString haku = riviHaku() + u" WHERE sqlpaiva=? ORDER BY ID LIMIT 1"_s;
    auto joukko = kysy(haku, {sqlpaiva});
    if (!joukko) {
        return std::nullopt;
    }
    if (joukko->rivit.isEmpty()) {
        if (!suorita(u"insert into paivakirja(pkpaiva,sqlpaiva,kirjauspv) values (?,?,?)"_s, {paiva.sqlDateTime(), sqlpaiva, luotu.sqlDateTime()})) {
            return std::nullopt;
        }
        joukko = kysy(haku, {sqlpaiva});
        if (!joukko || joukko->rivit.isEmpty()) {
            return std::nullopt;
        }
    }
    return paivakirjaTietue(joukko->rivit.first());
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
    QList<PaivakirjaPaiva> tulos;
    if (!kay(u"SELECT ID,sqlpaiva,pelkkateksti FROM paivakirja"_s, {}, [&](const tarvolaKyselyt::Rivi &rivi) {
            QString sqlpaiva = rivi.teksti(1);
            if (paivakirjasaannot::sqlPaivasta(sqlpaiva)) {
                tulos << PaivakirjaPaiva {.id = rivi.luku(0), .sqlpaiva = std::move(sqlpaiva), .merkkeja = merkit::merkkeja(rivi.teksti(2))};
            }
        })) {
        return std::nullopt;
    }
    return tulos;
}

std::optional<qint64> Paivakirjatietokanta::merkkimaara(const QString &sqlpaiva) const
{
    const auto joukko = kysy(u"Select pelkkateksti from paivakirja WHERE sqlpaiva=? ORDER BY ID LIMIT 1"_s, {sqlpaiva});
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
