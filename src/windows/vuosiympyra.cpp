#include "vuosiympyra.h"

#include "platform/numbertext.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace vuosiympyra
{

namespace
{

constexpr int vuodenPaivat = 365;
// The first day number of each month of a common year.
constexpr std::array<int, 12> kuunAlku = {1, 32, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

} // namespace

int paivaVuosipaivaksi(QStringView paivays)
{
    const QList<QStringView> osat = paivays.split(u'.');
    const int paiva = int(platform::numericValue(osat.value(0)));
    const int kuukausi = int(platform::numericValue(osat.value(1)));
    // A common year, the month applied while the day is 15, the day then run on from the 1st.
    QDate paivamaara(2022, 1, 15);
    paivamaara = paivamaara.addMonths(kuukausi - 1);
    paivamaara = QDate(paivamaara.year(), paivamaara.month(), 1).addDays(paiva - 1);
    return paivamaara.dayOfYear();
}

QString paivanumerostaPaivaykseksi(int paiva)
{
    if (paiva < 1) {
        paiva += vuodenPaivat;
    }
    int kuukausi = 12;
    while (kuukausi > 1 && kuunAlku[size_t(kuukausi - 1)] > paiva) {
        --kuukausi;
    }
    int paivaKuussa = paiva - (kuunAlku[size_t(kuukausi - 1)] - 1);
    // Past 31 December into the next year's months.
    if (kuukausi == 12 && paivaKuussa > 31) {
        const int seuraava = paiva - vuodenPaivat;
        kuukausi = 12;
        while (kuukausi > 1 && kuunAlku[size_t(kuukausi - 1)] > seuraava) {
            --kuukausi;
        }
        paivaKuussa = seuraava - (kuunAlku[size_t(kuukausi - 1)] - 1);
    }
    return QString::number(paivaKuussa) + u'.' + QString::number(kuukausi) + u'.';
}

Ympyra avaa(QList<int> nimipaivat, int kohde)
{
    if (nimipaivat.size() < 2) {
        return {};
    }
    // The hit list may have been sorted by another column: date order is what the arc needs.
    std::ranges::sort(nimipaivat);
    Ympyra ympyra;
    ympyra.kohde = kohde;
    if (kohde != nimipaivat.last()) {
        ympyra.rajapaivat.append(nimipaivat.last() - vuodenPaivat);
    }
    for (int paiva : std::as_const(nimipaivat)) {
        if (paiva != kohde) {
            ympyra.rajapaivat.append(paiva);
        }
    }
    if (kohde != nimipaivat.first()) {
        ympyra.rajapaivat.append(nimipaivat.first() + vuodenPaivat);
    }
    return ympyra;
}

Vali vali(const Ympyra &ympyra)
{
    const int t = ympyra.kohde;
    const QList<int> &r = ympyra.rajapaivat;
    if (t == 0 || r.isEmpty()) {
        return {};
    }
    for (qsizetype i = 0; i + 1 < r.size(); ++i) {
        if (r[i] <= t && t <= r[i + 1]) {
            Vali v;
            v.onko = true;
            v.alkupaiva = int(std::ceil(r[i] + (t - r[i]) / 2.0));
            v.loppupaiva = int(std::floor(t + (r[i + 1] - t) / 2.0));
            v.alkupiste = r[i] + (t - r[i]) / 2.0;
            return v;
        }
    }
    return {};
}

double kaarenOsuus(const Vali &vali)
{
    return vali.onko ? double(vali.loppupaiva - vali.alkupaiva) / vuodenPaivat : 0.0;
}

} // namespace vuosiympyra
