/*
 * Turns a shown month into a grid of day numbers and week numbers, and fills per-day tables that a
 * painter can look up by month and day. LaskePaivaMatriisi drives it: it lays out the 42 days,
 * takes the year's holiday tables from the almanac, then reads events and date lists through the
 * callbacks in lahteet. Changing the date only moves kalenterinPaivays, so LaskePaivaMatriisi has
 * to follow before the cell queries agree with it. Those queries work out a cell's month and year
 * from its row and day number together with the shown date.
 */
#include "skaalautuvakalenterimalli.h"

#include "almanac/globaalitermit.h"
#include "almanac/juhlapaivatiedot.h"
#include "platform/clock.h"
#include "platform/numbertext.h"
#include "store/paivatietue.h"
#include "text/catalog.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

using platform::Date;

namespace
{

// The grid begins at most six days before the 1st and shows 42 days; 48 days from six days
// before the 1st cover it whatever weekday the month begins on.
constexpr int tapahtumaPaiviaEnnen = 6;
// A month beginning on Monday needs all 48 days, six unseen ones and the 42 shown; one beginning
// on Sunday uses the first 42.
constexpr int tapahtumaPaivia = 48;

// Monday 1 … Sunday 7 (the date type counts from Sunday).
int viikonpaivaMaanantaista(const Date &paiva)
{
    // Sunday arrives as 1 and gives 6 % 7 + 1 = 7; Monday arrives as 2 and gives 7 % 7 + 1 = 1.
    return (paiva.dayOfWeek() + 5) % 7 + 1;
}

int paiviaKuussa(int vuosi, int kuukausi)
{
    // Day 0 of the following month is the last day of this one. For December the month becomes 13,
    // which the date type carries into January of the next year.
    return Date(vuosi, kuukausi + 1, 0).day();
}

// Puts the default value in every slot, day 0 included: false for the flags, an empty string for
// the texts.
template<typename T>
void tyhjenna(SkaalautuvaKalenteriMalli::PaivaTaulu<T> &taulu)
{
    for (auto &kuukausi : taulu) {
        kuukausi.fill(T {});
    }
}

// A numeric field of a date-list line, cut toward zero; 0 for no number.
int kentta(QStringView teksti)
{
    const double arvo = platform::numericValue(teksti);
    // The finite and size tests come before the cast, because converting NaN or a number too large
    // for int is undefined. A 0 in the month or day makes listanPaivat drop the line.
    return std::isfinite(arvo) && std::abs(arvo) < 1e6 ? int(arvo) : 0;
}

struct ListanPaiva {
    int vuosi;
    int kuukausi;
    int paiva;
};

// The days of a list of dates, one per line. Every month calendar marks the same lists, so each
// kind of list is read once for its current text.
const std::vector<ListanPaiva> &listanPaivat(const QString &lista, bool lyhytPaivays)
{
    // The text last read and the days found in it. The optional tells "nothing read yet" from an
    // empty list, which is a valid text to have read.
    struct Luettu {
        std::optional<QString> lista;
        std::vector<ListanPaiva> paivat;
    };
    // One slot for each date form, shared by all models. A slot holds only its latest text, so a
    // returned reference keeps its contents until the same form is asked for with a different
    // text.
    static std::array<Luettu, 2> luetut;
    Luettu &luettu = luetut[lyhytPaivays ? 1 : 0];
    if (luettu.lista == lista) {
        return luettu.paivat;
    }
    luettu.lista = lista;
    luettu.paivat.clear();
    const QString rivit = globaalitTermit::KorjaaEndofline(lista);
    for (const QStringView rivi : QStringView(rivit).split(u'\n', Qt::SkipEmptyParts)) {
        // The special days are the user's short dates, read as dates.
        if (lyhytPaivays) {
            // A line that does not parse is skipped, and the rest of the list is still read.
            if (const std::optional<Date> paiva = platform::parseDate(rivi)) {
                luettu.paivat.push_back({paiva->year(), paiva->month(), paiva->day()});
            }
            continue;
        }
        // "5.3.2024" splits into 5, 3 and 2024, so the year is the last part. A closing dot, as in
        // "5.3.2024.", makes a fourth, empty part and the line is dropped.
        const QList<QStringView> kentat = rivi.split(u'.');
        // The due dates come from another program: a line that is no date inside the tables is
        // passed over.
        if (kentat.size() != 3) {
            continue;
        }
        const ListanPaiva paiva {kentta(kentat[2]), kentta(kentat[1]), kentta(kentat[0])};
        // Month and day become table indexes in merkitseLista without another check, so these
        // bounds are what keeps its writes inside the tables.
        if (paiva.kuukausi < 1 || paiva.kuukausi > 12 || paiva.paiva < 1 || paiva.paiva > 31) {
            continue;
        }
        luettu.paivat.push_back(paiva);
    }
    return luettu.paivat;
}

} // namespace

// A control of 802 by 602 gives a grid of 800 by 600, cells of 100 by 75 and gmin 600. The cell
// sizes are fractional, so eight cells fill the grid without a rounding remainder.
KuukausiGeometria KuukausiGeometria::koolle(QSize koko)
{
    KuukausiGeometria g;
    g.leveys = koko.width();
    g.korkeus = koko.height();
    g.gw = g.leveys - 2;
    g.gh = g.korkeus - 2;
    g.cw = g.gw / 8.0;
    g.ch = g.gh / 8.0;
    g.gmin = g.gh <= g.gw ? g.gh : g.gw;
    return g;
}

double KuukausiGeometria::skaalattuFontinKoko() const
{
    // Three thirty-seconds of the smaller side: gmin 600 gives 37.5 + 18.75 = 56.25.
    return gmin / 16.0 + gmin / 32.0;
}

double KuukausiGeometria::erityisMerkinKoko() const
{
    // Five thirty-seconds of the smaller side: gmin 600 gives 75 + 18.75 = 93.75.
    return gmin / 8.0 + gmin / 32.0;
}

QRectF KuukausiGeometria::solu(int c, int r) const
{
    return {c * cw, r * ch, cw, ch};
}

std::optional<QPoint> kuukausiSoluPisteessa(QPointF piste, QSize koko)
{
    // Without this test a zero size would become a divisor, and the infinite or NaN quotient could
    // reach the casts to int below.
    if (koko.width() <= 0 || koko.height() <= 0) {
        return std::nullopt;
    }
    // Cut toward zero: a point just left of or above the control still lies in column or row 0.
    const double sarake = std::trunc(piste.x() / (koko.width() / 8.0));
    const double rivi = std::trunc(piste.y() / (koko.height() / 8.0));
    // In a control 800 wide, x = -50 gives -0.5, cut to minus zero, which is not below 0 and so
    // passes. x = -100 gives -1 and x = 800 gives 8, and both are refused.
    if (sarake < 0 || sarake > 7 || rivi < 0 || rivi > 7) {
        return std::nullopt;
    }
    return QPoint(int(sarake), int(rivi));
}

SkaalautuvaKalenteriMalli::SkaalautuvaKalenteriMalli()
    : kalenterinPaivays(Date::now())
{
}

void SkaalautuvaKalenteriMalli::taytaPaivaMatriisi()
{
    const int vuosi = kalenterinPaivays.year();
    const int kuukausi = kalenterinPaivays.month();
    const Date ensimmainen(vuosi, kuukausi, 1);
    const int w = viikonpaivaMaanantaista(ensimmainen);

    for (auto &sarake : PaivaMatriisi) {
        sarake.fill(0);
    }
    // Goes back to the Monday on or before the 1st by letting the day run below 1. If the 1st is a
    // Wednesday, w is 3 and the day is -1, two days before the 1st.
    Date paiva(vuosi, kuukausi, 1 - (w - 1));
    for (int r = 2; r <= 7; ++r) {
        // Must be read before the inner loop moves the date on: here it stands on the row's
        // Monday, and an ISO week runs from Monday to Sunday, so the number holds for the whole
        // row.
        viikkonumerot[std::size_t(r - 2)] = paiva.toQDate().weekNumber();
        for (int c = 1; c <= 7; ++c) {
            PaivaMatriisi[std::size_t(c)][std::size_t(r)] = paiva.day();
            paiva.addDays(1);
        }
    }
    // The date stays on the month's last day, with its time of day.
    kalenterinPaivays.set(vuosi, kuukausi, paiviaKuussa(vuosi, kuukausi), kalenterinPaivays.hour(), kalenterinPaivays.minute(), kalenterinPaivays.second());
}

void SkaalautuvaKalenteriMalli::LaskePaivaMatriisi()
{
    const int vuosi = kalenterinPaivays.year();
    taytaPaivaMatriisi();
    // These tables are replaced whole with the year's values, so they need no clearing first,
    // unlike the three passes below.
    merkitseVuodenPaivat(vuosi, naytaLiputusPaivat, naytaJuhlapaivienNimet);
    if (naytaPaivittaisTapahtumat) {
        merkitsePaivittaistapahtumat();
        merkitseEraantymisPaivat();
        merkitseErityisPaivat();
    }
}

void SkaalautuvaKalenteriMalli::Aseta_kalenteriPaivays(int paiva, int kuukausi, int vuosi)
{
    kalenterinPaivays = Date(vuosi, kuukausi, paiva);
    KorostaKuluvaKuukausi();
}

// Moves the date only; the matrix and the marks stay those of the old month until
// LaskePaivaMatriisi runs.
void SkaalautuvaKalenteriMalli::LisaaKalenteripaivaukseen(int maara, int yksikko)
{
    Date &d = kalenterinPaivays;
    switch (yksikko) {
    case 0:
        d.addDays(maara);
        break;
    case 1:
    case 2: {
        // The target month first (months carry into the year), then the day kept inside it.
        const Date kohde(d.year() + (yksikko == 2 ? maara : 0), d.month() + (yksikko == 1 ? maara : 0), 1);
        // One month on from 31 January 2024 gives min(31, 29) = 29 February. Without the limit the
        // surplus days would carry the date into March and skip a month.
        const int paiva = std::min(d.day(), paiviaKuussa(kohde.year(), kohde.month()));
        d.set(kohde.year(), kohde.month(), paiva, d.hour(), d.minute(), d.second());
        break;
    }
    default:
        break;
    }
    KorostaKuluvaKuukausi();
}

void SkaalautuvaKalenteriMalli::KorostaKuluvaKuukausi()
{
    const QDate tanaan = platform::clock::today();
    // The year is compared too, so the same month of another year does not count as current.
    otsikkoTekstiKursiivi = kalenterinPaivays.year() == tanaan.year() && kalenterinPaivays.month() == tanaan.month();
}

Date SkaalautuvaKalenteriMalli::KerroPaivaysTiedot() const
{
    // The clock is read once, so that hour, minute and second belong to the same moment.
    const Date nyt = Date::now();
    return Date(kalenterinPaivays.year(), kalenterinPaivays.month(), kalenterinPaivays.day(), nyt.hour(), nyt.minute(), nyt.second());
}

QString SkaalautuvaKalenteriMalli::KerroMatriisinSolu(int x, int y, QSize koko) const
{
    const auto solu = kuukausiSoluPisteessa(QPointF(x, y), koko);
    if (!solu) {
        return {};
    }
    const QString blank = QStringLiteral(" ");
    // The title and weekday rows and the week number column also give a text, with 0 as the day,
    // since the matrix holds 0 there.
    return text::t(u"globaalitTermit.Vaakaan") + blank + QString::number(solu->x()) + text::t(u"globaalitTermit.pystyyn") + blank + QString::number(solu->y())
        + text::t(u"globaalitTermit.luku") + blank + QString::number(solunPaiva(solu->x(), solu->y()));
}

void SkaalautuvaKalenteriMalli::merkitseVuodenPaivat(int vuosi, bool liputus, bool nimet)
{
    // One pass over the year's rules gives all three tables; each is taken only when asked.
    const juhlapaivasaannot::VuodenPaivat vuoden
        = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::KuukausiKangas, nimipaivatiedot::gjuhlapaivat());
    if (liputus) {
        liputusPaivat = vuoden.liputusPaivat;
    }
    arkipyhapaivat = vuoden.arkipyhapaivat;
    if (nimet) {
        paivanNimi = vuoden.paivanNimi;
    }
}

// This pass and the next two each work out the whole year and keep one table of it;
// merkitseVuodenPaivat fills all three from a single calculation.
void SkaalautuvaKalenteriMalli::merkitseLiputusPaivat(int vuosi)
{
    liputusPaivat = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::KuukausiKangas, nimipaivatiedot::gjuhlapaivat()).liputusPaivat;
}

void SkaalautuvaKalenteriMalli::merkitsearkipyhapaivat(int vuosi)
{
    arkipyhapaivat = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::KuukausiKangas, nimipaivatiedot::gjuhlapaivat()).arkipyhapaivat;
}

void SkaalautuvaKalenteriMalli::merkitsePaivienNimet(int vuosi)
{
    paivanNimi = juhlapaivasaannot::vuodenPaivat(vuosi, juhlapaivasaannot::Nimeaja::KuukausiKangas, nimipaivatiedot::gjuhlapaivat()).paivanNimi;
}

Date SkaalautuvaKalenteriMalli::tapahtumienEnsimmainenPaiva() const
{
    // Day 1 - 6 = -5 counts back over the month's start: for March 2024 it is 24 February.
    return Date(kalenterinPaivays.year(), kalenterinPaivays.month(), 1 - tapahtumaPaiviaEnnen);
}

void SkaalautuvaKalenteriMalli::merkitsePaivittaistapahtumat()
{
    nollaaPaivittaistapahtumat();
    Date paiva = tapahtumienEnsimmainenPaiva();
    // merkitseMuuttuneetPaivat compares these two values to decide whether the table may be
    // updated day by day. They are set even when no event source is given.
    m_tapahtumatLuettu = platform::clock::today();
    m_tapahtumienAlku = paiva;
    for (int i = 0; i < tapahtumaPaivia; ++i) {
        const auto kk = std::size_t(paiva.month());
        const auto pv = std::size_t(paiva.day());
        if (lahteet.paivanTapahtumat) {
            paivittaisTapahtumat[kk][pv] = lahteet.paivanTapahtumat(paiva);
        }
        // Recurring days are asked for by month and day alone. Only true is written, which relies
        // on the clearing at the top.
        if (lahteet.merkkiPaivat && !lahteet.merkkiPaivat(paiva.month(), paiva.day()).isEmpty()) {
            toistuvatMerkkiPaivat[kk][pv] = true;
        }
        paiva.addDays(1);
    }
}

std::optional<bool> SkaalautuvaKalenteriMalli::merkitseMuuttuneetPaivat(const std::vector<quint32> &avaimet)
{
    Date ensimmainen = tapahtumienEnsimmainenPaiva();
    // The dates are compared without their time of day. A new day or another shown month makes the
    // stored texts unfit for a partial update, and the empty result tells the caller to run the
    // full pass.
    if (m_tapahtumatLuettu != platform::clock::today() || m_tapahtumienAlku.toQDate() != ensimmainen.toQDate()) {
        return std::nullopt;
    }
    if (!lahteet.paivanTapahtumat) {
        return false;
    }
    const std::optional<quint32> alku = store::avainLukuna(ensimmainen);
    ensimmainen.addDays(tapahtumaPaivia - 1);
    const std::optional<quint32> loppu = store::avainLukuna(ensimmainen);
    // Days without an 8-digit key are read again whole.
    if (!alku || !loppu) {
        return std::nullopt;
    }
    bool muuttui = false;
    for (const quint32 a : avaimet) {
        // Keys are year, month and day as one number, so their numeric order is date order. For
        // March 2024 the range is 20240224 to 20240411.
        if (a < *alku || a > *loppu) {
            continue;
        }
        // 20240305 splits into 20240305 / 10000 = 2024, 202403 % 100 = 3 and 20240305 % 100 = 5.
        const Date paiva(int(a / 10000), int(a / 100 % 100), int(a % 100));
        QString &teksti = paivittaisTapahtumat[std::size_t(paiva.month())][std::size_t(paiva.day())];
        QString uusi = lahteet.paivanTapahtumat(paiva);
        // Comparing before storing lets the caller leave out a repaint when the text is the same.
        // Recurring days are not read again here.
        if (uusi != teksti) {
            teksti = std::move(uusi);
            muuttui = true;
        }
    }
    return muuttui;
}

void SkaalautuvaKalenteriMalli::merkitseEraantymisPaivat()
{
    nollaaEraantymisPaivat();
    if (lahteet.erapaivat) {
        merkitseLista(lahteet.erapaivat(), eraantymisPaivat, false);
    }
}

void SkaalautuvaKalenteriMalli::merkitseErityisPaivat()
{
    nollaaErityisPaivat();
    if (lahteet.erityisPaivat) {
        merkitseLista(lahteet.erityisPaivat(), erityisPaivat, true);
    }
}

void SkaalautuvaKalenteriMalli::merkitseLista(const QString &lista, PaivaTaulu<bool> &taulu, bool lyhytPaivays) const
{
    const int y = kalenterinPaivays.year();
    const int m = kalenterinPaivays.month();
    // Adds marks without clearing, so the callers clear first. In a January 2024 grid 30.12.2023
    // is marked and 30.12.2024 is not. Days of the shown year outside the grid are marked as well,
    // in slots the grid does not look up.
    for (const ListanPaiva &p : listanPaivat(lista, lyhytPaivays)) {
        // The tables carry no year: the visible December days of a January grid belong to the
        // year before, the January days of a December grid to the year after.
        bool merkitaan = p.vuosi == y;
        if (m == 1 && p.kuukausi == 12) {
            merkitaan = p.vuosi == y - 1;
        } else if (m == 12 && p.kuukausi == 1) {
            merkitaan = p.vuosi == y + 1;
        }
        if (merkitaan) {
            taulu[std::size_t(p.kuukausi)][std::size_t(p.paiva)] = true;
        }
    }
}

void SkaalautuvaKalenteriMalli::nollaaLiputusPaivat()
{
    tyhjenna(liputusPaivat);
}

void SkaalautuvaKalenteriMalli::nollaaarkipyhapaivat()
{
    tyhjenna(arkipyhapaivat);
}

void SkaalautuvaKalenteriMalli::nollaaPaivienNimet()
{
    tyhjenna(paivanNimi);
}

void SkaalautuvaKalenteriMalli::nollaaPaivittaistapahtumat()
{
    tyhjenna(paivittaisTapahtumat);
    tyhjenna(toistuvatMerkkiPaivat);
}

void SkaalautuvaKalenteriMalli::nollaaEraantymisPaivat()
{
    tyhjenna(eraantymisPaivat);
}

void SkaalautuvaKalenteriMalli::nollaaErityisPaivat()
{
    tyhjenna(erityisPaivat);
}

int SkaalautuvaKalenteriMalli::solunPaiva(int c, int r) const
{
    // The test must come before the casts, since a negative index turned into size_t would become
    // a huge one.
    if (c < 0 || c > 7 || r < 0 || r > 7) {
        return 0;
    }
    return PaivaMatriisi[std::size_t(c)][std::size_t(r)];
}

KuukausiSolu SkaalautuvaKalenteriMalli::solunLaji(int c, int r) const
{
    const int d = solunPaiva(c, r);
    // Row 2 holds the 1st, so the shown month reaches at most day 7 there; a larger number is left
    // over from the month before.
    if (r == 2 && d >= 8) {
        return KuukausiSolu::EdellinenKuukausi;
    }
    // The earliest day of the shown month in row 5 is the 16th, when the 1st is a Sunday, and the
    // following month reaches at most the 14th, after a 28-day February. Column 0 holds 0 and so
    // also lands here in rows 5 to 7.
    if (r >= 5 && d <= 15) {
        return KuukausiSolu::SeuraavaKuukausi;
    }
    return KuukausiSolu::KuluvaKuukausi;
}

int SkaalautuvaKalenteriMalli::solunVuosi(int c, int r) const
{
    const int y = kalenterinPaivays.year();
    const int m = kalenterinPaivays.month();
    switch (solunLaji(c, r)) {
    case KuukausiSolu::EdellinenKuukausi:
        return m == 1 ? y - 1 : y;
    case KuukausiSolu::SeuraavaKuukausi:
        return m == 12 ? y + 1 : y;
    case KuukausiSolu::KuluvaKuukausi:
        break;
    }
    return y;
}

bool SkaalautuvaKalenteriMalli::onArkipyha(int c, int r) const
{
    // Needs no range check: solunKuukausi gives 1 to 12 and solunPaiva 0 to 31, whatever c and r
    // are.
    return arkipyhapaivat[std::size_t(solunKuukausi(c, r))][std::size_t(solunPaiva(c, r))];
}

int SkaalautuvaKalenteriMalli::solunKuukausi(int c, int r) const
{
    const int m = kalenterinPaivays.month();
    switch (solunLaji(c, r)) {
    case KuukausiSolu::EdellinenKuukausi:
        return m == 1 ? 12 : m - 1;
    case KuukausiSolu::SeuraavaKuukausi:
        return m == 12 ? 1 : m + 1;
    case KuukausiSolu::KuluvaKuukausi:
        break;
    }
    return m;
}

std::optional<Date> SkaalautuvaKalenteriMalli::solunPaivays(int c, int r) const
{
    const int d = solunPaiva(c, r);
    // The column and row tests keep out the week number and heading cells; d < 1 also covers a
    // matrix that has not been filled yet.
    if (c < 1 || c > 7 || r < 2 || r > 7 || d < 1) {
        return std::nullopt;
    }
    return Date(solunVuosi(c, r), solunKuukausi(c, r), d);
}
