#pragma once

#include <string>
#include <string_view>

namespace Kovra::Engine {

enum class CipherMode { Cbc, Ecb };
enum class PaddingMode { Pkcs7, None };

/// AES over whole byte strings. The key's length (16, 24 or 32 bytes) picks the variant.
struct AesCipher {
    static constexpr int BlockBytes = 16;

    std::string Key;
    std::string IV;
    CipherMode Mode = CipherMode::Cbc;
    PaddingMode Padding = PaddingMode::Pkcs7;

    std::string Encrypt(std::string_view plain) const;
    /// Throws when the bytes are not whole blocks or their padding is wrong.
    std::string Decrypt(std::string_view encrypted) const;
};

/// The first `length` bytes of PBKDF2 with HMAC-SHA1.
std::string DeriveKeyBytes(std::string_view password, std::string_view salt, int iterations,
                           int length);

}  // namespace Kovra::Engine
