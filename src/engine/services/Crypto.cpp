/*
 * Encrypts, decrypts and derives keys through OpenSSL, and turns its failures into an `Error`.
 * Both directions of AES take the same path and differ in one flag.
 */
#include "engine/services/Crypto.h"

#include <memory>

#include <openssl/evp.h>

#include "engine/core/Counted.h"
#include "engine/core/Error.h"

namespace Kovra::Engine {

namespace {

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* AsWritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const EVP_CIPHER* Algorithm(const AesCipher& cipher) {
    const bool isChained = cipher.Mode == CipherMode::Cbc;
    // OpenSSL gets only a pointer to the vector and reads a whole block from it, so the length is
    // checked here. ECB uses none.
    if (isChained && cipher.IV.size() != AesCipher::BlockBytes) {
        throw Error("an AES initialisation vector cannot have {} bytes", cipher.IV.size());
    }
    // A key of 32 bytes gives "aes-256-cbc"; one of 20 gives "aes-160-cbc", which the lookup
    // doesn't find.
    const std::string name =
        fmt::format("aes-{}-{}", cipher.Key.size() * 8, isChained ? "cbc" : "ecb");
    const EVP_CIPHER* algorithm = EVP_get_cipherbyname(name.c_str());
    if (!algorithm) throw Error("an AES key cannot have {} bytes", cipher.Key.size());
    return algorithm;
}

std::string Transform(const AesCipher& cipher, std::string_view input, bool encrypts) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so 32 bytes encrypt to 48.
    std::string output(input.size() + AesCipher::BlockBytes, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The first call that returns zero ends the chain. The final one writes behind what the update
    // wrote and, when decrypting, checks the padding; with padding off it can only notice an
    // incomplete block.
    const bool succeeded =
        EVP_CipherInit_ex(context.get(), Algorithm(cipher), nullptr, AsBytes(cipher.Key),
                          AsBytes(cipher.IV), encrypts) &&
        EVP_CIPHER_CTX_set_padding(context.get(), cipher.Padding == PaddingMode::Pkcs7) &&
        EVP_CipherUpdate(context.get(), AsWritableBytes(output), &bodySize, AsBytes(input),
                         static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), AsWritableBytes(output) + bodySize, &tailSize);
    if (!succeeded && encrypts)
        throw Error("cannot encrypt {}", Counted(input.size(), "byte", "bytes"));
    if (!succeeded) throw Error("the data is damaged or was encrypted with another key");
    // Cuts off the spare room, which would otherwise stay as zero bytes at the end.
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string AesCipher::Encrypt(std::string_view plain) const {
    return Transform(*this, plain, true);
}

std::string AesCipher::Decrypt(std::string_view encrypted) const {
    return Transform(*this, encrypted, false);
}

std::string DeriveKeyBytes(std::string_view password, std::string_view salt, int iterations,
                           int length) {
    // OpenSSL writes `length` bytes straight into the string, so it must have its full size
    // beforehand.
    std::string bytes(length, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), AsBytes(salt),
                                static_cast<int>(salt.size()), iterations, length,
                                AsWritableBytes(bytes))) {
        throw Error("cannot derive a key in {} iterations", iterations);
    }
    return bytes;
}

}  // namespace Kovra::Engine
