#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "foundation/singletons/Singleton.h"

namespace Kovra {

/// The game's access to encrypted bytes: the player's save files and the shipped tables, stages and
/// scripts. Every reader throws an `Error` that names the file when it is missing or damaged.
class LocalStorage : public Singleton<LocalStorage> {
public:
    static std::filesystem::path GetFilePath(std::string_view fileName);
    static bool Exist(std::string_view fileName);

    /// Replaces the file in one step. A failure leaves the old one whole, is logged and gives
    /// false.
    template <Record T>
    static bool Save(std::string_view fileName, const T& data) {
        return SaveText(fileName, ToJson(data));
    }

    template <Record T>
    static T LoadPermanent(std::string_view fileName) {
        const std::filesystem::path path = GetFilePath(fileName);
        return Parse<T>(LoadData(path, true), path.string());
    }

    /// The payload of a save file, decrypted when `aesFile` is set.
    static std::string LoadData(const std::filesystem::path& path, bool aesFile);

    /// Moves a file to a name that no other has, and returns its new path.
    static std::filesystem::path SetAside(std::string_view fileName);

    template <Record T>
    static T LoadLocalAsset(std::string_view resourcePath) {
        return Parse<T>(LoadLocalTextAsset(resourcePath), resourcePath);
    }

    static std::string LoadLocalTextAsset(std::string_view resourcePath);

private:
    template <Record T>
    static T Parse(std::string_view json, std::string_view source) {
        T record{};
        ParseInto(ValueOf(record), json, source);
        return record;
    }

    static void ParseInto(Value record, std::string_view json, std::string_view source);
    static bool SaveText(std::string_view fileName, std::string_view text);
};

}  // namespace Kovra
