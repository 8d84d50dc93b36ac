/*
 * Turns loosely filled day, month and year fields into a real date and its weekday, with today's
 * date passed in to fill the gaps. teeviikonpaivannimi copies the fields, builds the date and
 * writes back just the fields whose number differs from it. paiviaKuussa shares its year rule
 * through vuosiTaiTama, so February's length follows the same year as the weekday.
 */
#include "viikonpaivahaku.h"

#include "almanac/viikkokalenteri.h"
#include "platform/numbertext.h"

namespace viikonpaivahaku
{

namespace
{

int arvo(const QString &kentta)
{
    return int(platform::numericValue(kentta));
}

int vuosiTaiTama(const QString &vuosi, QDate tanaan)
{
    return !vuosi.isEmpty() && arvo(vuosi) >= alinVuosi ? arvo(vuosi) : tanaan.year();
}

} // namespace

Tulos teeviikonpaivannimi(const Kentat &kentat, QDate tanaan)
{
    Tulos tulos {kentat, 0};
    if (kentat.paiva.isEmpty()) {
        return tulos;
    }
    const int vuosi = vuosiTaiTama(kentat.vuosi, tanaan);
    const int kentanKuu = arvo(kentat.kuukausi);
    const bool kuuKelpaa = !kentat.kuukausi.isEmpty() && kentanKuu >= 1 && kentanKuu <= 12;
    const int kuukausi = kuuKelpaa ? kentanKuu : tanaan.month();
    const int kentanPaiva = arvo(kentat.paiva);
    // The 15th stands for a day outside 1 to 31 and exists in every month, so a day of 40 becomes
    // 15.
    QDate paivays(vuosi, kuukausi, 15);
    if (kentanPaiva >= 1 && kentanPaiva <= 31) {
        // A day past the month's end runs on into the next month, as the date fields do.
        paivays = QDate(vuosi, kuukausi, 1).addDays(kentanPaiva - 1);
        // Only a month given in the field holds the day back. With the month taken from today, 31
        // in April stays 1 May, and the month field becomes 5.
        if (kuuKelpaa && paivays.month() != kuukausi) {
            paivays = QDate(vuosi, kuukausi, 1).addMonths(1).addDays(-1);
        }
    }
    if (paivays.day() != kentanPaiva) {
        tulos.kentat.paiva = QString::number(paivays.day());
    }
    if (paivays.month() != kentanKuu) {
        tulos.kentat.kuukausi = QString::number(paivays.month());
    }
    if (paivays.year() != arvo(kentat.vuosi)) {
        tulos.kentat.vuosi = QString::number(paivays.year());
    }
    // Qt counts Monday 1 to Sunday 7; this turns Sunday into 1, Monday into 2 and Saturday into 7.
    tulos.viikonpaiva = paivays.dayOfWeek() % 7 + 1;
    return tulos;
}

int paiviaKuussa(const QString &kuukausi, const QString &vuosi, QDate tanaan)
{
    if (kuukausi.isEmpty()) {
        return 31;
    }
    switch (arvo(kuukausi)) {
    case 2:
        return viikkokalenteri::onkokarkausvuosi(vuosiTaiTama(vuosi, tanaan)) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

int askel(Qt::KeyboardModifiers nappaimet)
{
    const bool vaihto = nappaimet.testFlag(Qt::ShiftModifier);
    const bool ctrl = nappaimet.testFlag(Qt::ControlModifier);
    // Both keys must be tested first, or Ctrl alone would answer with 10.
    if (vaihto && ctrl) {
        return 50;
    }
    if (ctrl) {
        return 10;
    }
    return vaihto ? 5 : 1;
}

} // namespace viikonpaivahaku
