#include "platform/digest.h"

#include "platform/digest_p.h"
#include "platform/module.h"

#include <QCryptographicHash>
#include <QLoggingCategory>

namespace platform::digest
{

namespace
{
Q_LOGGING_CATEGORY(lcDigest, "orvelia.digest")

// Below this Qt's own digest takes well under a millisecond, and no module is opened for it: the
// start and the short texts of every day never load libcrypto.
constexpr qsizetype largeValue = 64 * 1024;
} // namespace

QByteArray sha256(QByteArrayView bytes)
{
    if (bytes.size() >= largeValue) {
        static const auto openssl = module::function<detail::Sha256Function>(ORVELIA_DIGEST_MODULE, detail::sha256Symbol, lcDigest());
        QByteArray digest(32, Qt::Uninitialized);
        if (openssl && openssl(bytes.data(), std::size_t(bytes.size()), reinterpret_cast<unsigned char *>(digest.data()))) {
            return digest;
        }
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

} // namespace platform::digest
