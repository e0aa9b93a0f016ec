/*
 * Carries records between the game and its encrypted files. A save goes from JSON through the
 * crypter into a file with a length prefix; a load takes the same steps backwards and fills the
 * record by field name. Shipped resources have no prefix and are only read. Both ways need the
 * `AesCrypter` instance to exist first. Failed reads throw, while a failed save is logged and
 * reported as false.
 */
#include "foundation/storage/LocalStorage.h"

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Resources.h"
#include "foundation/storage/AesCrypter.h"

namespace Kovra {
namespace {

const AesCrypter& Crypter() {
    if (!AesCrypter::Instance()) throw Error("The storage was used before start-up");
    return *AesCrypter::Instance();
}

// `Crypter()` is called inside the try, so even its start-up error names the source.
std::string Decrypt(std::string_view cipherText, std::string_view source) {
    try {
        return Crypter().CryptProcess(cipherText, true);
    } catch (const std::exception& failure) {
        throw Error("{}: {}", source, failure.what());
    }
}

/// A shipped table, stage or script: bare ciphertext.
namespace EncryptedTextResource {

std::string Read(std::string_view resourcePath) {
    return Decrypt(Resources::ReadBytes(resourcePath), resourcePath);
}

}  // namespace EncryptedTextResource

/// A file of the player's: the payload's length as 32 bits, little-endian, then the payload.
namespace LocalSaveFile {

constexpr std::size_t PrefixSize = 4;

void Write(const std::filesystem::path& path, std::string_view payload) {
    // Else the record would be saved, and set aside as damaged at the next start.
    if (PrefixSize + payload.size() > LocalStorage::LongestSaveFile) {
        throw Error("{}: the file would take {} bytes, more than the {} that are read back",
                    path.string(), PrefixSize + payload.size(), LocalStorage::LongestSaveFile);
    }
    std::string file;
    // Each cast keeps the lowest 8 bits after the shift: a payload of 300 bytes gives 44, 1, 0, 0.
    for (std::size_t i = 0; i < PrefixSize; ++i) file += static_cast<char>(payload.size() >> 8 * i);
    Files::Write(path, file.append(payload));
}

std::string Read(const std::filesystem::path& path) {
    const std::string file = Files::ReadOwn(path, LocalStorage::LongestSaveFile);
    if (file.size() < PrefixSize) throw Error("{}: the file ends too early", path.string());

    // Without the cast to an unsigned byte, a value from 128 up would be sign-extended where char
    // is signed, and would set the higher bits too.
    std::int32_t length = 0;
    for (std::size_t i = 0; i < PrefixSize; ++i)
        length |= static_cast<std::uint8_t>(file[i]) << 8 * i;
    // `substr` takes an unsigned count, so a negative length would turn into a huge one and pass
    // for the whole rest of the file.
    if (length < 0) throw Error("{}: the stored length is negative", path.string());
    // A length beyond the file's end yields what is there.
    return file.substr(PrefixSize, length);
}

}  // namespace LocalSaveFile

}  // namespace

std::filesystem::path LocalStorage::GetFilePath(std::string_view fileName) {
    return Files::DataFolder() / fileName;
}

bool LocalStorage::Exist(std::string_view fileName) {
    return Files::IsTaken(GetFilePath(fileName));
}

std::string LocalStorage::LoadData(const std::filesystem::path& path, bool aesFile) {
    const std::string payload = LocalSaveFile::Read(path);
    return aesFile ? Decrypt(payload, path.string()) : payload;
}

std::filesystem::path LocalStorage::SetAside(std::string_view fileName) {
    // Earlier damaged copies are kept: if "a.damaged" is taken, "a.damaged-2" is tried, then
    // "a.damaged-3". The search must precede the rename, which can replace an existing file.
    std::string freeName = fmt::format("{}.damaged", fileName);
    for (int number = 2; Exist(freeName); ++number) {
        freeName = fmt::format("{}.damaged-{}", fileName, number);
    }
    std::filesystem::rename(GetFilePath(fileName), GetFilePath(freeName));
    return GetFilePath(freeName);
}

std::string LocalStorage::LoadLocalTextAsset(std::string_view resourcePath) {
    return EncryptedTextResource::Read(resourcePath);
}

std::size_t LocalStorage::ParseInto(Value record, std::string_view json, std::string_view source) {
    try {
        return ReadRecordText(json, record);
    } catch (const std::exception& failure) {
        throw Error("{}: {}", source, failure.what());
    }
}

void LocalStorage::ParseSaved(Value record, std::string_view json, std::string_view source) {
    // Any text that decrypts and parses would otherwise pass for a record of defaults, and be
    // saved over.
    if (ParseInto(record, json, source) == 0) {
        throw Error("{}: it holds none of the record's fields", source);
    }
}

// Encryption happens before the file is touched, and inside the try, so its failure also ends as a
// logged false.
bool LocalStorage::SaveText(std::string_view fileName, std::string_view text) {
    try {
        LocalSaveFile::Write(GetFilePath(fileName), Crypter().CryptProcess(text, false));
        return true;
    } catch (const std::exception& failure) {
        Log::Error("{} was not saved: {}", fileName, failure.what());
        return false;
    }
}

}  // namespace Kovra
