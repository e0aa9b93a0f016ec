#pragma once

#include <filesystem>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// The player's files. Bytes travel as `std::string`; failures throw an `Error` with the path.
class Files : public Service<Files> {
public:
    /// A file whose bytes can't be had at all, as opposed to bytes that turn out to be wrong: it
    /// can't be opened, or it is no regular file.
    struct Unreadable : Error {
        using Error::Error;
    };

    /// Creates the folder where it isn't there. Throws, naming it and the cause, where it can't.
    explicit Files(std::filesystem::path dataFolder);

    /// Both the persistent and the application data folder.
    static const std::filesystem::path& DataFolder() { return Get()._dataFolder; }

    /// Where the running program lies, with its content beside it.
    static std::filesystem::path ExecutableFolder();

    /// Whether the path leads to something, following links.
    static bool Exists(const std::filesystem::path& path);
    /// Whether anything lies at the path, even a link that leads nowhere. Throws `Unreadable` when
    /// that can't be told, as behind a folder that can't be searched.
    static bool IsTaken(const std::filesystem::path& path);
    /// Reads anything that can be read, waiting on a pipe for its writer. One longer than
    /// `longest` bytes throws.
    static std::string Read(const std::filesystem::path& path,
                            std::size_t longest = std::numeric_limits<std::size_t>::max());
    /// Reads a file that the game writes for itself: only a regular file, or a link to one, and
    /// only up to `longest` bytes. Anything else, such as a pipe, a device, a folder or a link to
    /// nothing, throws `Unreadable` without being waited on, as does a file that can't be opened;
    /// a longer file throws `Error`.
    static std::string ReadOwn(const std::filesystem::path& path, std::size_t longest);
    /// Writes beside the file, flushes and renames over it, so that a crash or a full disk leaves
    /// the old content whole, then syncs the folder, so that a power cut can't undo it. The folder
    /// must exist. A folder that can't be synced is logged as an error; the file is written.
    /// Where a link lies at the path, the file that it leads to is written, in its own folder.
    /// The file keeps its permission bits, also when they make it read-only. Only a plain file is
    /// replaced: a pipe, a socket or a device at the path, or where a link there leads, is
    /// refused, as is a file in a data folder that is no longer the locked one (`FolderLock`).
    static void Write(const std::filesystem::path& path, std::string_view bytes);

    /// A file and what `WriteTogether` is to write into it.
    struct Content {
        std::filesystem::path Path;
        std::string Bytes;
    };
    /// Writes the files as one, each as `Write` does: each takes its new content, or, when any of
    /// them fails, none does.
    /// All drafts are written before any file is replaced, and a file that was replaced before
    /// the failure gets its old content back. The folders must exist. What it throws names the
    /// file that was to be written, and what it can't put back on the way is logged as an error.
    /// Returns, in words for the caller to report, each working file that it had to leave behind
    /// once the files were written, and each folder that it couldn't sync after them.
    static std::vector<std::string> WriteTogether(std::span<const Content> files);
    /// The working files that lie beside the file, such as those that a write cut short left.
    static std::vector<std::filesystem::path> WorkingFilesBeside(const std::filesystem::path& path);

    /// The writes' own working files (drafts, and old content kept until all files are in place)
    /// lie beside the file, named after it with this mark and a number from `~000` to `~9999`
    /// added, the first that is free. Each is a new file that the write creates for itself: it
    /// never opens or replaces a file that is there already, nor follows a link, so that one left
    /// by a write that was cut short, or a person's, is never touched and never in the way.
    static constexpr std::string_view WorkingMark = "~";
    /// How many working names a file has. Far more than saves cut short leave behind, and few
    /// enough that a write for which all are taken soon fails.
    static constexpr int WorkingNameCount = 10000;
    /// How many bytes the longest working name, `~9999`, adds to the file's name.
    static constexpr std::size_t WorkingNameGrowth = WorkingMark.size() + 4;
    /// The longest name of a file that `Write` can write, in bytes: its working files' names are
    /// longer, and file systems take names of up to 255 bytes.
    static constexpr std::size_t LongestName = 255 - WorkingNameGrowth;

private:
    std::filesystem::path _dataFolder;
};

}  // namespace Kovra::Engine
