#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// The player's files. Bytes travel as `std::string`; failures throw an `Error` with the path.
class Files : public Service<Files> {
public:
    /// Creates the folder if it can; one that can't be written only makes writes fail.
    explicit Files(std::filesystem::path dataFolder);

    /// Both the persistent and the application data folder.
    static const std::filesystem::path& DataFolder() { return Get()._dataFolder; }

    /// Where the running program lies, with its content beside it.
    static std::filesystem::path ExecutableFolder();

    static bool Exists(const std::filesystem::path& path);
    static std::string Read(const std::filesystem::path& path);
    /// Writes beside the file, flushes and renames over it, so that a crash or a full disk leaves
    /// the old content whole. The folder must exist.
    static void Write(const std::filesystem::path& path, std::string_view bytes);

    /// What the name of the draft that `Write` writes beside a file adds to the file's name.
    static constexpr std::string_view DraftExtension = ".new";
    /// The longest name of a file that `Write` can write, in bytes: its draft's name is longer, and
    /// file systems take names of up to 255 bytes.
    static constexpr std::size_t LongestName = 255 - DraftExtension.size();

private:
    std::filesystem::path _dataFolder;
};

}  // namespace Kovra::Engine
