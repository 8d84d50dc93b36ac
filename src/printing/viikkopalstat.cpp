/*
 * Lays out weeks as day columns on A5 or A4 pages and paints them. A layout is a list of half
 * pages, each with a page number, a heading day and columns, where days are counted from a Monday
 * and positions are in unscaled points. The painting loop turns those counts into dates, asks for
 * new pages as the page number rises, and draws a heading and then its day columns. Each day draws
 * its boxes, then sorts its event lines into them by starting hour or weekend day and wraps them
 * to the column width. Halves must be listed in rising page order.
 */
#include "viikkopalstat.h"

#include "almanac/viikkonumerointi.h"
#include "platform/date.h"
#include "platform/painting.h"
#include "text/catalog.h"

#include <QPainter>

#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace viikkopalstat
{

namespace
{

constexpr double kapea = 86.6; // a column of its own, and the pitch of such columns
constexpr double levea = 112.8; // a column the weekend shares, and its pitch
// Three boxes of 155.1 and two halves of 232.65 both add up to 465.3, so a shared weekend column
// ends level with the columns beside it. Change the two together.
constexpr double laatikko = 155.1; // height of a time-of-day box
constexpr double puolikas = 232.65; // height of a weekend half
constexpr double laatikoidenYla = 84.6;
constexpr double otsikkokaista = 349.5; // a heading is centred over this band from its origin
constexpr double oikeaPuolisko = 408; // the right half of an A4 sheet, from the left half
constexpr double A5vasen = 56.4;
constexpr double A5oikea = 14.1;

// Stands for a forced line break. It is always inserted with a space on both sides, so that
// splitting at spaces yields it as a token of its own.
const QString merkki = u"<\r>"_s;

QFont fontti(const QString &nimi, double koko)
{
    return platform::painting::namedFont(nimi, koko);
}

// The top of the boxes: the 15 is device units, added after scaling.
double laatikoidenAlku(const Mitat &m)
{
    return m.y(laatikoidenYla) + 15;
}

// Splits text into the pieces between which a row may break. The order of the replacements
// matters: a spaced hyphen becomes a dash first, so that the later step, which opens a break after
// every remaining hyphen, leaves it alone. A typed backslash-n and a real newline both become the
// break marker. Consecutive spaces leave empty tokens, which keep the spacing when the row is
// joined again.
QStringList sanat(const QString &teksti)
{
    QString valmis = teksti;
    valmis.replace(u" - "_s, u" \u2013 "_s);
    valmis.replace(u"\\n"_s, u" <\r> "_s, Qt::CaseInsensitive);
    valmis.replace(u"-"_s, u"- "_s);
    valmis.replace(u"\n"_s, u" <\r> "_s);
    QStringList palat;
    const QStringList sanalista = valmis.split(u' ');
    for (const QString &sana : sanalista) {
        if (!sana.contains(u"http://"_s, Qt::CaseInsensitive)) {
            palat.append(sana);
            continue;
        }
        // An address may break after any of its slashes.
        const QStringList osat = sana.split(u'/');
        for (qsizetype i = 0; i < osat.size(); ++i) {
            palat.append(i + 1 < osat.size() ? osat.at(i) + u'/' : osat.at(i));
        }
    }
    return palat;
}

// Takes the tokens from alku up to but not including loppu. Equal bounds give an empty string,
// which is how two markers in a row produce a blank row.
QString yhdista(const QStringList &palat, qsizetype alku, qsizetype loppu)
{
    return palat.mid(alku, loppu - alku).join(u' ');
}

} // namespace

// Fills rows greedily: s is the first token of the open row and j runs ahead until a marker, the
// last token or the width ends it. Every pass either moves s forward or finishes, so the loop ends
// even when a single token is wider than the column. The widths come from mittaa, so leveys must
// be in the same units.
QStringList RivitaTeksti(const QString &teksti, double leveys, const Mittari &mittaa)
{
    if (teksti.isEmpty()) {
        return {};
    }
    const QStringList palat = sanat(teksti);
    const double valistys = std::trunc(mittaa(u" "_s));
    QList<double> leveydet;
    leveydet.reserve(palat.size());
    for (const QString &pala : palat) {
        leveydet.append(pala.isEmpty() ? valistys : mittaa(pala));
    }
    QStringList rivit;
    const qsizetype n = palat.size() - 1;
    qsizetype s = 0;
    bool valmis = false;
    while (!valmis) {
        double summa = 0;
        for (qsizetype j = s;; ++j) {
            if (palat.at(j).compare(merkki, Qt::CaseInsensitive) == 0) {
                rivit.append(yhdista(palat, s, j));
                s = j + 1;
                valmis = j == n;
                break;
            }
            // Each token is counted with a space after it, even the last in the row. With a space
            // of 5 and two tokens of 30 the sum is 70, so a width of 65 already breaks the row.
            summa += leveydet.at(j) + valistys;
            if (j == n) {
                // At the last token the row either fits whole or gives that token a row of its
                // own. When s equals n the token is alone already, and splitting would add an
                // empty row before it.
                if (summa <= leveys || s == n) {
                    rivit.append(yhdista(palat, s, n + 1));
                } else {
                    rivit.append(yhdista(palat, s, n));
                    rivit.append(palat.at(n));
                }
                valmis = true;
                break;
            }
            if (summa > leveys) {
                // A token wider than the line by itself stands alone.
                const qsizetype loppu = j == s ? j + 1 : j;
                rivit.append(yhdista(palat, s, loppu));
                s = loppu;
                break;
            }
        }
    }
    // Removes the spaces that joining put after hyphens and slashes, so a word or address whose
    // pieces share a row reads unbroken.
    for (QString &rivi : rivit) {
        rivi.replace(u"- "_s, u"-"_s);
        rivi.replace(u"/ "_s, u"/"_s);
    }
    return rivit;
}

// A weekend half takes all its lines, whatever their hour. Elsewhere up to two leading digits are
// read as the hour: "9.30" gives 9 and the morning, "12:15" the afternoon, "18" the evening. A
// line without a leading digit counts as 0 and lands in the morning box.
Lohko lohko(const QString &rivi, Sarake sarake)
{
    if (sarake == Sarake::Lauantai) {
        return Lohko::Lauantai;
    }
    if (sarake == Sarake::Sunnuntai) {
        return Lohko::Sunnuntai;
    }
    int tunti = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(2, rivi.size()) && rivi.at(i).isDigit(); ++i) {
        tunti = tunti * 10 + rivi.at(i).digitValue();
    }
    return tunti >= 18 ? Lohko::Ilta : tunti >= 12 ? Lohko::Iltapaiva : Lohko::Aamu;
}

void TulostaTapahtuma(QPainter &g, const Sisalto &sisalto, int kuukausi, int paiva, double vasen, const Mitat &m, double leveys, Sarake sarake)
{
    if (!sisalto.tulostaTapahtumat) {
        return;
    }
    const double koko = 9 * m.sx;
    const QFont entinenFontti = g.font();
    const QPen entinenKyna = g.pen();
    g.setFont(fontti(u"PT Sans Narrow"_s, koko));
    g.setPen(Qt::black);
    const bool taulussa = sisalto.paivittaisTapahtumat && kuukausi >= 1 && kuukausi <= 12 && paiva >= 1 && paiva <= 31;
    const QString teksti = taulussa ? (*sisalto.paivittaisTapahtumat)[std::size_t(kuukausi)][std::size_t(paiva)] : QString();
    if (!teksti.isEmpty()) {
        // In the font as the page sets it, so that the lines fit the printed column.
        const Mittari mittaa = [&g](const QString &s) {
            return platform::painting::textWidth(g, s);
        };
        // The block's numeric value indexes both listat and ylat, so the enum and the list of tops
        // must keep the same order. Each source line is placed as a whole: the rows it wraps into
        // stay in its block, whatever digits they begin with.
        std::array<QStringList, 5> listat;
        const QStringList lahteet = teksti.split(u'\n');
        for (const QString &lahde : lahteet) {
            listat[std::size_t(lohko(lahde, sarake))] += RivitaTeksti(lahde, leveys, mittaa);
        }
        const double T = laatikoidenAlku(m);
        const std::array<double, 5> ylat = {T, T + 155 * m.sy, T + 310 * m.sy, T, T + 233 * m.sy};
        for (std::size_t l = 0; l < listat.size(); ++l) {
            for (qsizetype i = 0; i < listat[l].size(); ++i) {
                platform::painting::drawWrappedText(g, listat[l].at(i), vasen + 1 * m.sx, ylat[l] + double(i + 1) * koko, leveys);
            }
        }
    }
    g.setFont(entinenFontti);
    g.setPen(entinenKyna);
}

// Here vasen is already in device units, while the other measures are scaled inside. The weekday
// comes from the date itself, and a Saturday or Sunday gets a half column only when
// yhdistettyViikonloppu is set.
void PJ_TulostaYksiPaiva(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, double vasen, bool yhdistettyViikonloppu)
{
    const double W = (yhdistettyViikonloppu ? levea : kapea) * m.sx;
    const int viikonpaiva = paiva.dayOfWeek(); // 1 Sunday … 7 Saturday
    Sarake sarake = Sarake::Kokonainen;
    if (yhdistettyViikonloppu && viikonpaiva == 7) {
        sarake = Sarake::Lauantai;
    } else if (yhdistettyViikonloppu && viikonpaiva == 1) {
        sarake = Sarake::Sunnuntai;
    }
    QPen kyna(Qt::black, 0.5 * m.sx);
    g.setPen(kyna);
    const QStringList nimet = text::list(u"globaalitTermit.Maanantai_Tiistai_Keskiv");
    // The names run Monday first but dayOfWeek starts at Sunday: 1 maps to index 6, 2 to 0 and 7
    // to 5.
    const QString nimi = nimet.size() == 7 ? nimet.at(viikonpaiva == 1 ? 6 : viikonpaiva - 2) : QString();
    const QString otsikko = QString::number(paiva.day()) + u' ' + nimi;
    g.setFont(fontti(u"PT Sans Narrow Bold"_s, 14 * m.sy));
    const double leveys = platform::painting::textWidth(g, otsikko);
    const double pohja = sarake == Sarake::Sunnuntai ? laatikoidenYla + puolikas - 2 : laatikoidenYla - 2;
    platform::painting::drawText(g, otsikko, vasen + W / 2 - leveys / 2, m.y(pohja));

    kyna.setColor(viikkoaukeama::viivanVari(sisalto.variValinta));
    g.setPen(kyna);
    g.setBrush(Qt::NoBrush);
    const double T = laatikoidenAlku(m);
    switch (sarake) {
    case Sarake::Kokonainen:
        for (int k = 0; k < 3; ++k) {
            g.drawRect(QRectF(vasen, T + k * laatikko * m.sy, W, laatikko * m.sy));
        }
        break;
    case Sarake::Lauantai:
        g.drawRect(QRectF(vasen, T, W, puolikas * m.sy));
        break;
    case Sarake::Sunnuntai:
        g.drawRect(QRectF(vasen, T + puolikas * m.sy, W, puolikas * m.sy));
        break;
    }
    // Black is put back even when no events are printed, because the heading of the next half sets
    // no pen of its own and would otherwise take the line colour.
    kyna.setColor(Qt::black);
    g.setPen(kyna);
    TulostaTapahtuma(g, sisalto, paiva.month(), paiva.day(), vasen, m, W, sarake);
}

// Week number, month and year all come from the one date given, so the two halves of a week can
// name different months: with Monday on 30 June the left says June and the right, dated Thursday,
// says July.
QString otsikkoteksti(const platform::Date &paiva)
{
    const QStringList kuukaudet = text::list(u"globaalitTermit.Tammikuu_Helmikuu_Maalis");
    return text::t(u"globaalitTermit.Viikko") + u' ' + QString::number(viikkonumerointi::mikaViikkoNumero(paiva.shortDate())) + u"   "_s
        + kuukaudet.value(paiva.month() - 1) + u' ' + QString::number(paiva.year());
}

void tulostaOtsikko(QPainter &g, const Mitat &m, const platform::Date &paiva, double keskipiste)
{
    const QString teksti = otsikkoteksti(paiva);
    g.setFont(fontti(u"PT Sans Narrow Bold"_s, 18 * m.sy));
    const double w = platform::painting::textWidth(g, teksti);
    platform::painting::drawText(g, teksti, m.x(keskipiste) - w / 2, m.y(35));
}

namespace
{

// `paivia` days from `ensimmainen` in the slots from `alku` on, `vali` apart; with the weekend in
// one column Saturday and Sunday share the last slot.
QList<Palsta> palstat(int ensimmainen, int paivia, double alku, bool yhdistetty)
{
    const double vali = yhdistetty ? levea : kapea;
    QList<Palsta> tulos;
    int paikka = 0;
    for (int d = ensimmainen; d < ensimmainen + paivia; ++d) {
        const int viikonpaiva = d % 7; // 0 Monday
        Sarake sarake = Sarake::Kokonainen;
        if (yhdistetty && viikonpaiva == 5) {
            sarake = Sarake::Lauantai;
        } else if (yhdistetty && viikonpaiva == 6) {
            sarake = Sarake::Sunnuntai;
            // Steps back to Saturday's slot. From Thursday at 14.1 the four days stand at 14.1,
            // 126.9, 239.7 and 239.7. A range with a shared weekend must therefore not begin on a
            // Sunday.
            --paikka;
        }
        tulos.append({d, alku + paikka * vali, sarake});
        ++paikka;
    }
    return tulos;
}

Puolisko puolisko(int sivu, int otsikonPaiva, double alku, QList<Palsta> p)
{
    return {sivu, otsikonPaiva, alku + otsikkokaista / 2, std::move(p)};
}

} // namespace

// With a shared weekend the pages hold three and four days in three slots each; otherwise four and
// three days in four slots. The right heading is dated by day 3, Thursday, in both cases.
Asettelu kahdelleA5sivulle(bool yhdistettyViikonloppu)
{
    if (yhdistettyViikonloppu) {
        return {puolisko(0, 0, A5vasen, palstat(0, 3, A5vasen, true)), puolisko(1, 3, A5oikea, palstat(3, 4, A5oikea, true))};
    }
    // The right page's first slot stays blank.
    return {puolisko(0, 0, A5vasen, palstat(0, 4, A5vasen, false)), puolisko(1, 3, A5oikea, palstat(4, 3, A5oikea + kapea, false))};
}

// Both halves are on page 0. The left one starts at the narrow margin of 14.1 and the right one at
// 408 + 56.4 = 464.4, which leaves the wider gap at the middle of the sheet.
Asettelu A4arkille(bool yhdistettyViikonloppu)
{
    const double oikea = oikeaPuolisko + A5vasen;
    if (yhdistettyViikonloppu) {
        return {puolisko(0, 0, A5oikea, palstat(0, 3, A5oikea, true)), puolisko(0, 3, oikea, palstat(3, 4, oikea, true))};
    }
    // The left half's first slot stays blank.
    return {puolisko(0, 0, A5oikea, palstat(0, 3, A5oikea + kapea, false)), puolisko(0, 3, oikea, palstat(3, 4, oikea, false))};
}

Asettelu kuukaudenViikot()
{
    // Per page: the week of its left half (Monday to Wednesday) and of its right half (Thursday
    // to Sunday), 0 for none.
    static constexpr std::array<std::pair<int, int>, 6> viikot = {{{2, 0}, {1, 1}, {4, 2}, {3, 3}, {6, 4}, {5, 5}}};
    const double oikea = oikeaPuolisko + A5vasen;
    Asettelu tulos;
    for (int sivu = 0; sivu < int(viikot.size()); ++sivu) {
        const auto [vasen, oikeaViikko] = viikot[std::size_t(sivu)];
        const int v = 7 * (vasen - 1);
        tulos.append(puolisko(sivu, v, A5oikea, palstat(v, 3, A5oikea, true)));
        if (oikeaViikko > 0) {
            const int o = 7 * (oikeaViikko - 1) + 3;
            tulos.append(puolisko(sivu, o, oikea, palstat(o, 4, oikea, true)));
        }
    }
    return tulos;
}

// Reads the count from the last half alone, which holds because layouts list their halves in
// rising page order.
int sivuja(const Asettelu &asettelu)
{
    return asettelu.isEmpty() ? 0 : asettelu.constLast().sivu + 1;
}

// Sunday closes the week here, so it goes back six days; Monday, value 2, moves by 0 and Saturday,
// value 7, by 5.
platform::Date viikonMaanantai(const platform::Date &paiva)
{
    platform::Date d = paiva;
    const int viikonpaiva = d.dayOfWeek();
    d.addDays(viikonpaiva == 1 ? -6 : -(viikonpaiva - 2));
    return d;
}

// The flag must be the one the layout was built with: it decides column width and half boxes here,
// while the layout has already fixed the positions.
void tulosta(QPainter &g,
    const Mitat &m,
    const Sisalto &sisalto,
    const platform::Date &maanantai,
    const Asettelu &asettelu,
    bool yhdistettyViikonloppu,
    const std::function<void()> &uusiSivu)
{
    const auto paiva = [&maanantai](int siirto) {
        platform::Date d = maanantai;
        d.addDays(siirto);
        return d;
    };
    int sivu = 0;
    for (const Puolisko &p : asettelu) {
        // Painting starts on the page it finds, and a new one is requested just before the first
        // half that needs it, so none follows the last. An empty callback is skipped.
        for (; sivu < p.sivu; ++sivu) {
            if (uusiSivu) {
                uusiSivu();
            }
        }
        tulostaOtsikko(g, m, paiva(p.otsikonPaiva), p.keskipiste);
        for (const Palsta &palsta : p.palstat) {
            PJ_TulostaYksiPaiva(g, m, sisalto, paiva(palsta.paiva), m.x(palsta.x), yhdistettyViikonloppu);
        }
    }
}

void PJ_TulostaViikko(
    QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, bool yhdistettyViikonloppu, const std::function<void()> &uusiSivu)
{
    tulosta(g, m, sisalto, viikonMaanantai(paiva), kahdelleA5sivulle(yhdistettyViikonloppu), yhdistettyViikonloppu, uusiSivu);
}

void PJ_TulostaViikkoA4arkinAukeamalle(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, bool yhdistettyViikonloppu)
{
    tulosta(g, m, sisalto, viikonMaanantai(paiva), A4arkille(yhdistettyViikonloppu), yhdistettyViikonloppu, {});
}

// Starts from the Monday on or before the 1st, which may lie in the previous month, and always
// uses the shared weekend column, as the month layout is built for it.
void PJ_TulostaViikotAukeamittain(QPainter &g, const Mitat &m, const Sisalto &sisalto, const platform::Date &paiva, const std::function<void()> &uusiSivu)
{
    platform::Date ensimmainen = paiva;
    ensimmainen.setDay(1);
    tulosta(g, m, sisalto, viikonMaanantai(ensimmainen), kuukaudenViikot(), true, uusiSivu);
}

} // namespace viikkopalstat
