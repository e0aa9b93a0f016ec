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
    /// The longest save file that the game reads: far more than any of its records can fill.
    static constexpr std::size_t LongestSaveFile = 1 << 20;

    static std::filesystem::path GetFilePath(std::string_view fileName);
    /// Whether anything lies at the file's name, even a link that leads nowhere.
    static bool Exist(std::string_view fileName);

    /// Replaces the file in one step. A failure, also that of a file longer than
    /// `LongestSaveFile`, leaves the old one whole, is logged and gives false.
    template <Record T>
    static bool Save(std::string_view fileName, const T& data) {
        return SaveText(fileName, ToJson(data));
    }

    /// Throws `Files::Unreadable` for a file whose bytes can't be had, and `Error` for one whose
    /// bytes are no such record, such as a record of another kind.
    template <Record T>
    static T LoadPermanent(std::string_view fileName) {
        const std::filesystem::path path = GetFilePath(fileName);
        T record{};
        ParseSaved(ValueOf(record), LoadData(path, true), path.string());
        return record;
    }

    /// The payload of a save file, decrypted when `aesFile` is set. Only a regular file is read.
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

    /// Returns how many of the record's fields the text names.
    static std::size_t ParseInto(Value record, std::string_view json, std::string_view source);
    /// Like `ParseInto`, and refuses a text that names none of the record's fields.
    static void ParseSaved(Value record, std::string_view json, std::string_view source);
    static bool SaveText(std::string_view fileName, std::string_view text);
};

}  // namespace Kovra
