#include "platform/digest_p.h"

#include <openssl/evp.h>

#include <QtGlobal>

extern "C" Q_DECL_EXPORT bool orvelia_sha256(const void *data, std::size_t size, unsigned char *digest)
{
    unsigned int length = 0;
    return EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr) == 1 && length == 32;
}
