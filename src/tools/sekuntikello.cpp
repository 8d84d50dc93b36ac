/*
 * Computes what the stopwatch windows show, speak and log, and how large the big-number window is,
 * in free functions that keep no state. luku() turns field text into a number, and kaksi() writes
 * a number with at least two digits. osiin() splits seconds into the parts that aikaTeksti() and
 * numerot() take, while asetettuAika() and asetettuAikaTeksti() read the same three fields,
 * seconds first.
 */
#include "sekuntikello.h"

#include "platform/numbertext.h"
#include "text/catalog.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace sekuntikello
{

namespace
{
QString kaksi(qint64 luku)
{
    return u"%1"_s.arg(luku, 2, 10, QLatin1Char('0'));
}

qint64 luku(const QString &teksti)
{
    const double arvo = platform::numericValue(teksti);
    if (!std::isfinite(arvo)) {
        return 0;
    }
    // The fraction is cut toward zero, 2.7 to 2. The bound keeps the conversion defined and leaves
    // room for asetettuAika(), where 3600 times 1e12 still fits qint64.
    return qint64(std::trunc(std::clamp(arvo, -1e12, 1e12)));
}

QString minuutteina(qint64 minuutit)
{
    return u"%1 %2"_s.arg(minuutit).arg(text::t(minuutit == 1 ? u"aikalaskuriikkuna.ali_minuutti" : u"aikalaskuriikkuna.ali_minuuttia"));
}

QString sekunteina(qint64 sekunnit)
{
    return u"%1 %2"_s.arg(sekunnit).arg(text::t(u"aikalaskuriikkuna.ali_sekuntia"));
}

QString ilmanErottimia(QString teksti)
{
    for (QChar &c : teksti) {
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            c = u' ';
        }
    }
    return teksti;
}
} // namespace

Osat osiin(qint64 sekunnit)
{
    // 3725 s give 1, 2 and 5; -3725 s give -1, -2 and -5, as C++ division and remainder cut toward
    // zero.
    const qint64 jaannos = sekunnit % 3600;
    return {sekunnit / 3600, jaannos / 60, jaannos % 60};
}

QString aikaTeksti(const Osat &aika)
{
    return kaksi(aika.tunnit) + u':' + kaksi(aika.minuutit) + u':' + kaksi(aika.sekunnit);
}

std::array<int, 6> numerot(const Osat &aika)
{
    // Division cut toward zero: a negative part gives a negative digit, a part over 99 a tens
    // digit over 9; the display blanks both.
    const auto pari = [](qint64 arvo) {
        // 1234 hours give tens of 123, held to 10, and ones of 4.
        return std::pair {int(std::clamp<qint64>(arvo / 10, -1, 10)), int(arvo % 10)};
    };
    const auto [ht, hy] = pari(aika.tunnit);
    const auto [mt, my] = pari(aika.minuutit);
    const auto [st, sy] = pari(aika.sekunnit);
    return {ht, hy, mt, my, st, sy};
}

QString puhuttavaAika(qint64 minuutit, qint64 sekunnit, bool laskeva)
{
    if (laskeva && minuutit == 0 && (sekunnit == 0 || sekunnit == 5)) {
        return sekunteina(sekunnit);
    }
    if (sekunnit == 0) {
        return minuutit == 0 ? QString() : minuutteina(minuutit);
    }
    // At 2:30 both parts are named, at 0:30 the seconds alone.
    if (sekunnit == 15 || sekunnit == 30 || sekunnit == 45) {
        return minuutit == 0 ? sekunteina(sekunnit) : minuutteina(minuutit) + u", "_s + sekunteina(sekunnit);
    }
    return {};
}

qint64 asetettuAika(const std::array<QString, 3> &kentat)
{
    return 3600 * luku(kentat[2]) + 60 * luku(kentat[1]) + luku(kentat[0]);
}

QString asetettuAikaTeksti(const std::array<QString, 3> &kentat)
{
    // Nothing is carried over: 90 in the minutes field reads 00:90:00 here, while asetettuAika()
    // counts 5400 s.
    return kaksi(luku(kentat[2])) + u':' + kaksi(luku(kentat[1])) + u':' + kaksi(luku(kentat[0]));
}

int askel(int indeksi, const QString &teksti, int suunta)
{
    const int suurin = indeksi == 2 ? 23 : 59;
    // A value outside the range joins the wrap: 75 minutes stepped down is 74, still over 59, and
    // gives 0.
    const qint64 arvo = luku(teksti) + suunta;
    if (arvo > suurin) {
        return 0;
    }
    if (arvo < 0) {
        return suurin;
    }
    return int(arvo);
}

QByteArray lokitiedosto(const QString &nimi, const QList<Lokimerkinta> &merkinnat)
{
    const QChar lf = u'\n';
    const QChar tab = u'\t';
    QString teksti = ilmanErottimia(nimi) + lf + lf;
    teksti += text::t(u"globaalitTermit.Aika") + tab + text::t(u"globaalitTermit.Tapahtuma") + tab + text::t(u"globaalitTermit.Naytto") + tab
        + text::t(u"globaalitTermit.Saato") + lf;
    for (const Lokimerkinta &m : merkinnat) {
        // Entry fields are written as they come, so whoever fills a Lokimerkinta must keep TAB and
        // line breaks out of them.
        teksti += m.merkintahetki + tab + m.selite + tab + m.mittarilukema + tab + m.saadettyAika + lf;
    }
    return teksti.toUtf8();
}

QString lokitiedostonNimi(const QString &nimi, bool lokiikkunasta)
{
    if (nimi.isEmpty() && lokiikkunasta) {
        return text::t(u"globaalitTermit.Zidoziv_txt");
    }
    return nimi + u".txt"_s;
}

IsoKoko isonNumeronAlkukoko(qint64 toiveLeveys, int kaytettavaLeveys)
{
    // With 1000 available the limit is 950: a wish of 0 or of 1200 opens at 950 by 271 with text
    // size 195.
    const int rajana = kaytettavaLeveys - 50;
    const int leveys = toiveLeveys > 0 && toiveLeveys <= rajana ? int(toiveLeveys) : rajana;
    const int korkeus = int(leveys * (double(isoAlkukorkeus) / isoAlkuleveys));
    return {leveys, korkeus, int(double(korkeus) / isoAlkukorkeus * isoAlkuTekstinkoko)};
}

IsoKoko isonNumeronSovitus(int leveys, int korkeus, int kaytettavaLeveys, int tekstinKoko)
{
    const double suhde = double(isoAlkuleveys) / isoAlkukorkeus;
    // An exact comparison works here, as the ratio 3.5 and whole pixel counts have exact doubles.
    if (double(leveys) == korkeus * suhde) {
        return {leveys, korkeus, tekstinKoko};
    }
    const int rajana = kaytettavaLeveys - 50;
    // With 1000 available, height 240 gives 840 by 240 and text size 172; height 300 would need a
    // width of 1050, over 950, so the result is 950 by 271 with text size 195.
    if (korkeus * suhde <= rajana) {
        leveys = int(korkeus * suhde);
    } else {
        korkeus = int(rajana / suhde);
        leveys = rajana;
    }
    return {leveys, korkeus, int(double(korkeus) / isoAlkukorkeus * isoAlkuTekstinkoko)};
}

} // namespace sekuntikello
