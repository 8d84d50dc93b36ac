#include "kalenterialarmluokka.h"

#include "platform/clock.h"
#include "store_p.h"

#include <algorithm>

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
    EtukateenMInuutit = wholeNumber(etukateen, leadLimit);
    const int minute = int(wholeNumber(alkuaika.sliced(3, 2), 99) - EtukateenMInuutit);
    HalytysAika = platform::Date(year, month, day, hour, minute, 0);
}

platform::Date KalenteriAlarmLuokka::alkaa() const
{
    return platform::Date::fromTotalSeconds(HalytysAika->totalSeconds() + EtukateenMInuutit * 60);
}

std::optional<qint64> KalenteriAlarmLuokka::ensimmainenHetki() const
{
    if (!HalytysAika) {
        return std::nullopt;
    }
    return store::detail::leadMoment(alkaa(), EtukateenMInuutit);
}

qint64 KalenteriAlarmLuokka::jalkeenAlun() const
{
    // A reminder after the start (a negative lead, as a calendar file's may be) has its own
    // window after its moment, not one that closed before it opened.
    return std::max<qint64>(EtukateenMInuutit, 0);
}

std::optional<qint64> KalenteriAlarmLuokka::viimeinenHetki() const
{
    if (!HalytysAika) {
        return std::nullopt;
    }
    // After the start, or after the moment of a reminder after the start (a negative lead).
    return store::detail::leadMoment(alkaa(), std::min<qint64>(EtukateenMInuutit, 0)) + myohassaSekunteja;
}

namespace
{
// A change of summer time moves the clock by hours, never by a day: a moment further off than
// that by the clock needs no look-up of the time zone.
constexpr qint64 clockShiftLimit = 86400;
} // namespace

const KalenteriAlarmLuokka::Ikkuna &KalenteriAlarmLuokka::ikkuna(const QDateTime &nyt) const
{
    // Worked out again when the alarm or the clock's offset from UTC has changed since.
    const int siirtyma = nyt.offsetFromUtc();
    const qint64 hetki = HalytysAika->totalSeconds();
    if (!m_ikkuna || m_ikkuna->hetki != hetki || m_ikkuna->etukateen != EtukateenMInuutit || m_ikkuna->siirtyma != siirtyma) {
        m_ikkuna = Ikkuna {hetki, EtukateenMInuutit, siirtyma, *ensimmainenHetki(), *viimeinenHetki()};
    }
    return *m_ikkuna;
}

bool KalenteriAlarmLuokka::umpeutunut(const QDateTime &nyt) const
{
    if (!HalytysAika) {
        return true;
    }
    const qint64 nowWall = platform::Date(nyt).totalSeconds();
    const qint64 endWall = HalytysAika->totalSeconds() + jalkeenAlun() * 60 + myohassaSekunteja;
    if (endWall > nowWall + clockShiftLimit) {
        return false;
    }
    return endWall < nowWall - clockShiftLimit || ikkuna(nyt).loppu <= nyt.toSecsSinceEpoch();
}

bool KalenteriAlarmLuokka::onAika() const
{
    if (!HalytysAika || HalytysTehty != 0) {
        return false;
    }
    const QDateTime nyt = platform::clock::now();
    if (platform::Date(nyt).totalSeconds() < HalytysAika->totalSeconds() - clockShiftLimit || umpeutunut(nyt)) {
        return false;
    }
    return nyt.toSecsSinceEpoch() > ikkuna(nyt).alku;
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
