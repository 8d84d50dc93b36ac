/*
 * Fetches signed update information and decides whether it names a newer version than the running
 * one. Checker::check() allows one transfer at a time and hands the answer to evaluate(), which
 * checks the signature before it parses anything. Failures found on the way and evaluated results
 * alike leave through finish(), which emits the signal.
 */
#include "update.h"

#include "platform/module.h"
#include "platform/network.h"
#include "platform/network_p.h"
#include "platform/update_p.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

Q_LOGGING_CATEGORY(lcUpdate, "orvelia.platform.update")

using namespace Qt::StringLiterals;

namespace platform::update
{

namespace
{
constexpr int transferTimeoutMs = 30000;
// Counted in QChars; longer notes are cut, not refused.
constexpr qsizetype maxNotes = 4000;

bool validVersion(const QString &version)
{
    // One to five groups of one to five digits: "1.2.10" passes, while "1.2-beta" and an empty
    // string do not. The short groups also fit easily into the integers that compareVersions()
    // uses.
    static const QRegularExpression form(u"^\\d{1,5}(\\.\\d{1,5}){0,4}$"_s);
    return form.match(version).hasMatch();
}

Result failed(const QString &why)
{
    // Only the reason is set; the outcome keeps the value that Result starts with.
    Result result;
    result.error = why;
    return result;
}
} // namespace

// Compares part by part as numbers, so "1.10" is above "1.9". Missing parts count as 0, which
// makes "1.2" equal to "1.2.0", and so does a part that is not a number.
int compareVersions(QStringView a, QStringView b)
{
    const auto partsA = a.split(u'.');
    const auto partsB = b.split(u'.');
    const qsizetype count = std::max(partsA.size(), partsB.size());
    for (qsizetype i = 0; i < count; ++i) {
        const qlonglong x = i < partsA.size() ? partsA[i].toLongLong() : 0;
        const qlonglong y = i < partsB.size() ? partsB[i].toLongLong() : 0;
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return 0;
}

bool verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyDer)
{
    // Without the function the answer is false, which evaluate() reports just like a signature
    // that does not match.
    const auto verify = module::function<detail::VerifyFunction>(ORVELIA_UPDATE_MODULE, detail::verifySymbol, lcUpdate());
    // Nothing unchecked is taken for an update.
    return verify && verify(data, signature, publicKeyDer);
}

Result evaluate(const QByteArray &information, const QByteArray &publicKeyDer, QStringView currentVersion)
{
    if (information.size() > sizeLimit) {
        return failed(u"the update information is too large"_s);
    }
    // The first line holds the signature in Base64, and everything after its line feed is the
    // signed payload. In "QUJD\n{}" the line ends at 4 and the payload is "{}". Only the signature
    // line is trimmed; the payload must stay byte for byte as it was signed.
    const qsizetype lineEnd = information.indexOf('\n');
    if (lineEnd < 0) {
        return failed(u"the update information has no signature line"_s);
    }
    const QByteArray signatureLine = information.first(lineEnd).trimmed();
    const QByteArray payload = information.sliced(lineEnd + 1);
    // Strict decoding gives no value on a stray character, so the signature is dereferenced only
    // after that test.
    const auto signature = QByteArray::fromBase64Encoding(signatureLine, QByteArray::AbortOnBase64DecodingErrors);
    if (!signature || !verifySignature(payload, *signature, publicKeyDer)) {
        return failed(u"the signature of the update information does not match the key"_s);
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(payload, &parseError);
    if (!document.isObject()) {
        return failed(u"the update information is no JSON object: "_s + parseError.errorString());
    }
    const QJsonObject object = document.object();
    Result result;
    // A missing key or one of another type gives an empty string, which the checks below refuse
    // for the version and the page but accept for the notes.
    result.version = object.value(u"version"_s).toString();
    result.page = QUrl(object.value(u"url"_s).toString(), QUrl::StrictMode);
    result.notes = object.value(u"notes"_s).toString().left(maxNotes);
    if (!validVersion(result.version)) {
        return failed(u"the update information names no valid version"_s);
    }
    if (!result.page.isValid() || result.page.scheme() != u"https"_s || result.page.host().isEmpty()) {
        return failed(u"the update information names no HTTPS page"_s);
    }
    // An older version on offer counts as up to date too: 1.2 offered to 1.3 is no update.
    result.outcome = compareVersions(result.version, currentVersion) > 0 ? Outcome::NewVersion : Outcome::UpToDate;
    return result;
}

bool allowedAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    if (url.scheme() == u"https"_s) {
        return true;
    }
    // Plain HTTP is accepted only for this machine itself.
    if (url.scheme() == u"http"_s) {
        return url.host() == u"localhost"_s || network::isLoopback(url.host());
    }
    return false;
}

Checker::Checker(QObject *parent)
    : QObject(parent)
{
}

Checker::~Checker()
{
    if (m_reply) {
        // Called by name through the meta-object, and directly, so that the abort has run before
        // the members are destroyed.
        QMetaObject::invokeMethod(m_reply, "abort", Qt::DirectConnection);
    }
}

bool Checker::running() const
{
    return !m_reply.isNull();
}

void Checker::check(const QUrl &url, const QByteArray &publicKeyDer, const QString &currentVersion)
{
    // A call during a transfer is dropped without a signal of its own, and the key and version of
    // the running check stay as they are.
    if (running()) {
        return;
    }
    m_key = publicKeyDer;
    m_version = currentVersion;
    if (!allowedAddress(url)) {
        // Reported after the caller has connected, as every other outcome is.
        QMetaObject::invokeMethod(
            this,
            [this, url] {
                finish(failed(u"the update address is not HTTPS: "_s + url.toDisplayString()));
            },
            Qt::QueuedConnection);
        return;
    }
    const auto get = network::detail::getFunction();
    if (!get) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                finish(failed(u"the network module cannot be opened"_s));
            },
            Qt::QueuedConnection);
        return;
    }
    // A redirect is followed only to an address that could be fetched in the first place.
    const network::detail::Request request {
        .url = url,
        .userAgent = (u"Orvelia/"_s + currentVersion).toUtf8(),
        .timeoutMs = transferTimeoutMs,
        .limit = sizeLimit,
        .allowed = &allowedAddress,
    };
    m_reply = get(request, this, [this](const network::detail::Answer &answer) {
        // Cleared before finish(), so that running() is already false for a slot of finished(),
        // which may start the next check.
        m_reply.clear();
        if (answer.tooLarge) {
            finish(failed(u"the update information is too large"_s));
        } else if (!answer.error.isEmpty()) {
            finish(failed(answer.error));
        } else {
            finish(evaluate(answer.body, m_key, m_version));
        }
    });
}

void Checker::finish(Result result)
{
    if (result.outcome == Outcome::Failed) {
        qCWarning(lcUpdate) << "update check:" << result.error;
    }
    Q_EMIT finished(result);
}

} // namespace platform::update

#include "moc_update.cpp"
