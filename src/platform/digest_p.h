#pragma once

#include <cstddef>

// OpenSSL's SHA-256, in the digest module opened on the first large value: linking libcrypto
// would load and relocate it at every start.
namespace platform::digest::detail
{

// Writes the 32 bytes of the digest; false when OpenSSL could not make it.
using Sha256Function = bool (*)(const void *data, std::size_t size, unsigned char *digest);
inline constexpr char sha256Symbol[] = "orvelia_sha256";

} // namespace platform::digest::detail
