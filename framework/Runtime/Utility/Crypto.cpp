/*
 * Encrypts text to bytes or Base64 and back. Both directions pass through the same key derivation
 * and result check, so failures of the key, the cipher or the Base64 decoding all surface as
 * exceptions. The text forms only wrap the byte forms.
 */
#include "framework/Runtime/Utility/Crypto.h"

#include "platform/storage/AesEcbCipher.h"
#include "platform/storage/Base64.h"

#include <stdexcept>

namespace Brasko::Utility {

namespace {

// KeyFrom yields nothing for a key text that is too short, which becomes an exception here.
Storage::AesEcbCipher::Key KeyOf(std::string_view keyText) {
    auto key = Storage::AesEcbCipher::KeyFrom(Storage::ToBytes(keyText));
    if (!key)
        throw std::runtime_error("The cipher key text gives fewer than 16 UTF-8 bytes.");
    return *key;
}

// Turns a failed result into an exception, so callers only ever handle bytes from a successful
// step.
Storage::Bytes Checked(Storage::CipherResult result) {
    if (!result.ok)
        throw std::runtime_error("Crypto: " + result.error);
    return std::move(result.bytes);
}

} // namespace

Storage::Bytes Crypto::EncryptToBytes(std::string_view text, std::string_view keyText) {
    return Checked(Storage::AesEcbCipher::Encrypt(KeyOf(keyText), Storage::ToBytes(text)));
}

std::string Crypto::DecryptFromBytes(const Storage::Bytes& bytes, std::string_view keyText) {
    return Storage::ToText(Checked(Storage::AesEcbCipher::Decrypt(KeyOf(keyText), bytes)));
}

std::string Crypto::Encrypt(std::string_view text, std::string_view keyText) {
    return Storage::Base64::Encode(EncryptToBytes(text, keyText));
}

std::string Crypto::Decrypt(std::string_view base64, std::string_view keyText) {
    return DecryptFromBytes(Checked(Storage::Base64::Decode(base64)), keyText);
}

} // namespace Brasko::Utility
