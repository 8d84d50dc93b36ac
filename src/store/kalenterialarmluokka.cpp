#include "kalenterialarmluokka.h"

#include "platform/clock.h"
#include "store_p.h"

namespace
{
// Lead minutes beyond about 19 years say nothing more and would overflow the date fields.
constexpr qint64 leadLimit = 10'000'000;
} // namespace

void KalenteriAlarmLuokka::AsetaHalytysAika(QStringView avain, QStringView alkuaika, QStringView etukateen)
{
    if (avain.size() != 8 || alkuaika.size() != 5 || etukateen.isEmpty()) {
        return;
    }
    using store::detail::wholeNumber;
    const int year = int(wholeNumber(avain.sliced(0, 4), 9999));
    const int month = int(wholeNumber(avain.sliced(4, 2), 99));
    const int day = int(wholeNumber(avain.sliced(6, 2), 99));
    const int hour = int(wholeNumber(alkuaika.sliced(0, 2), 99));
    const int minute = int(wholeNumber(alkuaika.sliced(3, 2), 99) - wholeNumber(etukateen, leadLimit));
    HalytysAika = platform::Date(year, month, day, hour, minute, 0);
}

std::optional<platform::Date> KalenteriAlarmLuokka::viimeinenHetki() const
{
    if (!HalytysAika) {
        return std::nullopt;
    }
    return platform::Date::fromTotalSeconds(HalytysAika->totalSeconds() + EtukateenMInuutit * 60 + myohassaSekunteja);
}

bool KalenteriAlarmLuokka::onAika() const
{
    if (!HalytysAika || HalytysTehty != 0) {
        return false;
    }
    const qint64 now = platform::Date(platform::clock::now()).totalSeconds();
    return now > HalytysAika->totalSeconds() && now < viimeinenHetki()->totalSeconds();
}

bool KalenteriAlarmLuokka::OnkoHalytyksenAika(const Toimitus &toimitus)
{
    if (!onAika()) {
        return false;
    }
    TeeHalytys(toimitus);
    return true;
}

void KalenteriAlarmLuokka::TeeHalytys(const Toimitus &toimitus)
{
    ++HalytysTehty;
    if (toimitus) {
        const KalenteriAlarmLuokka given = *this;
        toimitus(given);
    }
}
