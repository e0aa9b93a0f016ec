#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Kovra::Debug::IO {

/// The plain JSON files that developers read: play logs and edited stages.
class File {
public:
    /// Where a file goes: to the desktop's file server, or onto this device.
    enum class Target { Server, Local };

    /// Turns every backslash into a slash.
    static std::string ConvertOSPathToEnginePath(std::string_view path);
    /// What follows the first "Resources/", as folder, slash and name without its last extension.
    /// Throws for a path that has no such part.
    static std::string ConvertAssetFullPathToResourcesPath(std::string_view fullPath);

    /// Creates or replaces a local file, as UTF-8 with a byte-order mark. The folder must exist.
    template <Record T>
    static void Save(const std::filesystem::path& saveFilePath, const T& saveData) {
        SaveText(saveFilePath, ToJson(saveData));
    }

private:
    static void SaveText(const std::filesystem::path& path, const std::string& text);
};

}  // namespace Kovra::Debug::IO
