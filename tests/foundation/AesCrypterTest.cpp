/*
 * Checks AesCrypter against fixed answers: how a password and salt become key and IV, how texts
 * encrypt and decrypt, and which inputs are refused with an Error. CryptProcess works in both
 * directions, with false to encrypt and true to decrypt.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "foundation/storage/AesCrypter.h"

namespace Kovra {
namespace {

std::string Hex(std::string_view bytes) {
    std::string hex;
    // As unsigned char, a byte from 0x80 up counts as 128 to 255 and prints as two digits; the
    // width keeps the leading zero of one such as 0x05.
    for (const unsigned char byte : bytes) hex += fmt::format("{:02x}", byte);
    return hex;
}

const AesCrypter Crypter("0123456789abcdef", "fedcba9876543210");

// RFC 6070's second vector is 20 bytes long: the key and the start of the IV.
TEST(AesCrypter, SplitsOneDerivationIntoKeyAndIv) {
    std::string key;
    std::string iv;
    AesCrypter::GenerateKeyFromPassword(key, iv, "password", "salt", 256, 128, 2);
    EXPECT_EQ(Hex(key), "ea6c014dc72d6f8ccd1ed92ace1d41f0");
    EXPECT_EQ(Hex(iv.substr(0, 4)), "d8de8957");
    EXPECT_EQ(iv.size(), 16u);
}

// The answers come from `openssl enc -aes-128-cbc`.
TEST(AesCrypter, MatchesKnownAnswersBothWays) {
    // Padding is added even when nothing is left to fill: empty text gives one block of 16 bytes,
    // and a text of exactly 16 gives two.
    const std::pair<const char*, const char*> cases[] = {
        {"", "382c38050983e5ed621ac7ac55d70771"},
        {"{}", "f32f9287c97a6daa503a9b7a1a4f6793"},
        {"one whole block!", "11e623eeee747485f0c6fe75db8eb04e3cd4b7df391e213b49d35178017a2c95"},
        {"オゾンの穴をふさぐ", "064e7d5ae240982d3e8f5a86d24e4c2e396604ff6d77e718e54b96b77872f695"},
    };
    for (const auto& [plain, hex] : cases) {
        const std::string encrypted = Crypter.CryptProcess(plain, false);
        EXPECT_EQ(Hex(encrypted), hex);
        EXPECT_EQ(Crypter.CryptProcess(encrypted, true), plain);
    }
}

TEST(AesCrypter, RefusesDamagedDataAndOtherKeys) {
    const std::string encrypted = Crypter.CryptProcess("longer than a single block", false);
    // The 26 characters encrypt to 32 bytes. Lengths 15 and 31 cut a block and 0 has none, while
    // 16 is a whole block whose text ends in "i", which is no valid padding.
    for (const size_t length : {0, 15, 16, 31}) {
        EXPECT_THROW(Crypter.CryptProcess(encrypted.substr(0, length), true), Error) << length;
    }
    EXPECT_THROW(AesCrypter("another phrase", Crypter.SaltCode).CryptProcess(encrypted, true),
                 Error);
}

}  // namespace
}  // namespace Kovra
