#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fwd.h"
#include "engine/services/Crypto.h"
#include "foundation/singletons/Singleton.h"

namespace Kovra {

/// Encrypts and decrypts saves, tables, stages and scripts, with a key derived from a pass phrase
/// and a salt. Those two are settings, and must be the ones that the content was packed with.
class AesCrypter : public Singleton<AesCrypter> {
public:
    /// In bits.
    static constexpr int BlockSize = 128;

    AesCrypter(std::string keyCode, std::string saltCode);

    /// Throws when what is to be decrypted is damaged or was encrypted with other codes.
    std::string CryptProcess(std::string_view src, bool isDecryptor) const;

    AesCipher CreateAesManager() const;

    /// The key has 16 bytes whatever `keySize` says; the IV is the block's worth that follows it.
    static void GenerateKeyFromPassword(std::string& key, std::string& iv, std::string_view passKey,
                                        std::string_view saltKey, int keySize, int blockSize,
                                        int iteratorCount);

    int KeySize = 128;
    std::string SaltCode;
    std::string KeyCode;
    Engine::CipherMode CipherMode = Engine::CipherMode::Cbc;
    Engine::PaddingMode PaddingMode = Engine::PaddingMode::Pkcs7;
};

}  // namespace Kovra
