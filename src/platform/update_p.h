#pragma once

#include <QByteArray>

// The signature check, in the update module opened on the first check: linking OpenSSL's
// libcrypto would load and relocate it at every start.
namespace platform::update::detail
{

using VerifyFunction = bool (*)(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKeyDer);
inline constexpr char verifySymbol[] = "orvelia_verify_signature";

} // namespace platform::update::detail
