/*
 * Derives an AES key and IV from the pass phrase and salt, and uses them to encrypt or decrypt.
 * Nothing is kept between calls: each builds its cipher from the current fields, so a changed code
 * or mode applies from the next call on.
 */
#include "foundation/storage/AesCrypter.h"

namespace Kovra {

namespace {

constexpr int KeyBytes = 16;
/// Few, because the key is derived anew for every file.
constexpr int Iterations = 16;

}  // namespace

AesCrypter::AesCrypter(std::string keyCode, std::string saltCode)
    : SaltCode(std::move(saltCode)), KeyCode(std::move(keyCode)) {}

std::string AesCrypter::CryptProcess(std::string_view src, bool isDecryptor) const {
    const AesCipher cipher = CreateAesManager();
    return isDecryptor ? cipher.Decrypt(src) : cipher.Encrypt(src);
}

AesCipher AesCrypter::CreateAesManager() const {
    AesCipher cipher{.Mode = CipherMode, .Padding = PaddingMode};
    GenerateKeyFromPassword(cipher.Key, cipher.IV, KeyCode, SaltCode, KeySize, BlockSize,
                            Iterations);
    return cipher;
}

void AesCrypter::GenerateKeyFromPassword(std::string& key, std::string& iv,
                                         std::string_view passKey, std::string_view saltKey,
                                         int /*keySize*/, int blockSize, int iteratorCount) {
    // One derivation serves both: for a block of 128 bits it yields 16 + 128 / 8 = 32 bytes, half
    // for each.
    const std::string bytes =
        DeriveKeyBytes(passKey, saltKey, iteratorCount, KeyBytes + blockSize / 8);
    key = bytes.substr(0, KeyBytes);
    iv = bytes.substr(KeyBytes);
}

}  // namespace Kovra
