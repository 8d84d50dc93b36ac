#include "paivittaishaku.h"

#include "almanac/viikkokalenteri.h"
#include "text/tekstihaku.h"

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

// A long search stays responsive and lets cooperative work run between records.
void tauko(qsizetype i)
{
    if ((i & 0x3FF) == 0x3FF && QCoreApplication::instance()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

// The store keeps a message's line break as the two characters backslash and n.
QString yhdelleRiville(QStringView teksti)
{
    QString rivi = teksti.toString();
    // Most hits hold no backslash, and one character is found far faster than the pair.
    if (teksti.contains(u'\\')) {
        rivi.replace(u"\\n"_s, u"  "_s);
    }
    return rivi;
}

// Calls `teko` with each non-empty record of the store text, without first making a list of them.
template<typename Teko>
void jokaTietue(QStringView varasto, Teko teko)
{
    qsizetype i = 0;
    for (qsizetype alku = 0; alku < varasto.size();) {
        qsizetype loppu = varasto.indexOf(u'\n', alku);
        if (loppu < 0) {
            loppu = varasto.size();
        }
        if (loppu > alku) {
            tauko(++i);
            teko(varasto.sliced(alku, loppu - alku));
        }
        alku = loppu + 1;
    }
}

// The text from just after position `raja` to the next `erotin` or the end.
QStringView palaRajalta(QStringView rivi, qsizetype raja, QChar erotin)
{
    const qsizetype loppu = rivi.indexOf(erotin, raja + 1);
    return rivi.sliced(raja + 1, (loppu < 0 ? rivi.size() : loppu) - raja - 1);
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

} // namespace

Tulos etsiTeksti(QString varasto, const QString &haku)
{
    Tulos tulos;
    if (haku.isEmpty()) {
        return tulos;
    }
    const tekstihaku::Haku haettava(haku);
    const auto loytyy = [&haettava](QStringView teksti) {
        return haettava.etsi(teksti) >= 0;
    };
    jokaTietue(varasto, [&](QStringView rivi) {
        // Only the lines that hold the text anywhere are looked at piece by piece.
        if (!loytyy(rivi)) {
            return;
        }
        tulos.loytyi = true;
        const qsizetype viestinRaja = rivi.indexOf(kenttaRaja);
        const Paiva paiva = paivaa(viestinRaja < 0 ? rivi : rivi.first(viestinRaja));
        if (viestinRaja >= 0) {
            if (const QStringView viesti = palaRajalta(rivi, viestinRaja, kenttaRaja); loytyy(viesti)) {
                tulos.rivit.append(paiva.osuma(yhdelleRiville(viesti)));
            }
        }
        for (qsizetype raja = rivi.indexOf(osaRaja); raja >= 0; raja = rivi.indexOf(osaRaja, raja + 1)) {
            if (const QStringView pala = palaRajalta(rivi, raja, osaRaja); loytyy(pala)) {
                tulos.rivit.append(paiva.osuma(yhdelleRiville(pala)));
            }
        }
    });
    return tulos;
}

Tulos etsiPaivista(QString varasto, qint64 alku, qint64 loppu)
{
    Tulos tulos;
    jokaTietue(varasto, [&](QStringView rivi) {
        const qsizetype raja = rivi.indexOf(kenttaRaja);
        const qint64 luku = avainluku(raja < 0 ? rivi : rivi.left(raja));
        if (luku < alku || luku > loppu) {
            return;
        }
        tulos.loytyi = true;
        const QList<QStringView> kentat = rivi.split(kenttaRaja);
        const Paiva paiva = paivaa(kentat.first());
        if (kentat.size() > 1 && !kentat[1].isEmpty()) {
            tulos.rivit.append(paiva.osuma(yhdelleRiville(kentat[1])));
        }
        if (kentat.size() < 3) {
            return;
        }
        for (const QStringView merkinta : kentat[2].split(tapahtumaRaja)) {
            const QList<QStringView> osat = merkinta.split(osaRaja);
            if (osat.first().isEmpty()) {
                continue;
            }
            const QStringView teksti = osat.size() > 1 ? osat[1] : QStringView();
            tulos.rivit.append(paiva.osuma(osat.first() + u" — "_s + teksti));
        }
    });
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
