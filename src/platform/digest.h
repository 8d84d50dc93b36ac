#pragma once

#include <QByteArray>
#include <QByteArrayView>

// SHA-256 digests, the marks by which a store finds a value still as it was read.
namespace platform::digest
{

// The 32 bytes of SHA-256 of the bytes. A large value (a long memo's text, read and written at
// every store) is digested by OpenSSL, several times faster, from a module opened on the first
// one; a small one, and any where the module cannot be opened, by Qt. Both give the same bytes.
[[nodiscard]] QByteArray sha256(QByteArrayView bytes);

} // namespace platform::digest
