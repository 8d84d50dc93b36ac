#include "icaltuonti.h"
#include "platform/textfile.h"
#include "store/paivatietue.h"

#include <QDate>

#include <array>

using namespace Qt::StringLiterals;

// The import's result between its helper program and the program: a header line, the
// calendar's identifier, the counts (the last of them the records of several-day events among
// the records), the number of records, the records and an end line, each
// line ending in LF. The helper may have been stopped half-way or be another program's, so the
// reading side takes nothing on trust.
namespace icaltuonti
{

namespace
{

constexpr QStringView otsake = u"orvelia-icaltuonti 1";
constexpr QStringView loppu = u"loppu";
// Counts beyond any document that the helper's memory can hold.
constexpr qint64 suurinMaara = 1'000'000'000;

// A count line "<name> <decimal digits>".
std::optional<qint64> maara(QStringView rivi, QStringView nimi)
{
    if (!rivi.startsWith(nimi) || rivi.size() <= nimi.size() + 1 || rivi.at(nimi.size()) != u' ') {
        return std::nullopt;
    }
    const QStringView luku = rivi.mid(nimi.size() + 1);
    if (luku.size() > 10 || !std::ranges::all_of(luku, [](QChar c) {
            return c >= u'0' && c <= u'9';
        })) {
        return std::nullopt;
    }
    const qint64 n = luku.toLongLong();
    return n <= suurinMaara ? std::optional<qint64>(n) : std::nullopt;
}

// A record as the import writes one: the key of a date that exists, "¶", the day message,
// "¶" and one entry of eight fields joined by "†", no other separator and no line end, and
// texts within their bound (a line break stored as two characters counts as one). A single
// scan, for a document's 20 000 records are checked on the program's main thread.
bool kelvollinenTietue(QStringView rivi)
{
    const std::optional<quint32> avain = store::rivinAvain(rivi);
    if (!avain || !QDate::isValid(int(*avain / 10000), int(*avain / 100 % 100), int(*avain % 100))) {
        return false;
    }
    // The widest of each of the eight fields of an entry, and of the message before them.
    static constexpr std::array<qsizetype, 9> pisimmat = {2 * pisinTeksti, 5, pisinTeksti, 1, 1, 24, pisinTeksti, pisinTeksti, 2 * pisinTeksti};
    std::size_t kentta = 0;
    qsizetype pituus = 0;
    for (const QChar c : rivi.mid(9)) {
        if (c == store::osaErotin ? kentta != 0 : c == store::kenttaErotin ? kentta == 0 || kentta == 8 : false) {
            return false;
        }
        if (c == store::osaErotin || c == store::kenttaErotin) {
            ++kentta;
            pituus = 0;
        } else if (c == store::merkintaErotin || c == u'\r' || c == u'\n' || ++pituus > pisimmat[kentta]) {
            return false;
        }
    }
    return kentta == 8;
}

} // namespace

QByteArray viestina(const Tuotu &tuotu)
{
    const qsizetype tietueita = tuotu.tietueet.count(u'\n');
    QString teksti = otsake + u'\n';
    teksti += u"kalenteri "_s + QString(tuotu.kalenterinTunniste).replace(u'\r', u' ').replace(u'\n', u' ') + u'\n';
    teksti += u"katkaistuja %1\nhylattyja %2\npaikallisina %3\nliikaa %4\nalkupaivalle %5\ntietueita %6\n"_s.arg(tuotu.katkaistuja)
                  .arg(tuotu.hylattyja)
                  .arg(tuotu.paikallisina)
                  .arg(tuotu.liikaa ? 1 : 0)
                  .arg(tuotu.alkupaivalle)
                  .arg(tietueita);
    // The records, megabytes of them, are encoded where they are and not copied into the header first.
    QByteArray viesti = teksti.toUtf8();
    viesti += tuotu.tietueet.toUtf8();
    viesti += loppu.toUtf8() + '\n';
    return viesti;
}

std::optional<Tuotu> viestista(QByteArrayView viesti)
{
    const platform::textfile::Utf8Text luettu = platform::textfile::decodedUtf8(viesti);
    if (!luettu.valid) {
        return std::nullopt;
    }
    const QStringView teksti(luettu.text);
    qsizetype kohta = 0;
    // The next line without its LF; none at the end of the text or when the last has no LF.
    const auto rivi = [&]() -> std::optional<QStringView> {
        const qsizetype lf = teksti.indexOf(u'\n', kohta);
        if (lf < 0) {
            return std::nullopt;
        }
        const QStringView r = teksti.mid(kohta, lf - kohta);
        kohta = lf + 1;
        return r;
    };
    if (rivi() != otsake) {
        return std::nullopt;
    }
    Tuotu tuotu;
    const std::optional<QStringView> kalenteri = rivi();
    if (!kalenteri || !kalenteri->startsWith(u"kalenteri ") || kalenteri->contains(u'\r') || kalenteri->size() - 10 > pisinTeksti) {
        return std::nullopt;
    }
    tuotu.kalenterinTunniste = kalenteri->mid(10).toString();
    const std::optional<qint64> katkaistuja = maara(rivi().value_or(QStringView()), u"katkaistuja");
    const std::optional<qint64> hylattyja = maara(rivi().value_or(QStringView()), u"hylattyja");
    const std::optional<qint64> paikallisina = maara(rivi().value_or(QStringView()), u"paikallisina");
    const std::optional<qint64> liikaa = maara(rivi().value_or(QStringView()), u"liikaa");
    const std::optional<qint64> alkupaivalle = maara(rivi().value_or(QStringView()), u"alkupaivalle");
    const std::optional<qint64> tietueita = maara(rivi().value_or(QStringView()), u"tietueita");
    if (!katkaistuja || !hylattyja || !paikallisina || !liikaa || *liikaa > 1 || !tietueita || *tietueita > enintaanMerkintoja || !alkupaivalle
        || *alkupaivalle > *tietueita) {
        return std::nullopt;
    }
    tuotu.katkaistuja = *katkaistuja;
    tuotu.hylattyja = *hylattyja;
    tuotu.paikallisina = *paikallisina;
    tuotu.liikaa = *liikaa == 1;
    tuotu.alkupaivalle = *alkupaivalle;
    const qsizetype alku = kohta;
    for (qint64 i = 0; i < *tietueita; ++i) {
        const std::optional<QStringView> tietue = rivi();
        if (!tietue || !kelvollinenTietue(*tietue)) {
            return std::nullopt;
        }
    }
    const qsizetype tietueetLoppuvat = kohta;
    if (rivi() != loppu || kohta != teksti.size()) {
        return std::nullopt;
    }
    tuotu.tietueet = teksti.mid(alku, tietueetLoppuvat - alku).toString();
    return tuotu;
}

} // namespace icaltuonti
