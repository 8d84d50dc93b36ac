#include "juhlanimet.h"

#include "almanac/juhlapaivatiedot.h"
#include "platform/date.h"

QString Juhlanimet::nimi(const platform::Date &paiva)
{
    auto vuosi = m_vuodet.find(paiva.year());
    if (vuosi == m_vuodet.end()) {
        vuosi = m_vuodet.insert(
            paiva.year(), juhlapaivasaannot::vuodenPaivat(paiva.year(), juhlapaivasaannot::Nimeaja::Kuvakalenteri, nimipaivatiedot::gjuhlapaivat()).paivanNimi);
    }
    return (*vuosi)[std::size_t(paiva.month())][std::size_t(paiva.day())];
}
