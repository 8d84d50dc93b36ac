/*
 * Decodes the names of name-day records and joins the records into one tab-separated text.
 * puraNimet yields one entry per record, null where the name cannot be read, and kuukausiteksti
 * pairs entries with records by index, so both need the same records in the same order.
 */
#include "almanac/nimipaivatiedot.h"
#include "kuukausiteksti_p.h"

#include <QByteArray>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNimipaivadata, "orvelia.almanac")

namespace nimipaivatiedot::data
{

namespace
{
QString puraNimi(const Tietue &tietue)
{
    const QByteArrayView tavut(tietue.nimi.data(), qsizetype(tietue.nimi.size()));
    QString nimi;
    if (tietue.muoto == Nimimuoto::Base64) {
        const auto purettu = QByteArray::fromBase64Encoding(tavut.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
        if (purettu) {
            nimi = QString::fromUtf8(*purettu);
        }
    } else {
        nimi = QString::fromUtf8(tavut);
    }
    // A tab or rivinvaihto inside a name would split it into extra fields or records in the joined
    // text; the empty case also catches Base64 that failed to decode.
    if (nimi.isEmpty() || nimi.contains(QLatin1Char('\t')) || nimi.contains(rivinvaihto)) {
        qCWarning(lcNimipaivadata) << "name-day record" << tietue.paiva << "skipped: its name cannot be read";
        return {};
    }
    return nimi;
}
} // namespace

QStringList puraNimet(std::span<const Tietue> tietueet)
{
    QStringList nimet;
    nimet.reserve(qsizetype(tietueet.size()));
    for (const Tietue &tietue : tietueet) {
        nimet.append(puraNimi(tietue));
    }
    return nimet;
}

QString kuukausiteksti(std::span<const Tietue> tietueet, const QStringList &nimet)
{
    QString teksti;
    teksti.reserve(qsizetype(tietueet.size()) * 24);
    const qsizetype n = std::min(qsizetype(tietueet.size()), nimet.size());
    for (qsizetype i = 0; i < n; ++i) {
        const Tietue &tietue = tietueet[size_t(i)];
        // A null name drops its whole record and leaves no stray separator, as one is added only
        // between written records.
        if (nimet[i].isNull()) {
            continue;
        }
        if (!teksti.isEmpty()) {
            teksti += rivinvaihto;
        }
        teksti += tietue.paiva + QLatin1Char('\t') + nimet[i] + QLatin1Char('\t') + tietue.viimeinenVuosi + QLatin1Char('\t') + tietue.ensimmainenVuosi;
        if (tietue.loppusarkain) {
            teksti += QLatin1Char('\t');
        }
    }
    return teksti;
}

} // namespace nimipaivatiedot::data
