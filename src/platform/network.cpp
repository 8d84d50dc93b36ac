#include "network.h"

#include "platform/update.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace platform::network
{

namespace
{

std::function<QList<Interface>()> &interfacesSource()
{
    static std::function<QList<Interface>()> source;
    return source;
}

QList<Interface> systemInterfaces()
{
    QList<Interface> result;
    const auto all = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &ni : all) {
        const auto flags = ni.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        const auto entries = ni.addressEntries();
        if (entries.isEmpty()) {
            continue;
        }
        QHostAddress address = entries.first().ip();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                address = entry.ip();
                break;
            }
        }
        result.append({address.toString(), ni.hardwareAddress()});
    }
    return result;
}

QNetworkAccessManager &manager()
{
    static QNetworkAccessManager *network = new QNetworkAccessManager;
    return *network;
}

} // namespace

QList<Interface> interfaces()
{
    return interfacesSource() ? interfacesSource()() : systemInterfaces();
}

void setInterfacesSource(std::function<QList<Interface>()> source)
{
    interfacesSource() = std::move(source);
}

std::optional<QString> outwardAddress(const QByteArray &body)
{
    if (body.size() > outwardAnswerLimit) {
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(body).trimmed();
    if (text.isEmpty() || text.size() > 45) {
        return std::nullopt;
    }
    QHostAddress address;
    if (!address.setAddress(text)) {
        return std::nullopt;
    }
    // The text as the service wrote it, once it is known to be nothing but an address.
    return text;
}

void lookUpOutwardAddress(const QUrl &url, QObject *context, std::function<void(const QString &address)> done)
{
    if (!update::allowedAddress(url)) {
        return;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setTransferTimeout(outwardTimeoutMs);
    request.setRawHeader("User-Agent", "Mozilla/4.0 (compatible)");
    QNetworkReply *reply = manager().get(request);
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > outwardAnswerLimit || total > outwardAnswerLimit) {
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl &target) {
        if (update::allowedAddress(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
    const QPointer<QObject> guard(context);
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, done = std::move(done)] {
        reply->deleteLater();
        if (!guard || reply->property("tooLarge").toBool() || reply->error() != QNetworkReply::NoError) {
            return;
        }
        if (const auto address = outwardAddress(reply->read(outwardAnswerLimit + 1))) {
            done(*address);
        }
    });
}

} // namespace platform::network
