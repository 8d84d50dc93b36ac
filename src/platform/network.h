#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

// The machine's network interfaces and the look-up of the address under which the machine is
// seen from the internet.
namespace platform::network
{

// One interface as the program lists it: its address and its hardware address, as text.
struct Interface {
    QString ip;
    QString mac;
};

// The interfaces that are up and carry an address, loopback left out, in the system's order;
// each with its first IPv4 address (else its first address).
[[nodiscard]] QList<Interface> interfaces();
// Tests list their own interfaces; an empty source restores the system's.
void setInterfacesSource(std::function<QList<Interface>()> source);

// Whether a host (as a URL gives it, without brackets) is an address of this machine's loopback:
// 127.0.0.0/8, ::1 or an IPv4-mapped 127 address. Names are not looked up.
[[nodiscard]] bool isLoopback(const QString &host);

// The largest answer of the outward-address service that is read, in bytes; an address is far
// shorter.
inline constexpr qint64 outwardAnswerLimit = 1024;
// How long the look-up waits for its answer.
inline constexpr int outwardTimeoutMs = 7000;

// The address in an answer of the service: the body, blanks around it dropped, when it is one
// valid IPv4 or IPv6 address; none for anything else (an empty page, markup, several lines).
[[nodiscard]] std::optional<QString> outwardAddress(const QByteArray &body);

// Asks the service at `url` for the caller's address, asynchronously: one GET with the header
// "User-Agent: Mozilla/4.0 (compatible)", at most outwardTimeoutMs and outwardAnswerLimit bytes,
// over HTTPS (plain HTTP only to this machine, for tests; redirects only to such addresses).
// `done` runs once on the main thread, while `context` lives, with the address when the answer
// is one; a failure, time-out or an answer that is no address runs nothing.
void lookUpOutwardAddress(const QUrl &url, QObject *context, std::function<void(const QString &address)> done);

} // namespace platform::network
