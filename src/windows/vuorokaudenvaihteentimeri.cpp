/*
 * Compares the clock's local date with the parts stored at the previous timeout, signals a change
 * of month or else of day, and only then stores the new parts.
 */
#include "vuorokaudenvaihteentimeri.h"

#include "platform/clock.h"

#include <cmath>

vuorokaudenVaihteenTimeri::vuorokaudenVaihteenTimeri(QObject *parent)
    : QTimer(parent)
{
    connect(this, &QTimer::timeout, this, &vuorokaudenVaihteenTimeri::Action);
}

vuorokaudenVaihteenTimeri::~vuorokaudenVaihteenTimeri() = default;

void vuorokaudenVaihteenTimeri::Action()
{
    // One reading serves both the date and the time; two readings around midnight could pair the
    // old day with the new hour.
    const QDateTime nyt = platform::clock::now().toLocalTime();
    const QDate paiva = nyt.date();
    const QTime aika = nyt.time();
    if (paiva.month() != kk) {
        Q_EMIT UpdateMonth();
    } else if (paiva.day() != pv) {
        Q_EMIT Update();
    }
    hh = aika.hour();
    mm = aika.minute();
    pv = paiva.day();
    kk = paiva.month();
    vv = paiva.year();
}

int vuorokaudenVaihteenTimeri::naytaYkkosLuku(int n)
{
    return n - 10 * int(std::trunc(double(n) / 10.0));
}

#include "moc_vuorokaudenvaihteentimeri.cpp"
