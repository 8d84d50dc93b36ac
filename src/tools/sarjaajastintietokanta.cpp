/*
 * Stores, lists, reopens and deletes step series in the table ajastusryhmat through the
 * tarvolaKyselyt helpers. Names pass through two Base64 converters, steps through sarjaTeksti()
 * and lueSarja(). sarjat() hands out the ID with the raw name, and avaa() and poista() match on
 * both, so a caller passes back the entry it was given rather than one it built.
 */
#include "sarjaajastintietokanta.h"

#include "state/app.h"
#include "state/tarvolakyselyt.h"

using namespace Qt::StringLiterals;

namespace sarjaajastintietokanta
{

namespace
{

// The name "Aamu" is stored as "QWFtdQ==": plain ASCII, so the Latin-1 conversions here and in
// nimiKannasta() lose nothing.
QString nimiKantaan(const QString &nimi)
{
    return QString::fromLatin1(nimi.toUtf8().toBase64());
}

QString nimiKannasta(const QVariant &arvo)
{
    return QString::fromUtf8(QByteArray::fromBase64(arvo.toString().toLatin1()));
}

} // namespace

std::optional<qint64> tallenna(App &app, const QString &nimi, const QList<sarjaajastus::Askel> &askeleet)
{
    if (app.SarjaAjastinTiedosto.isEmpty()) {
        AvaaSarjaAjastinTietokanta(app);
    }
    qint64 id = 0;
    if (!tarvolaKyselyt::tarv_lisaaSarjaAjastinTietokantaan(
            app, u"insert into ajastusryhmat(nimi,ajastukset) values(?,?)"_s, {nimiKantaan(nimi), sarjaajastus::sarjaTeksti(askeleet)}, &id)) {
        return std::nullopt;
    }
    return id;
}

QList<Tallennettu> sarjat(App &app)
{
    QList<Tallennettu> tulos;
    const auto rivit = tarvolaKyselyt::tarv_kysySarjaAjastinTietokannasta(app, u"select ID,nimi from ajastusryhmat order by ID"_s, {});
    // A failed query gives the same empty list as an empty table.
    if (!rivit) {
        return tulos;
    }
    for (const QVariantList &rivi : rivit->rivit) {
        if (rivi.size() >= 2) {
            tulos.append({.id = rivi[0].toLongLong(), .nimi = nimiKannasta(rivi[1]), .tallennettuNimi = rivi[1]});
        }
    }
    return tulos;
}

std::optional<Avattu> avaa(App &app, const Tallennettu &sarja)
{
    // IS rather than =, since in SQLite a NULL name matches NULL only under IS; the bound value is
    // the raw column, not the decoded text.
    const auto rivit = tarvolaKyselyt::tarv_kysySarjaAjastinTietokannasta(
        app, u"select ID,nimi,ajastukset from ajastusryhmat where ID = ? and nimi IS ?"_s, {sarja.id, sarja.tallennettuNimi});
    if (!rivit || rivit->rivit.isEmpty() || rivit->rivit[0].size() < 3) {
        return std::nullopt;
    }
    const QVariantList &rivi = rivit->rivit[0];
    return Avattu {.id = rivi[0].toLongLong(), .nimi = nimiKannasta(rivi[1]), .askeleet = sarjaajastus::lueSarja(rivi[2].toString())};
}

bool poista(App &app, const Tallennettu &sarja)
{
    return tarvolaKyselyt::tarv_lisaaSarjaAjastinTietokantaan(
        app, u"delete from ajastusryhmat where ID = ? and nimi IS ?"_s, {sarja.id, sarja.tallennettuNimi});
}

} // namespace sarjaajastintietokanta
