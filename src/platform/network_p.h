#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>

class QObject;

// Qt Network, opened from the network module on the first request: linking it would load it and
// the libraries it pulls in (Kerberos, libproxy) at every start of the program.
namespace platform::network::detail
{

// One GET over HTTPS (plain HTTP only where `allowed` says), followed to a redirect only where
// `allowed` says, given up after `timeoutMs` or beyond `limit` bytes.
struct Request {
    QUrl url;
    QByteArray userAgent;
    int timeoutMs = 0;
    qint64 limit = 0;
    bool (*allowed)(const QUrl &url) = nullptr;
};

// How it ended: the body (at most `limit` + 1 bytes read), or why not.
struct Answer {
    QByteArray body;
    QString error;
    bool tooLarge = false;
};

// Sends the request and returns its reply, which the caller may abort through its "abort" slot.
// `done` runs once on the main thread when the reply ends, while `context` lives.
using GetFunction = QObject *(*)(const Request &request, QObject *context, std::function<void(const Answer &)> done);
inline constexpr char getSymbol[] = "orvelia_network_get";

// The module's GET, opened on first use; null, said as a warning, when the module cannot be opened.
[[nodiscard]] GetFunction getFunction();

} // namespace platform::network::detail
