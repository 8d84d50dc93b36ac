#pragma once

// A stand-in for the maker's update server, for tests of the update check: a key pair that signs
// update information, and a web server on this machine that answers every request alike.

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace testing_support
{

// A key pair made for the test, standing in for the update server's.
class KeyPair
{
public:
    KeyPair()
        : m_key(EVP_RSA_gen(2048))
    {
    }
    ~KeyPair()
    {
        EVP_PKEY_free(m_key);
    }
    KeyPair(const KeyPair &) = delete;
    KeyPair &operator=(const KeyPair &) = delete;

    [[nodiscard]] QByteArray publicDer() const
    {
        unsigned char *out = nullptr;
        const int size = i2d_PUBKEY(m_key, &out);
        QByteArray der(reinterpret_cast<const char *>(out), size);
        OPENSSL_free(out);
        return der;
    }
    [[nodiscard]] QByteArray sign(const QByteArray &data) const
    {
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        size_t size = 0;
        EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, m_key);
        const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
        EVP_DigestSign(context, nullptr, &size, bytes, size_t(data.size()));
        QByteArray signature(qsizetype(size), '\0');
        EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size, bytes, size_t(data.size()));
        EVP_MD_CTX_free(context);
        return signature.first(qsizetype(size));
    }
    // Update information as the server publishes it: the signature line, then the contents.
    [[nodiscard]] QByteArray information(const QByteArray &payload) const
    {
        return sign(payload).toBase64() + '\n' + payload;
    }

private:
    EVP_PKEY *m_key;
};

// A web server on this machine that answers every request with the same body.
class LocalServer
{
public:
    explicit LocalServer(QByteArray body, bool sendLength = true)
        : m_body(std::move(body))
        , m_sendLength(sendLength)
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n")) {
                        return;
                    }
                    ++requests;
                    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n";
                    if (m_sendLength) {
                        head += "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
                    }
                    socket->write(head + "\r\n" + m_body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    [[nodiscard]] QUrl url() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/ovup/OrveliaUpdateInformation.html").arg(m_server.serverPort()));
    }

    int requests = 0;

private:
    QTcpServer m_server;
    QByteArray m_body;
    bool m_sendLength;
    QByteArray m_request;
};

} // namespace testing_support
