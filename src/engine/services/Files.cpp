#include "engine/services/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace Kovra::Engine {

namespace {

using OpenFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

[[noreturn]] void ThrowFailure(std::string_view verb, const std::filesystem::path& path, int code) {
    throw Error("Can't {} {}: {}", verb, path.string(), std::strerror(code));
}

bool WriteToDisk(const std::filesystem::path& path, std::string_view bytes) {
    const OpenFile file(std::fopen(path.c_str(), "wb"), &std::fclose);
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

std::filesystem::path WithExtension(const std::filesystem::path& path, std::string_view extension) {
    return path.string() + std::string(extension);
}

/// One file of `WriteTogether` on its way from its draft to its place.
struct Replacement {
    std::filesystem::path Path;
    std::filesystem::path Draft = WithExtension(Path, Files::DraftExtension);
    std::filesystem::path Kept = WithExtension(Path, Files::KeptExtension);
    bool IsDrafted = false;
    bool IsKept = false;
    bool IsMovedAside = false;
    bool IsReplaced = false;

    bool WriteDraft(std::string_view bytes) {
        IsDrafted = true;
        return WriteToDisk(Draft, bytes);
    }

    /// Gives the old content, if there is any, a second name that outlasts its replacement. Where
    /// the file system has no hard links, the old file is moved there.
    bool Keep() {
        std::error_code missing;
        const auto status = std::filesystem::symlink_status(Path, missing);
        // A folder in the file's place is left to the rename, which refuses it.
        if (!std::filesystem::exists(status) || std::filesystem::is_directory(status)) return true;
        unlink(Kept.c_str());  // left by a write that was cut short
        if (linkat(AT_FDCWD, Path.c_str(), AT_FDCWD, Kept.c_str(), 0) != 0) {
            if (std::rename(Path.c_str(), Kept.c_str()) != 0) return false;
            IsMovedAside = true;
        }
        IsKept = true;
        return true;
    }

    /// Leaves the place as it was before the write began.
    void Undo() {
        if (IsReplaced || IsMovedAside) {
            const bool isPutBack =
                IsKept ? std::rename(Kept.c_str(), Path.c_str()) == 0 : unlink(Path.c_str()) == 0;
            if (!isPutBack) {
                Log::Error("Can't put {} back as it was: {}", Path.string(), std::strerror(errno));
            }
        } else if (IsKept) {
            unlink(Kept.c_str());
        }
        if (IsDrafted) unlink(Draft.c_str());
    }
};

}  // namespace

Files::Files(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    std::error_code failure;
    std::filesystem::create_directories(_dataFolder, failure);
    if (failure) Log::Warning("Can't create {}: {}", _dataFolder.string(), failure.message());
}

std::filesystem::path Files::ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string Files::Read(const std::filesystem::path& path) {
    const OpenFile file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) ThrowFailure("read", path, errno);
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get())) {
        bytes.append(block, count);
    }
    if (std::ferror(file.get())) ThrowFailure("read", path, errno);
    return bytes;
}

void Files::Write(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path draft = WithExtension(path, DraftExtension);
    if (!WriteToDisk(draft, bytes) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int code = errno;
        unlink(draft.c_str());
        ThrowFailure("write", path, code);
    }
}

void Files::WriteTogether(std::span<const Content> files) {
    std::vector<Replacement> replacements;
    for (const Content& file : files) replacements.push_back({file.Path});
    const auto fail = [&](const std::filesystem::path& path) {
        const int code = errno;
        for (Replacement& replacement : replacements) replacement.Undo();
        ThrowFailure("write", path, code);
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!replacements[i].WriteDraft(files[i].Bytes)) fail(files[i].Path);
    }
    for (Replacement& replacement : replacements) {
        if (!replacement.Keep()) fail(replacement.Kept);
        if (std::rename(replacement.Draft.c_str(), replacement.Path.c_str()) != 0) {
            fail(replacement.Path);
        }
        replacement.IsReplaced = true;
    }
    for (const Replacement& replacement : replacements) {
        if (replacement.IsKept) unlink(replacement.Kept.c_str());
    }
}

}  // namespace Kovra::Engine
