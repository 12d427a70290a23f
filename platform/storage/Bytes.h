#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Storage {

/// Raw file and cipher content.
using Bytes = std::vector<std::uint8_t>;

/// The bytes of a text, unchanged (UTF-8 in, UTF-8 out; no byte-order mark).
inline Bytes ToBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

/// The text whose bytes these are.
inline std::string ToText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace Storage
