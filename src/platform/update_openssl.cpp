/*
 * Verifies RSA SHA-256 signatures with OpenSSL and exports the check under an unmangled name, the
 * one in verifySymbol. A lookup by name checks no types, so the parameters must stay the same as
 * in VerifyFunction.
 */
#include "platform/update_p.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>

namespace
{

struct KeyFree {
    void operator()(EVP_PKEY *key) const
    {
        EVP_PKEY_free(key);
    }
};
struct ContextFree {
    void operator()(EVP_MD_CTX *context) const
    {
        EVP_MD_CTX_free(context);
    }
};

std::unique_ptr<EVP_PKEY, KeyFree> readKey(const QByteArray &der)
{
    if (der.isEmpty()) {
        return {};
    }
    const auto *bytes = reinterpret_cast<const unsigned char *>(der.constData());
    const unsigned char *p = bytes;
    if (EVP_PKEY *key = d2i_PUBKEY(nullptr, &p, der.size())) {
        return std::unique_ptr<EVP_PKEY, KeyFree>(key);
    }
    // The first attempt may have moved p, so the bare RSAPublicKey form is read from the first
    // byte again.
    p = bytes;
    return std::unique_ptr<EVP_PKEY, KeyFree>(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, der.size()));
}

} // namespace

extern "C" Q_DECL_EXPORT bool orvelia_verify_signature(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyDer)
{
    const auto key = readKey(publicKeyDer);
    // A SubjectPublicKeyInfo can also hold another kind of key, such as an elliptic curve one.
    if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || signature.isEmpty()) {
        return false;
    }
    const std::unique_ptr<EVP_MD_CTX, ContextFree> context(EVP_MD_CTX_new());
    if (!context || EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) {
        return false;
    }
    // Only 1 means a match: errors can give a negative value, which a plain conversion to bool
    // would accept.
    return EVP_DigestVerify(context.get(),
               reinterpret_cast<const unsigned char *>(signature.constData()),
               size_t(signature.size()),
               reinterpret_cast<const unsigned char *>(data.constData()),
               size_t(data.size()))
        == 1;
}
