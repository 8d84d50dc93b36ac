#include "icalajat.h"

#include "icaltuonti.h"
#include "platform/clock.h"

#include <QDateTime>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace icalajat
{

namespace
{

// The leading decimal number of a slice, 0 when it has none.
int luku(QStringView teksti)
{
    qsizetype n = 0;
    if (n < teksti.size() && (teksti[n] == u'-' || teksti[n] == u'+')) {
        ++n;
    }
    while (n < teksti.size() && teksti[n].isDigit() && teksti[n].unicode() < 128) {
        ++n;
    }
    bool ok = false;
    const int arvo = teksti.left(n).toInt(&ok);
    return ok ? arvo : 0;
}

// Characters `alku` (from 1) on, `maara` of them, as far as the text reaches.
QStringView osa(QStringView teksti, qsizetype alku, qsizetype maara)
{
    return teksti.mid(std::min(alku - 1, teksti.size()), maara);
}

// A moment built from its fields, each rolling over into the next larger unit.
QDateTime hetki(int vuosi, int kuukausi, int paiva, int tunti, int minuutti, const QTimeZone &vyohyke)
{
    const int kuukausia = vuosi * 12 + (kuukausi - 1);
    const QDate alku(kuukausia / 12, kuukausia % 12 + 1, 1);
    QDateTime tulos(alku.addDays(paiva - 1), QTime(0, 0), vyohyke);
    return tulos.addSecs(qint64(tunti) * 3600 + qint64(minuutti) * 60);
}

QString kaksi(int n)
{
    return u"%1"_s.arg(n, 2, 10, QChar(u'0'));
}

// The time part of a date-time text: after its first "T", up to the next one.
QStringView aikaosa(QStringView arvo)
{
    const qsizetype t = arvo.indexOf(u'T');
    QStringView loput = arvo.mid(t + 1);
    return loput.left(loput.indexOf(u'T'));
}

// Hours before the first ":", minutes between it and the next ":" or the end.
std::pair<int, int> tunnitJaMinuutit(QStringView aika)
{
    const qsizetype kaksoispiste = aika.indexOf(u':');
    if (kaksoispiste < 0) {
        return {luku(aika), 0};
    }
    QStringView minuutit = aika.mid(kaksoispiste + 1);
    return {luku(aika.left(kaksoispiste)), luku(minuutit.left(minuutit.indexOf(u':')))};
}

QDateTime paikallinenHetki(QStringView teksti, const QTimeZone &vyohyke)
{
    const auto [tunnit, minuutit] = tunnitJaMinuutit(aikaosa(teksti));
    return hetki(luku(osa(teksti, 1, 4)), luku(osa(teksti, 5, 2)), luku(osa(teksti, 7, 2)), tunnit, minuutit, vyohyke);
}

} // namespace

double maaritaAikaEro(const QDateTime &hetki)
{
    return hetki.toLocalTime().offsetFromUtc();
}

QString muunnaPaikallisAjaksi(QStringView arvo, const QTimeZone &vyohyke)
{
    if (arvo.size() < 14) {
        return osa(arvo, 1, 2) + u':' + osa(arvo, 3, 2);
    }
    const bool paivalla = arvo.contains(u'T');
    const QStringView aika = paivalla ? aikaosa(arvo) : arvo;
    const bool utc = arvo.endsWith(u'Z');
    const QTimeZone lahto = utc ? QTimeZone::utc() : vyohyke;
    const QDate tanaan = platform::clock::now().date();
    QDateTime h = paivalla ? hetki(luku(osa(arvo, 1, 4)), luku(osa(arvo, 5, 2)), luku(osa(arvo, 7, 2)), luku(osa(aika, 1, 2)), luku(osa(aika, 3, 2)), lahto)
                           : hetki(tanaan.year(), tanaan.month(), tanaan.day(), luku(osa(aika, 1, 2)), luku(osa(aika, 3, 2)), lahto);
    h = h.toTimeZone(vyohyke);
    const QString kello = kaksi(h.time().hour()) + u':' + kaksi(h.time().minute());
    if (!paivalla) {
        return kello;
    }
    return u"%1"_s.arg(h.date().year(), 4, 10, QChar(u'0')) + kaksi(h.date().month()) + kaksi(h.date().day()) + u'T' + kello;
}

QString palautaUTCpaivays(QStringView paiva, QStringView aika, const QTimeZone &vyohyke)
{
    const auto [tunnit, minuutit] = tunnitJaMinuutit(aika);
    const QDateTime h = hetki(luku(osa(paiva, 1, 4)), luku(osa(paiva, 5, 2)), luku(osa(paiva, 7, 2)), tunnit, minuutit, vyohyke).toUTC();
    return QString::number(h.date().year()) + kaksi(h.date().month()) + kaksi(h.date().day()) + u'T' + kaksi(h.time().hour()) + kaksi(h.time().minute())
        + u"00Z"_s;
}

QString tuoKellonaikaTekstina(QStringView aika, bool utc, const QDateTime &tanaan, const QTimeZone &vyohyke)
{
    if (aika.size() != 5) {
        return u"000000"_s;
    }
    if (!utc) {
        return aika.toString().remove(u':') + u"00"_s;
    }
    const QDate paiva = tanaan.toTimeZone(vyohyke).date();
    const QDateTime h = hetki(paiva.year(), paiva.month(), paiva.day(), luku(osa(aika, 1, 2)), luku(osa(aika, 4, 2)), vyohyke).toUTC();
    return kaksi(h.time().hour()) + kaksi(h.time().minute()) + u"00Z"_s;
}

QString ajanPituus(QStringView alku, QStringView loppu)
{
    const QTimeZone utc = QTimeZone::utc();
    return icaltuonti::ajanPituus(paikallinenHetki(alku, utc).secsTo(paikallinenHetki(loppu, utc)));
}

QString muunna_ical_tunneiskiJaMinuuteiksi(qint64 minuutit)
{
    const qint64 tunnit = minuutit >= 60 ? minuutit / 60 : 0;
    const qint64 loput = minuutit - tunnit * 60;
    const QString loppuosa = u"%1M"_s.arg(loput, 2, 10, QChar(u'0'));
    return tunnit == 0 ? u"-PT"_s + loppuosa : u"-PT%1H"_s.arg(tunnit) + loppuosa;
}

QString lisaaPaivia_iCalPaivaykseen(QStringView avain, qint64 paivia)
{
    const QDate paiva = hetki(luku(osa(avain, 1, 4)), luku(osa(avain, 5, 2)), luku(osa(avain, 7, 2)), 0, 0, QTimeZone::utc()).date().addDays(paivia);
    return QString::number(paiva.year()) + kaksi(paiva.month()) + kaksi(paiva.day());
}

QString lyhennaPitkatRivit(QStringView teksti)
{
    constexpr qsizetype pisin = 72;
    QString tulos;
    tulos.reserve(teksti.size() + teksti.size() / pisin * 3);
    bool ensimmainen = true;
    for (const QStringView rivi : teksti.split(u'\r')) {
        if (!ensimmainen) {
            tulos += u'\r';
        }
        ensimmainen = false;
        for (qsizetype i = 0; i < rivi.size(); i += pisin) {
            if (i > 0) {
                tulos += u"\r\n "_s;
            }
            tulos += rivi.mid(i, pisin);
        }
    }
    return tulos;
}

} // namespace icalajat
