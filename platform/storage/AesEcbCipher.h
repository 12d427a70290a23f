#pragma once

#include "platform/storage/CipherResult.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Storage {

/// AES-128 in ECB mode with PKCS#7 padding and no initialisation vector, on OpenSSL's libcrypto. The output
/// is what any standard AES tool gives for the same key, so stored files stay readable outside the game.
class AesEcbCipher {
public:
    static constexpr std::size_t KeySize = 16;
    static constexpr std::size_t BlockSize = 16;
    using Key = std::array<std::uint8_t, KeySize>;

    /// The key made from the first 16 bytes of `keyBytes`; none when there are fewer than 16.
    static std::optional<Key> KeyFrom(std::span<const std::uint8_t> keyBytes);

    /// Pads and encrypts all of `plain`; the result is a whole number of blocks, at least one.
    static CipherResult Encrypt(const Key& key, std::span<const std::uint8_t> plain);
    /// Decrypts and removes the padding; fails on a length that is not whole blocks or on bad padding.
    static CipherResult Decrypt(const Key& key, std::span<const std::uint8_t> cipher);
};

} // namespace Storage
