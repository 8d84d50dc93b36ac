/*
 * Checks the update information from its signature to the result shown to the user: comparing
 * versions, evaluating signed bytes, allowing addresses and fetching from a server. The evaluation
 * tests hand the bytes over directly, while the checker tests serve them from a local server and
 * wait for the finished signal. Two key pairs are shared by the tests: the information is believed
 * when signed with the first, and the second stands for a stranger's key. The running version is
 * taken as 7.0.0 wherever information is evaluated or fetched.
 */
#include "platform/update.h"

#include "common/printers.h"
#include "common/updateserver.h"
#include "common/wait.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace Qt::StringLiterals;
using testing_support::KeyPair;
using testing_support::LocalServer;
using testing_support::waitFor;

namespace
{

// The pair is made at the first call and then kept, so that what one call signs can be verified
// with the public key from another call. A new pair for each call would make every signature fail.
const KeyPair &serverKey()
{
    static const KeyPair key;
    return key;
}
const KeyPair &otherKey()
{
    static const KeyPair key;
    return key;
}

// Newer than the 7.0.0 that the tests pass as the running version, so a NewVersion outcome is due
// whenever the signature holds.
const QByteArray newer = R"({"version": "7.1.0", "url": "https://orvelia.example/lataa", "notes": "Uusi viikkonäkymä"})";

// Turns the checker's signal into a return value: the result is stored when finished arrives, and
// the wait ends as soon as there is one. The checker has to send finished for a refused address
// too, or the wait fails.
update::Result fetch(const QUrl &url, const QByteArray &key)
{
    update::Checker checker;
    std::optional<update::Result> result;
    QObject::connect(&checker, &update::Checker::finished, &checker, [&](const update::Result &r) {
        result = r;
    });
    checker.check(url, key, u"7.0.0"_s);
    EXPECT_TRUE(waitFor(
        [&] {
            return result.has_value();
        },
        20000));
    // Had no signal come, the failed wait is already recorded, and an empty result goes back
    // instead of reading an empty optional.
    return result.value_or(update::Result {});
}

} // namespace

TEST(Update, CompareVersions)
{
    struct Case {
        const char *name;
        QString a, b;
        int sign;
    };
    const Case cases[] = {
        {"same", u"7.0.0"_s, u"7.0.0"_s, 0},
        {"missing part is zero", u"7.0"_s, u"7.0.0"_s, 0},
        {"numeric, not text", u"7.0.10"_s, u"7.0.9"_s, 1},
        {"major wins", u"6.9.9"_s, u"7.0.0"_s, -1},
        {"longer and newer", u"7.0.0.1"_s, u"7.0.0"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int got = update::compareVersions(c.a, c.b);
        // Only the sign of the comparison is tested: a result of 5 becomes 1 - 0 = 1, and -3
        // becomes 0 - 1 = -1.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
    }
}

TEST(Update, EvaluateChecksTheSignatureBeforeTheContents)
{
    const QByteArray key = serverKey().publicDer();
    struct Case {
        const char *name;
        QByteArray information;
        update::Outcome outcome;
    };
    QByteArray tampered = serverKey().information(newer);
    // 9.1.0 is also newer than 7.0.0 and the JSON stays well formed, so nothing but the signature
    // can give the change away.
    tampered.replace("7.1.0", "9.1.0");
    const Case cases[] = {
        {"newer version", serverKey().information(newer), update::Outcome::NewVersion},
        {"same version", serverKey().information(R"({"version": "7.0.0", "url": "https://orvelia.example/"})"), update::Outcome::UpToDate},
        {"older version", serverKey().information(R"({"version": "6.2", "url": "https://orvelia.example/"})"), update::Outcome::UpToDate},
        {"signed by another key", otherKey().information(newer), update::Outcome::Failed},
        {"contents changed after signing", tampered, update::Outcome::Failed},
        {"no signature line", newer, update::Outcome::Failed},
        {"signature not Base64", "@@@\n" + newer, update::Outcome::Failed},
        {"signed but not JSON", serverKey().information("<html>"), update::Outcome::Failed},
        {"page not HTTPS", serverKey().information(R"({"version": "7.1", "url": "http://orvelia.example/"})"), update::Outcome::Failed},
        {"version not a number", serverKey().information(R"({"version": "7.1<script>", "url": "https://o.example/"})"), update::Outcome::Failed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(update::evaluate(c.information, key, u"7.0.0"_s).outcome, c.outcome);
    }
    // The table looks at outcomes alone; here the version, page and notes are followed from the
    // JSON into the result.
    const update::Result ok = update::evaluate(serverKey().information(newer), key, u"7.0.0"_s);
    EXPECT_EQ(ok.version, u"7.1.0"_s);
    EXPECT_EQ(ok.page, QUrl(u"https://orvelia.example/lataa"_s));
    EXPECT_EQ(ok.notes, u"Uusi viikkonäkymä"_s);
}

TEST(Update, NoKeyMeansNothingIsBelieved)
{
    // The same information gives NewVersion with the right key, so the failure comes from the key
    // alone.
    EXPECT_EQ(update::evaluate(serverKey().information(newer), QByteArray(), u"7.0.0"_s).outcome, update::Outcome::Failed);
    EXPECT_EQ(update::evaluate(serverKey().information(newer), QByteArray("not a key"), u"7.0.0"_s).outcome, update::Outcome::Failed);
}

TEST(Update, OnlyHttpsOrThisMachine)
{
    EXPECT_TRUE(update::allowedAddress(QUrl(u"https://orvelia.example/ovup/OrveliaUpdateInformation.html"_s)));
    EXPECT_TRUE(update::allowedAddress(QUrl(u"http://127.0.0.1:8080/x"_s)));
    EXPECT_TRUE(update::allowedAddress(QUrl(u"http://localhost/x"_s)));
    EXPECT_FALSE(update::allowedAddress(QUrl(u"http://orvelia.example/x"_s)));
    EXPECT_FALSE(update::allowedAddress(QUrl(u"ftp://orvelia.example/x"_s)));
    EXPECT_FALSE(update::allowedAddress(QUrl(u"file:///etc/passwd"_s)));
}

TEST(Update, CheckerAcceptsGoodSignatureFromTheServer)
{
    LocalServer server(serverKey().information(newer));
    const update::Result result = fetch(server.url(), serverKey().publicDer());
    EXPECT_EQ(result.outcome, update::Outcome::NewVersion) << result.error.toStdString();
    EXPECT_EQ(result.version, u"7.1.0"_s);
    EXPECT_EQ(server.requests, 1);
}

TEST(Update, CheckerRefusesBadSignatureFromTheServer)
{
    LocalServer server(otherKey().information(newer));
    const update::Result result = fetch(server.url(), serverKey().publicDer());
    EXPECT_EQ(result.outcome, update::Outcome::Failed);
    // What a badly signed answer claims must not reach the caller, not even beside a Failed
    // outcome.
    EXPECT_TRUE(result.version.isEmpty());
    // The one request shows that the refusal came after the fetch and not from the address.
    EXPECT_EQ(server.requests, 1);
}

TEST(Update, CheckerStopsAtTheSizeLimit)
{
    // The padding alone is twice the limit, so the answer is too large whatever the signed part
    // takes.
    const QByteArray huge = serverKey().information(newer) + QByteArray(update::sizeLimit * 2, ' ');
    // Without an announced length the size shows only as the bytes arrive, so both ways of
    // noticing it are tried.
    for (const bool sendLength : {true, false}) {
        SCOPED_TRACE(sendLength ? "length announced" : "length not announced");
        LocalServer server(huge, sendLength);
        const update::Result result = fetch(server.url(), serverKey().publicDer());
        EXPECT_EQ(result.outcome, update::Outcome::Failed);
        // The added spaces could fail the signature as well; the text shows that the size was the
        // reason.
        EXPECT_EQ(result.error, u"the update information is too large"_s);
    }
}

TEST(Update, CheckerFetchesNothingOverPlainHttpElsewhere)
{
    // The same host and path are allowed over https in the address test above, so the scheme is
    // what makes the difference.
    const update::Result result = fetch(QUrl(u"http://orvelia.example/ovup/OrveliaUpdateInformation.html"_s), serverKey().publicDer());
    EXPECT_EQ(result.outcome, update::Outcome::Failed);
}
