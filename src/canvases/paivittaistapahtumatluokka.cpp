/*
 * Compares one stored entry and its day record with display lines, and cuts the same texts into
 * the pieces or reduced records a caller asks for. The methods split the texts afresh with jaa, so
 * nothing parsed is kept between calls and a changed Kokorimpsu or TapahtumaRimpsu counts at once.
 * KokoPaivanTapahtuma is the exception: it is a copy of the message that follows the record only
 * when TallennaKokopaivanJuttu or PoistaKokopaivanJuttu runs.
 */
#include "paivittaistapahtumatluokka.h"

#include "canvases/paivatapahtuma_p.h"
#include "platform/date.h"
#include "platform/numbertext.h"
#include "store/paivatietue.h"

#include <algorithm>

using paivatapahtuma_p::jaa;

namespace
{

// A part of the date key read as a decimal number (no digits read 0).
qint64 avaimenOsa(const QString &avain, qsizetype alku, qsizetype pituus)
{
    // mid stops at the end of a short key, so a missing part is an empty view. For "20240305" the
    // parts at 0, 4 and 6 read 2024, 3 and 5. The bound of 1e9 also keeps the result within an
    // int, to which PalautaPaivays casts it.
    const double arvo = platform::numericValue(QStringView(avain).mid(alku, pituus));
    return arvo > 1e9 || arvo < -1e9 ? 0 : qint64(arvo);
}

// The text of a display line: after its first " • ", before the description's "\n".
QString rivinTeksti(const QString &rivi)
{
    const qsizetype erotin = rivi.indexOf(paivatapahtuma_p::aikaErotin);
    if (erotin < 0) {
        return {};
    }
    QString teksti = rivi.sliced(erotin + paivatapahtuma_p::aikaErotin.size());
    // A backslash and the letter n, not a line feed: line feeds separate the display lines, while
    // this pair stands inside one. "09:00–10:00 • Palaveri\nhuone" gives "Palaveri".
    const qsizetype selitys = teksti.indexOf(QStringLiteral("\\n"), 0, Qt::CaseInsensitive);
    if (selitys >= 0) {
        teksti.truncate(selitys);
    }
    return teksti;
}

} // namespace

bool PaivittaistapahtumatLuokka::onPaivalle(qint64 y, qint64 m, qint64 d) const
{
    const QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    if (osat.isEmpty()) {
        return false;
    }
    const QString &avain = osat.first();
    return avaimenOsa(avain, 0, 4) == y && avaimenOsa(avain, 4, 2) == m && avaimenOsa(avain, 6, 2) == d;
}

bool PaivittaistapahtumatLuokka::OnkoSamaTapahtuma(const QString &s, qint64 y, qint64 m, qint64 d) const
{
    if (!onPaivalle(y, m, d)) {
        return false;
    }
    const QStringList kentat = jaa(TapahtumaRimpsu, store::kenttaErotin);
    // The first piece ends at the first "–", so of several lines only the first one's start is
    // compared: "09:00–10:00 • Palaveri" gives "09:00".
    const QStringList osat = jaa(s, paivatapahtuma_p::viiva);
    if (kentat.isEmpty() || osat.isEmpty()) {
        return false;
    }
    if (kentat.first().compare(osat.first(), Qt::CaseInsensitive) != 0) {
        return false;
    }
    if (kentat.size() < 2) {
        return false;
    }
    // The whole text of a line, not any text that merely contains the entry's: "Pala" is not
    // the event "Palaveri".
    const QString &teksti = kentat.at(1);
    const QStringList rivit = s.split(u'\n');
    return std::any_of(rivit.begin(), rivit.end(), [&teksti](const QString &rivi) {
        return rivinTeksti(rivi).compare(teksti, Qt::CaseInsensitive) == 0;
    });
}

QString PaivittaistapahtumatLuokka::PalautaPaivaysJaKestotapahtumat() const
{
    QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    if (osat.size() <= 2) {
        return {};
    }
    // The entries are joined by "‡" inside one field, so a single removal takes them all:
    // "20240305¶Loma¶09:00†A‡10:00†B" becomes "20240305¶Loma¶".
    osat.removeAt(2);
    return osat.join(store::osaErotin) + store::osaErotin;
}

std::optional<QStringList> PaivittaistapahtumatLuokka::PalautaPaivaysJaKellonaika() const
{
    if (Kokorimpsu.isEmpty() || TapahtumaRimpsu.isEmpty()) {
        return std::nullopt;
    }
    const QString avain = jaa(Kokorimpsu, store::osaErotin).value(0);
    const QStringList aika = jaa(jaa(TapahtumaRimpsu, store::kenttaErotin).value(0), u':');
    if (aika.size() < 2) {
        return std::nullopt;
    }
    // The pieces stay texts with their leading zeros: "09:30" on "20240305" gives "09", "30",
    // "05", "03", "2024".
    return QStringList {aika.at(0), aika.at(1), avain.mid(6, 2), avain.mid(4, 2), avain.left(4)};
}

QString PaivittaistapahtumatLuokka::PalautaTapahtumaRimpsuIlmanKellonaikaa() const
{
    QStringList kentat = jaa(TapahtumaRimpsu, store::kenttaErotin);
    if (kentat.isEmpty()) {
        return {};
    }
    kentat.removeFirst();
    return kentat.join(store::kenttaErotin);
}

QString PaivittaistapahtumatLuokka::PalautaPaivays() const
{
    const QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    if (osat.isEmpty()) {
        return {};
    }
    const QString &avain = osat.first();
    const platform::Date paiva(int(avaimenOsa(avain, 0, 4)), int(avaimenOsa(avain, 4, 2)), int(avaimenOsa(avain, 6, 2)));
    return paiva.shortDate();
}

void PaivittaistapahtumatLuokka::TallennaKokopaivanJuttu()
{
    const QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    if (osat.size() >= 2) {
        KokoPaivanTapahtuma = osat.at(1);
    }
}

void PaivittaistapahtumatLuokka::PoistaKokopaivanJuttu()
{
    QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    if (osat.size() >= 2) {
        // The field is emptied, not removed, so that the entries stay the third field:
        // "20240305¶Loma¶X" becomes "20240305¶¶X".
        osat[1].clear();
        KokoPaivanTapahtuma.clear();
    }
    Kokorimpsu = osat.join(store::osaErotin);
}

QString PaivittaistapahtumatLuokka::PalautaKokopaivanJuttu() const
{
    return jaa(Kokorimpsu, store::osaErotin).value(1);
}

void PaivittaistapahtumatLuokka::PoistaKellotetutTapahtumat()
{
    QStringList osat = jaa(Kokorimpsu, store::osaErotin);
    while (osat.size() > 2) {
        osat.removeLast();
    }
    Kokorimpsu = osat.join(store::osaErotin) + store::osaErotin;
}

bool PaivittaistapahtumatLuokka::OnkoUseitaSamaanAikaan(const QString &s, qint64 y, qint64 m, qint64 d) const
{
    if (!onPaivalle(y, m, d)) {
        return false;
    }
    return jaa(s, u'\n').size() >= 2;
}
