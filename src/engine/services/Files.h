#pragma once

#include <filesystem>
#include <span>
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

    /// A file and what `WriteTogether` is to write into it.
    struct Content {
        std::filesystem::path Path;
        std::string Bytes;
    };
    /// Writes the files as one: each takes its new content, or, when any of them fails, none does.
    /// All drafts are written before any file is replaced, and a file that was replaced before
    /// the failure gets its old content back. The folders must exist.
    static void WriteTogether(std::span<const Content> files);

    /// What the name of the draft that `Write` writes beside a file adds to the file's name.
    static constexpr std::string_view DraftExtension = ".new";
    /// What the name of the old content that `WriteTogether` keeps until all files are written
    /// adds to the file's name. No longer than the draft's.
    static constexpr std::string_view KeptExtension = ".old";
    static_assert(KeptExtension.size() <= DraftExtension.size());
    /// The longest name of a file that `Write` can write, in bytes: its draft's name is longer, and
    /// file systems take names of up to 255 bytes.
    static constexpr std::size_t LongestName = 255 - DraftExtension.size();

private:
    std::filesystem::path _dataFolder;
};

}  // namespace Kovra::Engine
