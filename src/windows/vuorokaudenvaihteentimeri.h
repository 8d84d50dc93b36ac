#pragma once

#include <QTimer>

// A timer that tells its window when the calendar day or month of the clock has changed, so that
// the window can move its marks of the current day and, at a new month, its month calendar. The
// host sets the period and starts it; each tick compares the clock (platform::clock) with the date
// parts stored at the tick before.
//
// The stored parts start at 0, and no month is 0, so the first tick always raises UpdateMonth.
// Any difference counts, forward or backward; the year is stored but never compared, so a clock
// that jumps by whole years to the same month and day raises nothing.
class vuorokaudenVaihteenTimeri : public QTimer
{
    Q_OBJECT

public:
    explicit vuorokaudenVaihteenTimeri(QObject *parent = nullptr);
    ~vuorokaudenVaihteenTimeri() override;

    // Local date and time of the previous tick.
    int pv = 0; // day of the month
    int kk = 0; // month
    int vv = 0; // year
    int hh = 0; // hour
    int mm = 0; // minute

    // What each expiry of the period does: raises at most one of the two signals, then stores the
    // clock's hour, minute, day, month and year. A handler still sees the previous tick's parts.
    void Action();

    // The last decimal digit of n, with n's sign: 2025 gives 5, -13 gives -3.
    [[nodiscard]] static int naytaYkkosLuku(int n);

Q_SIGNALS:
    // The day of the month changed while the month did not.
    void Update();
    // The month changed (the day is then not compared).
    void UpdateMonth();
};
