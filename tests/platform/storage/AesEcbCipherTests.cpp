/*
 * Pins the storage encoding to fixed answers: AES-128 in ECB mode with PKCS#7 padding, and Base64
 * text. Each known case is run in both directions, and damaged input has to come back as a result
 * that is not ok. Saved data depends on these exact bytes, so a change that breaks an expected
 * value also breaks reading existing saves.
 */
#include "platform/storage/AesEcbCipher.h"
#include "platform/storage/Base64.h"

#include <gtest/gtest.h>

using Storage::AesEcbCipher;
using Storage::Bytes;

namespace {

// Reads two digits per byte. An odd last digit is dropped.
Bytes Hex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Needs at least sixteen bytes, because the optional is dereferenced without a check.
AesEcbCipher::Key KeyOf(const Bytes& bytes) {
    return *AesEcbCipher::KeyFrom(bytes);
}

} // namespace

// Known answers from a standard AES tool (and FIPS-197 for the first block), so saves stay readable by any
// AES-128-ECB/PKCS#7 implementation given the key.
TEST(AesEcbCipher, MatchesKnownAnswers) {
    struct Case {
        const char* name;
        Bytes key;
        Bytes plain;
        Bytes cipher;
    };
    // PKCS#7 always adds padding, so 16 plain bytes become 32. ECB encrypts equal blocks alike, so
    // the first case ends with the same block that the empty text gives under the same key. The
    // 31-byte record needs one byte of padding and fills two blocks.
    const Case cases[] = {
        {"fips-197 block plus a full padding block", Hex("000102030405060708090a0b0c0d0e0f"),
         Hex("00112233445566778899aabbccddeeff"),
         Hex("69c4e0d86a7b0430d8cdb78070b4c55a954f64f2e4e86e9eee82d20216684899")},
        {"empty text is one padding block",
         Hex("000102030405060708090a0b0c0d0e0f"),
         {},
         Hex("954f64f2e4e86e9eee82d20216684899")},
        {"a record under an ASCII key text", Storage::ToBytes("0123456789abcdef"),
         Storage::ToBytes(R"({"hintEnergy":30,"hintDict":{}})"),
         Hex("7a25a8e55dd334d5db61b27a2e8fc73a58b7bcd4889e33fbb8007327d9865cc7")},
    };
    for (const auto& c : cases) {
        auto encrypted = AesEcbCipher::Encrypt(KeyOf(c.key), c.plain);
        ASSERT_TRUE(encrypted.ok) << c.name;
        EXPECT_EQ(encrypted.bytes, c.cipher) << c.name;
        // Decrypts the expected bytes rather than the ones just produced, so each direction is
        // checked on its own.
        auto decrypted = AesEcbCipher::Decrypt(KeyOf(c.key), c.cipher);
        ASSERT_TRUE(decrypted.ok) << c.name;
        EXPECT_EQ(decrypted.bytes, c.plain) << c.name;
    }
}

TEST(AesEcbCipher, KeyUsesTheFirstSixteenBytesAndNeedsSixteen) {
    EXPECT_FALSE(AesEcbCipher::KeyFrom(Storage::ToBytes("fifteen bytes..")).has_value());
    // The four extra characters must not change the key.
    EXPECT_EQ(AesEcbCipher::KeyFrom(Storage::ToBytes("0123456789abcdef")),
              AesEcbCipher::KeyFrom(Storage::ToBytes("0123456789abcdefWXYZ")));
}

TEST(AesEcbCipher, RejectsCipherTextItCannotUndo) {
    auto key = KeyOf(Storage::ToBytes("0123456789abcdef"));
    auto other = KeyOf(Storage::ToBytes("fedcba9876543210"));
    auto good = AesEcbCipher::Encrypt(key, Storage::ToBytes(R"({"currLevel":""})")).bytes;
    Bytes truncated(good.begin(), good.end() - 1);

    // Even an empty text encrypts to one block, so no bytes at all cannot be a valid cipher text.
    EXPECT_FALSE(AesEcbCipher::Decrypt(key, {}).ok);
    EXPECT_FALSE(AesEcbCipher::Decrypt(key, truncated).ok);
    // This JSON is exactly 16 bytes long, a whole block, so its length alone does not give it
    // away; the padding check has to.
    EXPECT_FALSE(AesEcbCipher::Decrypt(key, Storage::ToBytes(R"({"currLevel":""})")).ok) << "plain JSON";
    // A wrong key almost always breaks the padding; when it does not, the text is garbage, never the record.
    auto wrong = AesEcbCipher::Decrypt(other, good);
    EXPECT_TRUE(!wrong.ok || wrong.bytes != Storage::ToBytes(R"({"currLevel":""})"));
}

TEST(Base64, RoundTripsAndRejectsMalformedText) {
    // The lengths cover two, one and no padding characters. The last entry passes its length of 3
    // so that the zero byte is kept, and its high bytes reach the "/" character.
    const std::pair<std::string, std::string> known[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [plain, text] : known) {
        Bytes bytes(plain.begin(), plain.end());
        EXPECT_EQ(Storage::Base64::Encode(bytes), text);
        auto decoded = Storage::Base64::Decode(text);
        ASSERT_TRUE(decoded.ok) << text;
        EXPECT_EQ(decoded.bytes, bytes) << text;
    }
    // In order: a length that is not a multiple of four, a character outside the alphabet, padding
    // in the middle, and missing padding.
    for (std::string_view bad : {"Zg=", "Zm9v!A==", "Z=g=", "Zm9"})
        EXPECT_FALSE(Storage::Base64::Decode(bad).ok) << bad;
}
