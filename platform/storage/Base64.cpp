/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the checks and
 * length corrections that those functions leave to the caller.
 */
#include "platform/storage/Base64.h"

#include <openssl/evp.h>

namespace Storage {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // Each started group of 3 bytes becomes 4 characters, and EVP_EncodeBlock also writes a
    // terminating zero: 4 bytes need 8 + 1. The resize below drops that zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                            static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(n));
    return text;
}

CipherResult Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0)
        return CipherResult::Failed("Base64 text length is not a multiple of 4");
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    // EVP_DecodeBlock accepts "=" only as padding at the end; reject it anywhere else before decoding.
    if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos)
        return CipherResult::Failed("Base64 text has padding in the middle");
    CipherResult result;
    result.bytes.resize(text.size() / 4 * 3);
    int n = EVP_DecodeBlock(result.bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0)
        return CipherResult::Failed("Base64 text has characters outside the alphabet");
    // OpenSSL counts padding as decoded zero bytes: TQ== gives n = 3, and taking off the padding
    // of 2 leaves the single byte 0x4D.
    result.bytes.resize(static_cast<std::size_t>(n) - padding);
    return result;
}

} // namespace Storage
