// Writes one event into the calendar titled by the first argument, and calls exit(1) from the
// event loop as soon as the write has started, as Qt's X11 side does when the display goes.

#include "platform/calendarstore.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication sovellus(argc, argv);
    const QByteArray tapahtuma = "BEGIN:VEVENT\r\nUID:poistuttaessa-1\r\nDTSTAMP:20261201T080000Z\r\nSUMMARY:Kirjoitettu poistuttaessa\r\n"
                                 "DTSTART;VALUE=DATE:20261216\r\nDTEND;VALUE=DATE:20261217\r\nEND:VEVENT\r\n";
    QObject ikkuna;
    platform::calendarstore::write(QString::fromLocal8Bit(argv[1]), {tapahtuma}, &ikkuna, {});
    QTimer::singleShot(0, [] {
        std::exit(1);
    });
    return QCoreApplication::exec();
}
