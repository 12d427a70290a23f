#pragma once

#include "platform/storage/CipherResult.h"

#include <span>
#include <string>
#include <string_view>

namespace Storage {

/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    /// Fails on characters outside the alphabet, misplaced padding or a length not a multiple of 4.
    static CipherResult Decode(std::string_view text);
};

} // namespace Storage
