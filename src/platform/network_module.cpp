/*
 * Performs one HTTP GET through Qt Network and hands the outcome to a callback as an Answer. The
 * three handlers share the reply: progress and redirects may abort it, and the finished handler
 * turns its final state into either a body, an error text or the tooLarge flag.
 */
#include "platform/network_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

using platform::network::detail::Answer;
using platform::network::detail::Request;

extern "C" Q_DECL_EXPORT QObject *orvelia_network_get(const Request &request, QObject *context, std::function<void(const Answer &)> done)
{
    static QNetworkAccessManager *manager = new QNetworkAccessManager;
    QNetworkRequest sent(request.url);
    sent.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    sent.setTransferTimeout(request.timeoutMs);
    sent.setRawHeader("User-Agent", request.userAgent);
    QNetworkReply *reply = manager->get(sent);
    const qint64 limit = request.limit;
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit](qint64 received, qint64 total) {
        // The total is -1 while the server has not declared a length, so the bytes received are
        // checked as well.
        if (received > limit || total > limit) {
            // Set before abort(), which can emit finished() before it returns; the finished
            // handler reads this property.
            reply->setProperty("tooLarge", true);
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::redirected, reply, [reply, allowed = request.allowed](const QUrl &target) {
        // Under the user-verified policy a redirect waits for redirectAllowed(). Without an
        // `allowed` function every redirect ends the request.
        if (allowed && allowed(target)) {
            Q_EMIT reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, limit, guard = QPointer<QObject>(context), done = std::move(done)] {
        reply->deleteLater();
        if (!guard) {
            return;
        }
        Answer answer;
        answer.tooLarge = reply->property("tooLarge").toBool();
        if (!answer.tooLarge) {
            if (reply->error() != QNetworkReply::NoError) {
                answer.error = reply->errorString();
            } else {
                // One byte beyond the limit lets the receiver tell an overlong body from one that
                // just fits: with a limit of 1024, up to 1025 bytes are read.
                answer.body = reply->read(limit + 1);
            }
        }
        done(answer);
    });
    return reply;
}
