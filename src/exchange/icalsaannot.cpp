#include "icalsaannot_p.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <span>

namespace icalsaannot
{

namespace
{

// The values of one BY list, which ends at ICAL_RECURRENCE_ARRAY_MAX unless it is full.
template<std::size_t N>
std::span<const short> arvot(const short (&lista)[N])
{
    std::size_t n = 0;
    while (n < N && lista[n] != ICAL_RECURRENCE_ARRAY_MAX) {
        ++n;
    }
    return {lista, n};
}

int kuukaudenPituus(int kuukausi, bool karkausvuosi)
{
    static constexpr std::array<int, 12> pituudet = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kuukausi == 2 && karkausvuosi ? 29 : pituudet[std::size_t(kuukausi - 1)];
}

// A day `paiva` of a period `pituus` days long is day `arvo` of it, counted from the start when
// positive and from the end when negative (-1 is the last day).
bool osuu(int paiva, int pituus, int arvo)
{
    return arvo > 0 ? paiva == arvo : paiva == pituus + arvo + 1;
}

// Whether `paiva` of a period `pituus` days long is the `jarjestys`th of its weekday there
// (negative from the end), as the weekday's ordinal in BYDAY counts.
bool jarjestyksessa(int paiva, int pituus, int jarjestys)
{
    return jarjestys > 0 ? (paiva - 1) / 7 + 1 == jarjestys : (pituus - paiva) / 7 + 1 == -jarjestys;
}

} // namespace

bool voiToteutua(const icalrecurrencetype &s, const icaltimetype &alku)
{
    if (s.rscale && qstricmp(s.rscale, "GREGORIAN") != 0) {
        return true;
    }
    const std::span<const short> sekunnit = arvot(s.by_second);
    if (s.freq == ICAL_SECONDLY_RECURRENCE && !sekunnit.empty() && std::ranges::all_of(sekunnit, [](short v) {
            return v == 60;
        })) {
        return false;
    }
    const std::span<const short> kuukaudet = arvot(s.by_month);
    std::span<const short> kuukaudenPaivat = arvot(s.by_month_day);
    const std::span<const short> vuodenPaivat = arvot(s.by_year_day);
    const std::span<const short> viikonPaivat = arvot(s.by_day);
    const bool viikot = !arvot(s.by_week_no).empty();
    // The parts a rule leaves out come from its start (RFC 5545, 3.3.10): a monthly rule without
    // days falls on the start's day of the month, a yearly one also in the start's month.
    const short alunPaiva = short(alku.day);
    const short alunKuukausi = short(alku.month);
    bool vainAlunKuukausi = false;
    if (s.freq == ICAL_MONTHLY_RECURRENCE && kuukaudenPaivat.empty() && viikonPaivat.empty()) {
        kuukaudenPaivat = {&alunPaiva, 1};
    } else if (s.freq == ICAL_YEARLY_RECURRENCE && !viikot && vuodenPaivat.empty() && kuukaudenPaivat.empty() && viikonPaivat.empty()) {
        kuukaudenPaivat = {&alunPaiva, 1};
        vainAlunKuukausi = kuukaudet.empty();
    }
    // An ordinal counts within the month of a monthly rule or a yearly one by months, within the
    // year of a yearly one otherwise; BYWEEKNO and the other frequencies leave it out.
    const bool kuukaudessa = s.freq == ICAL_MONTHLY_RECURRENCE || (s.freq == ICAL_YEARLY_RECURRENCE && !kuukaudet.empty());
    const bool vuodessa = s.freq == ICAL_YEARLY_RECURRENCE && kuukaudet.empty() && !viikot;
    for (const bool karkaus : {false, true}) {
        const int vuodenPituus = karkaus ? 366 : 365;
        int vuodenPaiva = 0;
        for (int kuukausi = 1; kuukausi <= 12; ++kuukausi) {
            const int pituus = kuukaudenPituus(kuukausi, karkaus);
            const bool kuukausiKay = vainAlunKuukausi ? kuukausi == alunKuukausi
                : kuukaudet.empty()                   ? true
                                                      : std::ranges::any_of(kuukaudet, [&](short v) {
                                          return !icalrecurrencetype_month_is_leap(v) && icalrecurrencetype_month_month(v) == kuukausi;
                                      });
            if (!kuukausiKay) {
                vuodenPaiva += pituus;
                continue;
            }
            for (int paiva = 1; paiva <= pituus; ++paiva) {
                const int paivaVuodessa = vuodenPaiva + paiva;
                const bool kay = (kuukaudenPaivat.empty() || std::ranges::any_of(kuukaudenPaivat, [&](short v) {
                    return osuu(paiva, pituus, v);
                })) && (vuodenPaivat.empty() || std::ranges::any_of(vuodenPaivat, [&](short v) {
                    return osuu(paivaVuodessa, vuodenPituus, v);
                })) && (viikonPaivat.empty() || std::ranges::any_of(viikonPaivat, [&](short v) {
                    // The weekday itself is free: every date falls on every weekday in some year.
                    const int jarjestys = icalrecurrencetype_day_position(v);
                    return jarjestys == 0 || (kuukaudessa && jarjestyksessa(paiva, pituus, jarjestys))
                        || (vuodessa && jarjestyksessa(paivaVuodessa, vuodenPituus, jarjestys)) || (!kuukaudessa && !vuodessa);
                }));
                if (kay) {
                    return true;
                }
            }
            vuodenPaiva += pituus;
        }
    }
    return false;
}

bool raskasVyohykesaanto(const icalrecurrencetype &s)
{
    return s.freq != ICAL_YEARLY_RECURRENCE || s.interval < 1 || arvot(s.by_hour).size() > 1 || arvot(s.by_minute).size() > 1 || arvot(s.by_second).size() > 1;
}

} // namespace icalsaannot
