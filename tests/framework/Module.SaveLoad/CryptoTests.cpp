/*
 * Checks the encryption of save texts against a known result, the way the key is cut to sixteen
 * bytes, and the errors. Failing calls must throw a runtime_error whose message does not give away
 * the key.
 */
#include "framework/Runtime/Utility/Crypto.h"

#include <gtest/gtest.h>

using Brasko::Utility::Crypto;

// The text has 31 bytes, padded to two blocks of 16; 32 bytes make 44 base64 characters.
TEST(Crypto, MatchesAStandardToolsOutput) {
    // openssl enc -aes-128-ecb -K 30313233343536373839616263646566 | base64
    EXPECT_EQ(Crypto::Encrypt(R"({"hintEnergy":30,"hintDict":{}})", "0123456789abcdef"),
              "eiWo5V3TNNXbYbJ6Lo/HOli3vNSInjP7uABzJ9mGXMc=");
    EXPECT_EQ(Crypto::Decrypt("eiWo5V3TNNXbYbJ6Lo/HOli3vNSInjP7uABzJ9mGXMc=", "0123456789abcdef"),
              R"({"hintEnergy":30,"hintDict":{}})");
}

TEST(Crypto, OnlyTheFirstSixteenKeyBytesCount) {
    const std::string text = R"({"currLevel":"레벨_01"})";
    EXPECT_EQ(Crypto::EncryptToBytes(text, "0123456789abcdef"),
              Crypto::EncryptToBytes(text, "0123456789abcdefGHIJ"));
    EXPECT_NE(Crypto::EncryptToBytes(text, "0123456789abcdef"),
              Crypto::EncryptToBytes(text, "1123456789abcdef"));
    // Korean key text: 16 bytes are five and a third characters.
    const std::string korean = "세이브키입니다";
    // The seven characters take 21 bytes, so the cut falls after the first byte of the sixth. Keys
    // are counted in bytes, not characters.
    EXPECT_EQ(Crypto::DecryptFromBytes(Crypto::EncryptToBytes(text, korean), korean.substr(0, 16)), text);
}

TEST(Crypto, FailuresThrowWithoutTheKey) {
    const std::string key = "0123456789abcdef";
    // The plus turns each lambda into a plain function pointer, giving the list one element type.
    // The cases are a key one byte short, invalid base64, data that is no whole block, and a wrong
    // key.
    for (auto call :
         {+[](const std::string& k) { Crypto::EncryptToBytes("x", k.substr(0, 15)); },
          +[](const std::string& k) { Crypto::Decrypt("not base64!", k); },
          +[](const std::string& k) { Crypto::DecryptFromBytes(Storage::ToBytes("short"), k); },
          +[](const std::string& k) { Crypto::Decrypt(Crypto::Encrypt("x", "fedcba9876543210"), k); }}) {
        try {
            call(key);
            ADD_FAILURE() << "expected a failure";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).find(key.substr(0, 15)), std::string::npos) << e.what();
        }
    }
}
