/*
 * Works out the time-tracking window's decisions from plain values, without touching a widget or
 * keeping state between calls. Lists of moments and form contents come in as arguments, and texts,
 * indexes or choices go out. The form rules lean on each other: tallennettava() measures what was
 * typed against tyhjaLomake(), so the two must agree on what an untouched form holds.
 */
#include "seurantaikkuna.h"

#include "state/aikaseuranta.h"
#include "state/tietuetiedosto.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace seurantaikkuna
{

qint64 esitystapa(const std::array<bool, 8> &ruudut)
{
    // Box 0 wins even when others are ticked. With boxes 2 and 5 ticked and 0 clear, the loop
    // below returns 2.
    if (ruudut[0]) {
        return 0;
    }
    for (qint64 tapa = 1; tapa < 8; ++tapa) {
        if (ruudut[size_t(tapa)]) {
            return tapa;
        }
    }
    return 0;
}

qint64 MaksimiIDseurannassa(const QList<AikaSeurantaLuokka> &seurannat)
{
    qint64 suurin = 0;
    for (const AikaSeurantaLuokka &seuranta : seurannat) {
        suurin = std::max(suurin, seuranta.ID);
    }
    return suurin;
}

Kentat TaytaPaivaysKentat(const QString &perusaika)
{
    // A doubled blank splits into three parts, the middle one empty, and so gives no fields at
    // all.
    const QStringList puolet = perusaika.split(u' ');
    if (puolet.size() != 2) {
        return {};
    }
    const auto kolme = [](const QString &puoli, QChar erotin) -> std::optional<std::array<QString, 3>> {
        const QStringList palat = puoli.split(erotin);
        // The parts are counted, not read as numbers: "12:30:00" gives three, "12:30" gives none,
        // and the other half is kept either way.
        if (palat.size() != 3) {
            return std::nullopt;
        }
        return std::array<QString, 3> {palat[0], palat[1], palat[2]};
    };
    return {kolme(puolet[0], u'-'), kolme(puolet[1], u':')};
}

Lomake tyhjaLomake()
{
    return {.kentat = {QString(), QString(), QString(), u"00"_s, u"00"_s, u"00"_s, QString()}};
}

Tallennettava tallennettava(const Lomake &nyt, const Lomake &pohja, bool ladattuListassa)
{
    // Compared first, so an untouched form stores nothing even when its moment is still in the
    // list.
    if (nyt == pohja) {
        return Tallennettava::Ei;
    }
    if (ladattuListassa) {
        return Tallennettava::Paivitys;
    }
    // The time fields start at "00", not empty, so the comparison is with the blank form rather
    // than a test for emptiness.
    return nyt.kentat == tyhjaLomake().kentat ? Tallennettava::Ei : Tallennettava::Lisays;
}

QString nakyvaNimi(const QString &nimi)
{
    return nimi.isEmpty() ? u"?"_s : nimi;
}

QString tallennettavaNimi(const QString &nimi)
{
    return tietuetiedosto::ilmanMerkkeja(nimi);
}

QString tekstialue(const QList<AikaSeurantaLuokka> &seurannat, const QDateTime &nyt)
{
    QStringList rivit;
    rivit.reserve(seurannat.size());
    for (const AikaSeurantaLuokka &seuranta : seurannat) {
        rivit.append(nakyvaNimi(seuranta.Nimi) + u"   "_s + seuranta.PalautaEroHetkeen(nyt));
    }
    return rivit.join(u'\n');
}

QString poistoTeksti(const QString &id, const QString &nimi)
{
    return u"Poista tapahtuma "_s + id + u' ' + nimi;
}

QString isoIkkunaTeksti(const QString &id, const QString &nimi)
{
    return u"Näytä isossa Ikkunassa "_s + id + u' ' + nimi;
}

QStringList valikonArvot(Kentta kentta)
{
    if (kentta != Kentta::Vuosi) {
        return ajastusikkuna::valikonArvot(kentta, 0);
    }
    QStringList vuodet;
    // Both ends are included, which makes 147 years.
    for (int vuosi = 1904; vuosi <= 2050; ++vuosi) {
        vuodet.append(QString::number(vuosi));
    }
    return vuodet;
}

std::optional<qsizetype> viimeinenNumerolla(const QList<AikaSeurantaLuokka> &seurannat, qint64 id)
{
    // Walking from the end finds the last of several equal identifiers. The index is signed, so an
    // empty list starts at -1 and the loop is skipped.
    for (qsizetype i = seurannat.size() - 1; i >= 0; --i) {
        if (seurannat[i].ID == id) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace seurantaikkuna
