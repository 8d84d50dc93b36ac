#include "paivittaishaku.h"

#include "almanac/viikkokalenteri.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace paivittaishaku
{

namespace
{

constexpr QChar kenttaRaja = u'¶';
constexpr QChar tapahtumaRaja = u'‡';
constexpr QChar osaRaja = u'†';

// The store keeps a message's line break as the two characters backslash and n.
QString yhdelleRiville(QStringView teksti)
{
    return teksti.toString().replace(u"\\n"_s, u"  "_s);
}

// The date and key of one record's hits, made once per record.
struct Paiva {
    QString paivays;
    QString avain;
    Osuma osuma(QString sisalto) const
    {
        return {.paivays = paivays, .sisalto = std::move(sisalto), .avain = avain};
    }
};

Paiva paivaa(QStringView avain)
{
    return {.paivays = viikkokalenteri::vvvvkkpp2paivays(avain), .avain = avain.toString()};
}

// A long search stays responsive and lets cooperative work run between records.
void tauko(qsizetype i)
{
    if ((i & 0x3FF) == 0x3FF && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace

Tulos etsiTeksti(const QString &varasto, const QString &haku)
{
    Tulos tulos;
    if (haku.isEmpty()) {
        return tulos;
    }
    const QList<QStringView> rivit = QStringView(varasto).split(u'\n', Qt::SkipEmptyParts);
    qsizetype i = 0;
    for (const QStringView rivi : rivit) {
        tauko(++i);
        // Only the lines that hold the text anywhere are cut into their parts.
        if (!rivi.contains(haku, Qt::CaseInsensitive)) {
            continue;
        }
        tulos.loytyi = true;
        const QList<QStringView> kentat = rivi.split(kenttaRaja);
        const Paiva paiva = paivaa(kentat.first());
        if (kentat.size() > 1 && kentat[1].contains(haku, Qt::CaseInsensitive)) {
            tulos.rivit.append(paiva.osuma(yhdelleRiville(kentat[1])));
        }
        const QList<QStringView> palat = rivi.split(osaRaja);
        for (qsizetype p = 1; p < palat.size(); ++p) {
            if (palat[p].contains(haku, Qt::CaseInsensitive)) {
                tulos.rivit.append(paiva.osuma(yhdelleRiville(palat[p])));
            }
        }
    }
    return tulos;
}

Tulos etsiPaivista(const QString &varasto, qint64 alku, qint64 loppu)
{
    Tulos tulos;
    const QList<QStringView> rivit = QStringView(varasto).split(u'\n', Qt::SkipEmptyParts);
    qsizetype i = 0;
    for (const QStringView rivi : rivit) {
        tauko(++i);
        const qsizetype raja = rivi.indexOf(kenttaRaja);
        const qint64 luku = avainluku(raja < 0 ? rivi : rivi.left(raja));
        if (luku < alku || luku > loppu) {
            continue;
        }
        tulos.loytyi = true;
        const QList<QStringView> kentat = rivi.split(kenttaRaja);
        const Paiva paiva = paivaa(kentat.first());
        if (kentat.size() > 1 && !kentat[1].isEmpty()) {
            tulos.rivit.append(paiva.osuma(yhdelleRiville(kentat[1])));
        }
        if (kentat.size() < 3) {
            continue;
        }
        for (const QStringView merkinta : kentat[2].split(tapahtumaRaja)) {
            const QList<QStringView> osat = merkinta.split(osaRaja);
            if (osat.first().isEmpty()) {
                continue;
            }
            const QStringView teksti = osat.size() > 1 ? osat[1] : QStringView();
            tulos.rivit.append(paiva.osuma(osat.first() + u" — "_s + teksti));
        }
    }
    return tulos;
}

qint64 avainluku(QStringView teksti)
{
    teksti = teksti.trimmed();
    qint64 luku = 0;
    for (const QChar c : teksti) {
        if (!c.isDigit() || c.unicode() > u'9') {
            break;
        }
        if (luku > 99'999'999'999'999LL) {
            break;
        }
        luku = luku * 10 + (c.unicode() - u'0');
    }
    return luku;
}

QString taydennaPaivaTaiKuukausi(const QString &teksti)
{
    if (teksti.isEmpty()) {
        return u"01"_s;
    }
    if (teksti.size() == 1) {
        return u'0' + teksti;
    }
    return teksti;
}

QString taydennaVuosi(const QString &teksti, int nykyinenVuosi)
{
    const QString vuosi = QString::number(nykyinenVuosi);
    if (teksti.size() >= 4 || vuosi.size() < 4) {
        return teksti.isEmpty() ? vuosi : teksti;
    }
    return vuosi.left(4 - teksti.size()) + teksti;
}

QList<Sijainti> tulostusAsettelu(const QList<TulostusRivi> &rivit, double rivitysleveys, double sivunKorkeus)
{
    QList<Sijainti> sijainnit;
    sijainnit.reserve(rivit.size());
    int sivu = 0;
    int k = 0;
    qint64 e = 0;
    for (const TulostusRivi &rivi : rivit) {
        const auto tekstiY = [&] {
            return 94.0 + 32.0 * k + 11.0 * double(e);
        };
        const bool taynna = 124.0 + 32.0 * k + 11.0 * double(e) >= sivunKorkeus;
        // A row's own wrapped lines must fit above the bottom too.
        const bool yli = tekstiY() + rivi.alaosa > sivunKorkeus;
        if (k > 0 && (taynna || yli)) {
            ++sivu;
            k = 0;
            e = 0;
        }
        sijainnit.append({.sivu = sivu, .paivaysY = 80.0 + 32.0 * k + 11.0 * double(e), .tekstiY = tekstiY()});
        if (rivitysleveys > 0) {
            e = qint64(std::trunc(double(e) + rivi.leveys / rivitysleveys));
        }
        ++k;
    }
    return sijainnit;
}

} // namespace paivittaishaku
