#include "foundation/storage/LocalStorage.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Resources.h"
#include "foundation/storage/AesCrypter.h"

namespace Kovra {
namespace {

constexpr std::size_t PrefixSize = 4;

std::string WriteLength(std::size_t length) {
    std::string prefix;
    for (std::size_t i = 0; i < PrefixSize; ++i) prefix += static_cast<char>(length >> 8 * i);
    return prefix;
}

std::int32_t ReadLength(std::string_view bytes) {
    std::uint32_t length = 0;
    for (std::size_t i = 0; i < PrefixSize; ++i) {
        length |= std::uint32_t{static_cast<std::uint8_t>(bytes[i])} << 8 * i;
    }
    return static_cast<std::int32_t>(length);
}

const AesCrypter& Crypter() {
    if (!AesCrypter::Instance()) throw Error("The storage was used before start-up");
    return *AesCrypter::Instance();
}

std::string Decrypt(std::string_view cipherText, std::string_view source) {
    try {
        return Crypter().CryptProcess(cipherText, true);
    } catch (const std::exception& failure) {
        throw Error("{}: {}", source, failure.what());
    }
}

}  // namespace

std::filesystem::path LocalStorage::GetFilePath(std::string_view fileName) {
    return Files::DataFolder() / fileName;
}

bool LocalStorage::Exist(std::string_view fileName) {
    return Files::Exists(GetFilePath(fileName));
}

std::string LocalStorage::LoadData(const std::filesystem::path& path, bool aesFile) {
    const std::string file = Files::Read(path);
    if (file.size() < PrefixSize) throw Error("{}: the file ends too early", path.string());
    const std::int32_t length = ReadLength(file);
    if (length < 0) throw Error("{}: the stored length is negative", path.string());

    // A length beyond the file's end yields what is there.
    std::string payload = file.substr(PrefixSize, length);
    return aesFile ? Decrypt(payload, path.string()) : payload;
}

std::filesystem::path LocalStorage::SetAside(std::string_view fileName) {
    std::string freeName = fmt::format("{}.damaged", fileName);
    for (int number = 2; Exist(freeName); ++number) {
        freeName = fmt::format("{}.damaged-{}", fileName, number);
    }
    std::filesystem::rename(GetFilePath(fileName), GetFilePath(freeName));
    return GetFilePath(freeName);
}

std::string LocalStorage::LoadLocalTextAsset(std::string_view resourcePath) {
    return Decrypt(Resources::ReadBytes(resourcePath), resourcePath);
}

void LocalStorage::ParseInto(Value record, std::string_view json, std::string_view source) {
    try {
        ReadRecordText(json, record);
    } catch (const std::exception& failure) {
        throw Error("{}: {}", source, failure.what());
    }
}

bool LocalStorage::SaveText(std::string_view fileName, std::string_view text) {
    try {
        const std::string cipherText = Crypter().CryptProcess(text, false);
        Files::Write(GetFilePath(fileName), WriteLength(cipherText.size()) + cipherText);
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} was not saved: {}", fileName, failure.what());
        return false;
    }
}

}  // namespace Kovra
