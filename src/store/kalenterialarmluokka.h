#pragma once

#include "platform/date.h"

#include <QString>

#include <functional>
#include <optional>

class QDateTime;

// One reminder of a timed event, built from the daily event store by store::Halytykset.
class KalenteriAlarmLuokka
{
public:
    // Shows the reminder (notification, sound); the application core provides it.
    using Toimitus = std::function<void(const KalenteriAlarmLuokka &)>;

    // After the alarm moment the reminder may still come for this long, counted from the event's
    // start, or from the moment of a reminder after the start: up to 15 minutes after it.
    static constexpr qint64 myohassaSekunteja = 900;

    QString summarySyote; // event text: the reminder's title
    QString kuvausSyote; // description with real line breaks: the subtitle
    QString Aloitusaika; // start time HH:MM: the reminder's text
    QString Kestoaika; // the event's duration as stored
    QString tunniste; // the event's identifier (without colour), to know the alarm again
    bool Halytyspaalla = false;
    bool AaniHalytysPaalla = false; // a sound goes with the reminder
    qint64 EtukateenMInuutit = 0; // lead minutes
    qint64 HalytysTehty = 0; // how many times the reminder was given
    // The alarm moment by the clock's fields: the start less the lead minutes. It names the
    // reminder; when it comes, ensimmainenHetki says. None never fires.
    std::optional<platform::Date> HalytysAika;

    // The alarm moment: the date of the key (YYYYMMDD) at the start time (HH:MM) less the lead
    // minutes, seconds 0, carrying into earlier hours, days and years; EtukateenMInuutit the lead.
    // Set only when the key has 8 characters, the start time 5 and the lead minutes are not
    // empty; else left as it was.
    void AsetaHalytysAika(QStringView avain, QStringView alkuaika, QStringView etukateen);

    // The firing window in seconds since 1970 UTC, both ends exclusive: from the lead in real
    // minutes before the event's start (store::detail::leadMoment) to 15 minutes after the
    // start, or after the moment of a reminder after the start (a negative lead). Counted so, a
    // change of summer time between the moment and the start keeps the lead whole, and an
    // alarm comes once though the clock shows its moment twice in autumn. On every other night
    // the window opens when the clock shows HalytysAika.
    [[nodiscard]] std::optional<qint64> ensimmainenHetki() const;
    [[nodiscard]] std::optional<qint64> viimeinenHetki() const;

    // Whether the firing window has closed by `nyt`, or there is no moment.
    [[nodiscard]] bool umpeutunut(const QDateTime &nyt) const;

    // Whether the reminder is due now: a moment set, not given yet, and the current time
    // (platform::clock) inside the firing window.
    [[nodiscard]] bool onAika() const;

    // Gives the reminder when it is due (onAika). Returns whether it was given.
    bool OnkoHalytyksenAika(const Toimitus &toimitus);

    // Counts the reminder as given, then delivers it (a copy, so that the delivery may rebuild
    // the list this alarm stands in).
    void TeeHalytys(const Toimitus &toimitus);

private:
    // The event's start by the clock's fields: HalytysAika and the lead again.
    [[nodiscard]] platform::Date alkaa() const;
    // The lead minutes by which the window's end follows the start: none before it.
    [[nodiscard]] qint64 jalkeenAlun() const;
    // The firing window as last worked out, for the alarm and the clock's offset from UTC then:
    // each check of the clock then costs no look-up of the time zone.
    struct Ikkuna {
        qint64 hetki;
        qint64 etukateen;
        int siirtyma;
        qint64 alku;
        qint64 loppu;
    };
    [[nodiscard]] const Ikkuna &ikkuna(const QDateTime &nyt) const;
    mutable std::optional<Ikkuna> m_ikkuna;
};
