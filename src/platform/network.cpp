/*
 * Lists the machine's usable network interfaces and asks a web service for the address the machine
 * has to the outside. The list comes from a replaceable source or, without one, from the system.
 * The outside lookup passes the address check, then the network module's request function, and its
 * answer counts only if the whole body parses as one IP address.
 */
#include "network.h"

#include "platform/module.h"
#include "platform/network_p.h"
#include "platform/update.h"

#include <QLoggingCategory>

#include <algorithm>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <vector>

Q_LOGGING_CATEGORY(lcNetwork, "orvelia.platform.network")

using namespace Qt::StringLiterals;

namespace platform::network
{

namespace
{

std::function<QList<Interface>()> &interfacesSource()
{
    // A function-local static is built at first use, so a source can be set even during static
    // initialisation.
    static std::function<QList<Interface>()> source;
    return source;
}

// An address as text, in the shortest form (IPv6 link-local addresses with their interface).
QString addressText(const sockaddr *address, const char *interfaceName)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(address);
        return inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text) ? QString::fromLatin1(text) : QString();
    }
    // Whatever is not AF_INET is read as IPv6, so callers must pass only these two families.
    const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(address);
    if (!inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text)) {
        return {};
    }
    QString result = QString::fromLatin1(text);
    // The scope is zero for addresses that need no interface; otherwise fe80::1 on eth0 becomes
    // fe80::1%eth0.
    if (v6->sin6_scope_id != 0) {
        result += u'%' + QString::fromLocal8Bit(interfaceName);
    }
    return result;
}

// The machine's interfaces from the system's list of addresses (getifaddrs), read without Qt's
// network library so that the planner's opening does not load it.
QList<Interface> systemInterfaces()
{
    ifaddrs *all = nullptr;
    if (::getifaddrs(&all) != 0) {
        return {};
    }
    struct Found {
        unsigned index = 0;
        QByteArray name;
        bool up = false;
        bool loopback = false;
        QString ipv4;
        QString first;
        QString mac;
    };
    std::vector<Found> found;
    // The system gives one entry per address, so an interface with a MAC, an IPv4 and an IPv6
    // address comes up three times; entries are merged by name.
    for (const ifaddrs *entry = all; entry; entry = entry->ifa_next) {
        auto known = std::find_if(found.begin(), found.end(), [entry](const Found &f) {
            return f.name == entry->ifa_name;
        });
        if (known == found.end()) {
            found.push_back({.index = ::if_nametoindex(entry->ifa_name), .name = entry->ifa_name});
            // push_back may move the elements, so the iterator is taken anew.
            known = found.end() - 1;
        }
        // Flags are gathered before the address test, since an entry may have no address at all.
        known->up = known->up || (entry->ifa_flags & IFF_UP);
        known->loopback = known->loopback || (entry->ifa_flags & IFF_LOOPBACK);
        if (!entry->ifa_addr) {
            continue;
        }
        const int family = entry->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) {
            const QString text = addressText(entry->ifa_addr, entry->ifa_name);
            if (known->first.isEmpty()) {
                known->first = text;
            }
            if (family == AF_INET && known->ipv4.isEmpty()) {
                known->ipv4 = text;
            }
        } else if (family == AF_PACKET) {
            const auto *link = reinterpret_cast<const sockaddr_ll *>(entry->ifa_addr);
            QStringList bytes;
            // Bounded by the array as well as the reported length, which can be larger. Bytes 10
            // and 255 give "0A:FF"; a length of zero gives an empty text.
            for (int i = 0; i < link->sll_halen && i < int(sizeof link->sll_addr); ++i) {
                bytes << u"%1"_s.arg(link->sll_addr[i], 2, 16, QChar(u'0')).toUpper();
            }
            known->mac = bytes.join(u':');
        }
    }
    ::freeifaddrs(all);
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.index < b.index;
    });
    QList<Interface> result;
    for (const Found &f : found) {
        // An interface with only a hardware address has no first address and is dropped here.
        if (!f.up || f.loopback || f.first.isEmpty()) {
            continue;
        }
        result.append({f.ipv4.isEmpty() ? f.first : f.ipv4, f.mac});
    }
    return result;
}

// The whole text is one address (the C parser would stop at a NUL).
bool isAddress(const QString &text, int family)
{
    if (text.contains(QChar(u'\0'))) {
        return false;
    }
    // Sixteen bytes, enough for the result of either family. toLatin1() turns characters outside
    // Latin-1 into question marks, which no address contains.
    in6_addr bytes {};
    return ::inet_pton(family, text.toLatin1().constData(), &bytes) == 1;
}

} // namespace

QList<Interface> interfaces()
{
    // Setting an empty function brings back the system's list.
    return interfacesSource() ? interfacesSource()() : systemInterfaces();
}

void setInterfacesSource(std::function<QList<Interface>()> source)
{
    interfacesSource() = std::move(source);
}

std::optional<QString> outwardAddress(const QByteArray &body)
{
    // Checked in bytes, before any decoding work is spent on a long body.
    if (body.size() > outwardAnswerLimit) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(body).trimmed();
    // 45 characters is the longest text form of an IPv6 address, one with a dotted IPv4 tail.
    if (text.isEmpty() || text.size() > 45) {
        return std::nullopt;
    }
    if (!isAddress(text, AF_INET) && !isAddress(text, AF_INET6)) {
        return std::nullopt;
    }
    // The text as the service wrote it, once it is known to be nothing but an address.
    return text;
}

// Takes literal addresses only and resolves no names, so "localhost" gives false.
bool isLoopback(const QString &host)
{
    const QByteArray text = host.toLatin1();
    in_addr v4 {};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6 {};
    if (::inet_pton(AF_INET6, text.constData(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    }
    return false;
}

detail::GetFunction detail::getFunction()
{
    return module::function<GetFunction>(ORVELIA_NETWORK_MODULE, getSymbol, lcNetwork());
}

// Calls `done` only with a valid address. A refused URL, a module that cannot be opened, a failed
// request or an unusable answer ends without a call, so callers must not wait for one.
void lookUpOutwardAddress(const QUrl &url, QObject *context, std::function<void(const QString &address)> done)
{
    if (!update::allowedAddress(url)) {
        return;
    }
    const auto get = detail::getFunction();
    if (!get) {
        return;
    }
    const detail::Request request {
        .url = url,
        .userAgent = "Mozilla/4.0 (compatible)",
        .timeoutMs = outwardTimeoutMs,
        .limit = outwardAnswerLimit,
        .allowed = &update::allowedAddress,
    };
    get(request, context, [done = std::move(done)](const detail::Answer &answer) {
        if (answer.tooLarge || !answer.error.isEmpty()) {
            return;
        }
        if (const auto address = outwardAddress(answer.body)) {
            done(*address);
        }
    });
}

} // namespace platform::network
