/*
 * Checks how the program learns its addresses: parsing the body of a look-up answer, fetching that
 * answer over the network, listing the local interfaces and recognising loopback hosts. The
 * look-ups run against a local server that counts requests, so a test can tell a request that got
 * no answer from one that never went out. Answers arrive through a callback tied to a context
 * object, and the tests run the event loop to let them in. The interface list is checked first
 * with a substitute source and then against Qt's own view of the machine.
 */
#include "platform/network.h"

#include "common/printers.h"
#include "common/updateserver.h"
#include "common/wait.h"

#include <gtest/gtest.h>

#include <QNetworkInterface>

using namespace Qt::StringLiterals;
using testing_support::LocalServer;

TEST(Network, OutwardAddressIsShownOnlyWhenTheAnswerIsOneAddress)
{
    struct Case {
        const char *name;
        QByteArray body;
        std::optional<QString> address;
    };
    // The NUL case gives its length, 11 characters of address, the NUL and the x, making 13.
    // Without it the literal would end at the NUL and read as a valid address. A single line end
    // is accepted, but a second line or trailing text turns the whole body down.
    const Case cases[] = {
        {"IPv4", "203.0.113.7", u"203.0.113.7"_s},
        {"IPv4 with a line end", "203.0.113.7\n", u"203.0.113.7"_s},
        {"IPv6", "2001:db8::1\r\n", u"2001:db8::1"_s},
        {"empty page", "", std::nullopt},
        {"markup", "<html><body>203.0.113.7</body></html>", std::nullopt},
        {"two lines", "203.0.113.7\n198.51.100.2", std::nullopt},
        {"a word", "localhost", std::nullopt},
        {"an address with text after it", "203.0.113.7 ok", std::nullopt},
        {"out of range", "203.0.113.700", std::nullopt},
        {"a NUL inside", QByteArray("203.0.113.7\0x", 13), std::nullopt},
        {"too long", QByteArray(2000, '1'), std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::network::outwardAddress(c.body), c.address);
    }
}

TEST(Network, LookUpAnswersWithTheAddressAndOnlyThen)
{
    struct Case {
        const char *name;
        QByteArray body;
        bool answered;
    };
    const Case cases[] = {
        {"an address", "198.51.100.23\n", true},
        {"a page", "<!DOCTYPE html><title>Error</title>", false},
        {"larger than the limit", QByteArray(4096, 'x'), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        LocalServer server(c.body);
        QObject context;
        std::optional<QString> answer;
        platform::network::lookUpOutwardAddress(server.url(), &context, [&answer](const QString &address) {
            answer = address;
        });
        // The request goes out asynchronously; the answer follows.
        EXPECT_FALSE(answer);
        // Waiting for the request first gives the negative cases their meaning: the server was
        // reached, and it is the body that was turned down.
        ASSERT_TRUE(testing_support::waitFor([&server] {
            return server.requests > 0;
        }));
        if (c.answered) {
            EXPECT_TRUE(testing_support::waitFor([&answer] {
                return answer.has_value();
            }));
        } else {
            // A refused body gives no signal to wait for, so a wrong answer is given time to turn
            // up before the check below.
            testing_support::spin(300);
        }
        EXPECT_EQ(answer.has_value(), c.answered);
        if (c.answered) {
            EXPECT_EQ(*answer, u"198.51.100.23"_s);
        }
    }
}

TEST(Network, LookUpGoesOnlyOverHttpsAndNotToAGoneContext)
{
    // Shared by the three look-ups of this test, none of which may set it. It is declared ahead of
    // them because their callbacks hold a reference to it.
    bool answered = false;
    QObject context;
    // Plain HTTP to another machine is refused before anything is sent.
    platform::network::lookUpOutwardAddress(QUrl(u"http://192.0.2.1/"_s), &context, [&answered](const QString &) {
        answered = true;
    });
    platform::network::lookUpOutwardAddress(QUrl(u"ftp://example.org/"_s), &context, [&answered](const QString &) {
        answered = true;
    });
    testing_support::spin(100);
    EXPECT_FALSE(answered);

    LocalServer server("198.51.100.23");
    {
        // Gone at the end of this block, before the event loop has run again, so the look-up is
        // still under way when its context disappears.
        QObject lyhyt;
        platform::network::lookUpOutwardAddress(server.url(), &lyhyt, [&answered](const QString &) {
            answered = true;
        });
    }
    // The request must still arrive: losing the context drops the answer, not the sending. Without
    // this check the silence below could just as well mean that nothing was asked.
    ASSERT_TRUE(testing_support::waitFor([&server] {
        return server.requests > 0;
    }));
    testing_support::spin(300);
    EXPECT_FALSE(answered);
}

TEST(Network, InterfacesComeFromTheirSource)
{
    // The source is shared by the whole process. A fixed list replaces it here, and the empty
    // function set further down brings back the machine's own interfaces.
    platform::network::setInterfacesSource([] {
        return QList<platform::network::Interface> {{u"10.0.0.5"_s, u"AA:BB:CC:DD:EE:FF"_s}};
    });
    const auto list = platform::network::interfaces();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].ip, u"10.0.0.5"_s);
    platform::network::setInterfacesSource({});
    // The machine's own: never the loopback.
    const auto own = platform::network::interfaces();
    for (const auto &ni : own) {
        EXPECT_NE(ni.ip, u"127.0.0.1"_s);
        EXPECT_FALSE(ni.ip.isEmpty());
    }

    // The same list as Qt's network library gives: interfaces up and not loopback, in the
    // system's order, each with its first IPv4 address (else its first address).
    QList<platform::network::Interface> qt;
    for (const QNetworkInterface &ni : QNetworkInterface::allInterfaces()) {
        if (!ni.flags().testFlag(QNetworkInterface::IsUp) || ni.flags().testFlag(QNetworkInterface::IsLoopBack) || ni.addressEntries().isEmpty()) {
            continue;
        }
        QHostAddress address = ni.addressEntries().first().ip();
        for (const QNetworkAddressEntry &entry : ni.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                address = entry.ip();
                break;
            }
        }
        qt.append({address.toString(), ni.hardwareAddress()});
    }
    // Equal sizes are required before the loop, which uses one index for both lists.
    ASSERT_EQ(own.size(), qt.size());
    for (qsizetype i = 0; i < own.size(); ++i) {
        EXPECT_EQ(own[i].ip, qt[i].ip);
        EXPECT_EQ(own[i].mac, qt[i].mac);
    }
}

TEST(Network, LoopbackHostsAreKnownByAddress)
{
    struct Case {
        const char *host;
        bool loopback;
    };
    const Case cases[] = {
        {"127.0.0.1", true},
        {"127.5.6.7", true},
        {"::1", true},
        {"::ffff:127.0.0.1", true},
        {"128.0.0.1", false},
        {"::2", false},
        {"localhost", false}, // a name, not an address
        {"", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(platform::network::isLoopback(QString::fromLatin1(c.host)), c.loopback);
    }
}
