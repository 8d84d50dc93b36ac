#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace platform::update
{

// The update information that the maker's server publishes: the first line holds the Base64
// RSA signature (PKCS #1 v1.5 with SHA-256) of everything after that line, which is a JSON object
//   {"version": "7.1.0", "url": "https://…", "notes": "…"}
// with the newest version, the web page where it is offered and an optional short description.
// Nothing is downloaded or installed: the program only tells the user.
enum class Outcome {
    UpToDate, // the running version is the newest
    NewVersion, // a newer version is offered
    Failed, // no answer, too large, a bad signature or bad contents
};

struct Result {
    Outcome outcome = Outcome::Failed;
    QString version;
    QUrl page;
    QString notes;
    // Why the check failed, for the log.
    QString error;
};

// The largest update information accepted, in bytes.
inline constexpr qint64 sizeLimit = 64 * 1024;

// Compares dotted version numbers ("7.0.10" > "7.0.9"; a missing part counts as 0): below 0 when
// a is older, 0 when they are the same, above 0 when a is newer.
[[nodiscard]] int compareVersions(QStringView a, QStringView b);

// Whether `signature` is the RSA SHA-256 signature of `data` by the key. The key is DER: a
// SubjectPublicKeyInfo or a bare RSAPublicKey.
[[nodiscard]] bool verifySignature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyDer);

// Checks update information as fetched: the signature first, then the contents.
[[nodiscard]] Result evaluate(const QByteArray &information, const QByteArray &publicKeyDer, QStringView currentVersion);

// Whether the address may be fetched: HTTPS, or plain HTTP to this machine only.
[[nodiscard]] bool allowedAddress(const QUrl &url);

// Fetches the update information asynchronously and evaluates it; finished() follows once.
class Checker : public QObject
{
    Q_OBJECT

public:
    explicit Checker(QObject *parent = nullptr);
    ~Checker() override;

    void check(const QUrl &url, const QByteArray &publicKeyDer, const QString &currentVersion);
    [[nodiscard]] bool running() const;

Q_SIGNALS:
    void finished(const platform::update::Result &result);

private:
    void finish(Result result);

    QPointer<QObject> m_reply; // the network reply under way, from the network module
    QByteArray m_key;
    QString m_version;
};

} // namespace platform::update
