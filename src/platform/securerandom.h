#pragma once

#include <cstddef>
#include <functional>
#include <span>

// The system's cryptographic source, for passwords and the salts of their hashes: the kernel's
// generator through getrandom(2), a whole block in one call. Not QRandomGenerator::system(): it
// takes each word from the CPU's random instruction, which traps on some virtual machines (half a
// microsecond a word there), and when the kernel gives nothing it falls back without a word to a
// source that is no secret. Here a source that gives nothing is a failure.
namespace platform::securerandom
{

// Fills all of `bytes`; false when the source failed (logged), the bytes then unspecified.
[[nodiscard]] bool fill(std::span<std::byte> bytes);

// Tests stand in a source of their own (one that counts its calls, or fails); an empty one
// restores the kernel's.
using Source = std::function<bool(std::span<std::byte>)>;
void setSource(Source source);

} // namespace platform::securerandom
