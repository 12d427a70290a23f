/*
 * Encrypts and decrypts whole buffers through one OpenSSL routine that takes the direction as a
 * flag. No state survives a call: each run creates its own context, which is freed on every
 * return. OpenSSL failures come back as a result with ok false and no bytes.
 */
#include "platform/storage/AesEcbCipher.h"

#include <algorithm>
#include <memory>
#include <openssl/evp.h>

namespace Storage {

namespace {

using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

CipherResult Run(bool encrypt, const AesEcbCipher::Key& key, std::span<const std::uint8_t> input) {
    ContextPtr ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return CipherResult::Failed("the cipher cannot be created");
    // PKCS#7 padding is OpenSSL's default; set it anyway so the file format never depends on a default.
    EVP_CIPHER_CTX_set_padding(ctx.get(), 1);
    CipherResult result;
    // The extra block is room for padding: 16 bytes of plain text give 32, while 5 give 16.
    // Decrypted output is never longer than its input, so the same size serves both directions.
    result.bytes.resize(input.size() + AesEcbCipher::BlockSize);
    int written = 0;
    int total = 0;
    if (EVP_CipherUpdate(ctx.get(), result.bytes.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1)
        return CipherResult::Failed(encrypt ? "encryption failed" : "decryption failed");
    total = written;
    // When decrypting, the update call holds back the last block, so its padding is checked and
    // removed only here. This call overwrites written, which is why total saved the first count.
    if (EVP_CipherFinal_ex(ctx.get(), result.bytes.data() + total, &written) != 1)
        return CipherResult::Failed(encrypt ? "encryption failed"
                                            : "decryption failed (wrong key, or not whole padded blocks)");
    total += written;
    result.bytes.resize(static_cast<std::size_t>(total));
    return result;
}

} // namespace

std::optional<AesEcbCipher::Key> AesEcbCipher::KeyFrom(std::span<const std::uint8_t> keyBytes) {
    if (keyBytes.size() < KeySize)
        return std::nullopt;
    Key key{};
    std::copy_n(keyBytes.begin(), KeySize, key.begin());
    return key;
}

CipherResult AesEcbCipher::Encrypt(const Key& key, std::span<const std::uint8_t> plain) {
    return Run(true, key, plain);
}

CipherResult AesEcbCipher::Decrypt(const Key& key, std::span<const std::uint8_t> cipher) {
    // Empty input is refused too, since even an empty plain text encrypts to one full block of
    // padding.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        return CipherResult::Failed("decryption failed: the length is not a whole number of blocks");
    return Run(false, key, cipher);
}

} // namespace Storage
