#pragma once

#include "platform/storage/Bytes.h"

#include <string>
#include <string_view>

namespace Brasko::Utility {

/// The save cipher: AES-128, ECB, PKCS#7 padding, no initialisation vector, keyed by the first 16 UTF-8
/// bytes of a key text. Stored files depend on exactly this form. Every operation throws
/// `std::runtime_error` when it cannot work (a key text under 16 bytes, cipher text that does not decrypt);
/// the message never contains the key.
class Crypto {
public:
    static Storage::Bytes EncryptToBytes(std::string_view text, std::string_view keyText);
    static std::string DecryptFromBytes(const Storage::Bytes& bytes, std::string_view keyText);
    /// As `EncryptToBytes`, with the cipher bytes as standard Base64 text.
    static std::string Encrypt(std::string_view text, std::string_view keyText);
    /// As `DecryptFromBytes`, from standard Base64 text.
    static std::string Decrypt(std::string_view base64, std::string_view keyText);
};

} // namespace Brasko::Utility
