#include "engine/services/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/services/FolderLock.h"

namespace Kovra::Engine {

namespace {

namespace fs = std::filesystem;

/// Stands for `errno` where every working name of a file is taken.
constexpr int NoFreeWorkingName = -1;

[[noreturn]] void ThrowFailure(std::string_view verb, const fs::path& path, int code) {
    if (code == NoFreeWorkingName) {
        throw Error("Can't {} {}: its working names, {}{}000 to {}{}, are all taken", verb,
                    path.string(), path.filename().string(), Files::WorkingMark, Files::WorkingMark,
                    Files::WorkingNameCount - 1);
    }
    throw Error("Can't {} {}: {}", verb, path.string(), std::strerror(code));
}

/// A NUL would cut the name short, so that the write would go to another file.
void RefuseCutName(const fs::path& path) {
    if (path.native().find('\0') == std::string::npos) return;
    std::string shown;
    for (const char& letter : path.native())
        shown += letter == '\0' ? std::string_view("\\0") : std::string_view(&letter, 1);
    throw Error("Can't write {}: its name holds a NUL byte", shown);
}

/// Where a write to the path goes: the path itself, or, where a link lies there, the file that
/// the link leads to in the end, so that the link stays a link, as the file is read through it.
fs::path FinalTarget(const fs::path& path) {
    // As many links as the system itself follows in a row.
    constexpr int LongestChain = 40;
    fs::path target = path;
    for (int link = 0; link <= LongestChain; ++link) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
        std::error_code failure;
        const fs::path next = fs::read_symlink(target, failure);
        if (failure) ThrowFailure("write", path, failure.value());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    ThrowFailure("write", path, ELOOP);
}

/// Where a write to a file goes, and the permission bits that it keeps there.
struct Destination {
    fs::path Path;
    std::optional<mode_t> Mode;
};

/// Why what lies at a path is not a plain file, in words for a message; empty for a plain file.
std::string_view NoPlainFile(mode_t mode) {
    return S_ISREG(mode)    ? ""
           : S_ISFIFO(mode) ? "it is a named pipe, not a plain file"
           : S_ISSOCK(mode) ? "it is a socket, not a plain file"
           : S_ISCHR(mode)  ? "it is a device, not a plain file"
           : S_ISBLK(mode)  ? "it is a device, not a plain file"
           : S_ISDIR(mode)  ? "it is a folder, not a plain file"
                            : "it is no plain file";
}

/// Refuses, before anything is written, a name that a NUL would cut short, a file in a data
/// folder that is no longer the one that this copy locked, and a place that a plain file would
/// take from a pipe, a socket or a device. A folder there is left to the rename, which refuses
/// it once the drafts are written, as it would a folder put there in the meantime.
Destination DestinationOf(const fs::path& named) {
    RefuseCutName(named);
    fs::path path = FinalTarget(named);
    FolderLock::CheckHeldFor(named);
    FolderLock::CheckHeldFor(path);
    // The final target is no link: this is what the write replaces, if anything.
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return {std::move(path), std::nullopt};
    if (const std::string_view why = NoPlainFile(status.st_mode);
        !why.empty() && !S_ISDIR(status.st_mode)) {
        throw Error("Can't write {}: {}", path.string(), why);
    }
    // The permission bits of the file that the write replaces: a read-only file is replaced as
    // the folder allows, as before, and stays read-only.
    const bool isFile = S_ISREG(status.st_mode);
    return {std::move(path), isFile ? std::optional<mode_t>(status.st_mode & 07777) : std::nullopt};
}

/// A file descriptor, closed with its owner.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    ~OpenFile() {
        if (IsOpen()) close(_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return _descriptor >= 0; }
    int Get() const { return _descriptor; }
    /// Whether all that was written reached the file.
    bool Close() { return close(std::exchange(_descriptor, -1)) == 0; }

private:
    int _descriptor;
};

/// The working names beside a file, in the order in which they are tried: each may be taken. Past
/// 999 they grow by a digit, so that a thousand leftovers only cost a save the time to pass them.
fs::path WorkingName(const fs::path& path, int number) {
    return fmt::format("{}{}{:03}", path.string(), Files::WorkingMark, number);
}

/// Creates a new, empty working file beside the file. Never opens one that is there already, nor
/// follows a link. Fails with `errno` set, `NoFreeWorkingName` when all names are taken.
OpenFile CreateWorkingFile(const fs::path& path, fs::path& created) {
    for (int number = 0; number < Files::WorkingNameCount; ++number) {
        created = WorkingName(path, number);
        const int descriptor =
            open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (descriptor >= 0) return OpenFile(descriptor);
        if (errno != EEXIST) {
            created.clear();
            return OpenFile(-1);
        }
    }
    created.clear();
    errno = NoFreeWorkingName;
    return OpenFile(-1);
}

/// Reads to the end, or until more than `longest` bytes are had. False, with `errno` set, when
/// reading fails.
bool ReadAll(int descriptor, std::size_t longest, std::string& bytes) {
    char block[16384];
    while (bytes.size() <= longest) {
        const ssize_t count = read(descriptor, block, sizeof block);
        if (count == 0) return true;
        if (count > 0) {
            bytes.append(block, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

/// Throws for bytes that `ReadAll` had to stop reading.
void RefuseLonger(const fs::path& path, const std::string& bytes, std::size_t longest) {
    if (bytes.size() > longest) {
        throw Error("{}: it is longer than the {} bytes that it can be", path.string(), longest);
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (written == 0 || errno != EINTR) {
            if (written == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

/// Writes the bytes into a new working file beside the file, with the given permission bits, and
/// onto the disk. `draft` names the file once it exists, also when writing into it failed.
bool WriteDraft(const fs::path& path, std::string_view bytes, std::optional<mode_t> mode,
                fs::path& draft) {
    OpenFile file = CreateWorkingFile(path, draft);
    // Set before the bytes go in, so that a private file's content is never open to others.
    return file.IsOpen() && (!mode || fchmod(file.Get(), *mode) == 0) &&
           WriteAll(file.Get(), bytes) && fsync(file.Get()) == 0 && file.Close();
}

/// Says which file a write leaves behind, and why.
using Leftovers = std::vector<std::string>;

/// Syncs the folders that hold the files, so that the renames into them outlast a power cut, and
/// says where it can't: those files are in place all the same, and read as written.
void SyncFolders(const std::vector<fs::path>& files, Leftovers& leftovers) {
    std::vector<fs::path> folders;
    for (const fs::path& file : files) {
        fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
        if (std::ranges::find(folders, folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    for (const fs::path& folder : folders) {
        const OpenFile handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // EINVAL: a file system that keeps folders in no way that needs a sync.
        if (handle.IsOpen() && (fsync(handle.Get()) == 0 || errno == EINVAL)) continue;
        leftovers.push_back(
            fmt::format("What is written in {} may not outlast a power cut: can't "
                        "sync the folder: {}",
                        folder.string(), std::strerror(errno)));
    }
}

/// Removes a working file, or says that it is left.
void Remove(const fs::path& file, std::string_view what, const fs::path& path,
            Leftovers& leftovers) {
    if (unlink(file.c_str()) != 0) {
        leftovers.push_back(fmt::format("{} is left beside {}, {}: {}", file.string(),
                                        path.string(), what, std::strerror(errno)));
    }
}

/// One file of `WriteTogether` on its way from its draft to its place.
struct Replacement {
    /// The file that is written: the one named, or the one that a link there leads to.
    fs::path Path;
    std::optional<mode_t> Mode;
    /// Empty until it exists.
    fs::path Draft;
    /// A second name for the old content, kept until all files are in place; empty while there
    /// is none.
    fs::path Kept;
    bool IsMovedAside = false;
    bool IsReplaced = false;

    /// Gives the old content, if there is any, a second name that outlasts its replacement.
    bool Keep() {
        std::error_code missing;
        const auto status = fs::symlink_status(Path, missing);
        // A folder in the file's place is left to the rename, which refuses it.
        if (!fs::exists(status) || fs::is_directory(status)) return true;
        for (int number = 0; number < Files::WorkingNameCount; ++number) {
            fs::path name = WorkingName(Path, number);
            if (linkat(AT_FDCWD, Path.c_str(), AT_FDCWD, name.c_str(), 0) == 0) {
                Kept = std::move(name);
                return true;
            }
            if (errno != EEXIST) return MoveAside();
        }
        errno = NoFreeWorkingName;
        return false;
    }

    /// Where the file system has no hard links, the old file itself moves onto a working file
    /// that was made for it.
    bool MoveAside() {
        fs::path place;
        if (OpenFile file = CreateWorkingFile(Path, place); !file.IsOpen() || !file.Close()) {
            return false;
        }
        if (std::rename(Path.c_str(), place.c_str()) != 0) {
            const int code = errno;
            unlink(place.c_str());
            errno = code;
            return false;
        }
        Kept = std::move(place);
        IsMovedAside = true;
        return true;
    }

    /// Leaves the place as it was before the write began, and says what it can't.
    void Undo(Leftovers& leftovers) {
        if (IsReplaced || IsMovedAside) {
            if (!Kept.empty() && std::rename(Kept.c_str(), Path.c_str()) != 0) {
                leftovers.push_back(
                    fmt::format("Can't put {} back as it was: its old content is "
                                "left in {}: {}",
                                Path.string(), Kept.string(), std::strerror(errno)));
            } else if (Kept.empty() && unlink(Path.c_str()) != 0) {
                leftovers.push_back(fmt::format("Can't remove {}, which the write made: {}",
                                                Path.string(), std::strerror(errno)));
            }
        } else if (!Kept.empty()) {
            Remove(Kept, "a second name of its old content", Path, leftovers);
        }
        if (!IsReplaced && !Draft.empty()) Remove(Draft, "a draft of it", Path, leftovers);
    }
};

}  // namespace

Files::Files(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {
    std::error_code failure;
    std::filesystem::create_directories(_dataFolder, failure);
    if (failure) {
        throw Error("Can't create {}, so nothing would be kept: {}", _dataFolder.string(),
                    failure.message());
    }
}

std::filesystem::path Files::ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool Files::IsTaken(const std::filesystem::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0) return true;
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw Unreadable("Can't read {}: {}", path.string(), std::strerror(errno));
}

std::string Files::Read(const std::filesystem::path& path, std::size_t longest) {
    const OpenFile file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    std::string bytes;
    if (!file.IsOpen() || !ReadAll(file.Get(), longest, bytes)) {
        ThrowFailure("read", path, errno);
    }
    RefuseLonger(path, bytes, longest);
    return bytes;
}

std::string Files::ReadOwn(const std::filesystem::path& path, std::size_t longest) {
    const auto refuse = [&](std::string_view why) {
        throw Unreadable("Can't read {}: {}", path.string(), why);
    };
    const auto refuseKind = [&](mode_t mode) {
        if (const std::string_view why = NoPlainFile(mode); !why.empty()) refuse(why);
    };
    // Asked before it is opened, so that a pipe or a device is never opened at all.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) {
        const int code = errno;
        if (code == ENOENT && IsTaken(path)) refuse("it is a link that leads to nothing");
        refuse(std::strerror(code));
    }
    refuseKind(status.st_mode);
    const OpenFile file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) refuse(std::strerror(errno));
    // The name may have been given to something else in between.
    if (fstat(file.Get(), &status) != 0) refuse(std::strerror(errno));
    refuseKind(status.st_mode);

    std::string bytes;
    if (!ReadAll(file.Get(), longest, bytes)) refuse(std::strerror(errno));
    RefuseLonger(path, bytes, longest);
    return bytes;
}

void Files::Write(const std::filesystem::path& named, std::string_view bytes) {
    const auto [path, mode] = DestinationOf(named);
    std::filesystem::path draft;
    if (!WriteDraft(path, bytes, mode, draft) || std::rename(draft.c_str(), path.c_str()) != 0) {
        const int code = errno;
        Leftovers leftovers;
        if (!draft.empty()) Remove(draft, "a draft of it", path, leftovers);
        for (const std::string& leftover : leftovers) Log::Error("{}", leftover);
        ThrowFailure("write", path, code);
    }
    Leftovers unsynced;
    SyncFolders({path}, unsynced);
    for (const std::string& words : unsynced) Log::Error("{}", words);
}

std::vector<std::string> Files::WriteTogether(std::span<const Content> files) {
    std::vector<Replacement> replacements;
    for (const Content& file : files) {
        auto [path, mode] = DestinationOf(file.Path);
        replacements.push_back({std::move(path), mode});
    }
    const auto fail = [&](const Replacement& failed) {
        const int code = errno;
        Leftovers leftovers;
        for (Replacement& replacement : replacements) replacement.Undo(leftovers);
        for (const std::string& leftover : leftovers) Log::Error("{}", leftover);
        ThrowFailure("write", failed.Path, code);
    };

    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!WriteDraft(replacements[i].Path, files[i].Bytes, replacements[i].Mode,
                        replacements[i].Draft)) {
            fail(replacements[i]);
        }
    }
    for (Replacement& replacement : replacements) {
        if (!replacement.Keep()) fail(replacement);
        if (std::rename(replacement.Draft.c_str(), replacement.Path.c_str()) != 0) {
            fail(replacement);
        }
        replacement.IsReplaced = true;
    }
    Leftovers leftovers;
    std::vector<fs::path> written;
    for (const Replacement& replacement : replacements) {
        if (!replacement.Kept.empty()) {
            Remove(replacement.Kept, "a second name of its old content", replacement.Path,
                   leftovers);
        }
        written.push_back(replacement.Path);
    }
    SyncFolders(written, leftovers);
    return leftovers;
}

std::vector<std::filesystem::path> Files::WorkingFilesBeside(const std::filesystem::path& named) {
    fs::path path;
    try {
        path = FinalTarget(named);
    } catch (const Error&) {
        path = named;
    }
    const std::string prefix = path.filename().string() + std::string(WorkingMark);
    const auto isWorkingName = [&](const std::string& name) {
        if (!name.starts_with(prefix)) return false;
        const std::string_view number = std::string_view(name).substr(prefix.size());
        return number.size() >= 3 && number.size() <= 4 &&
               std::ranges::all_of(number, [](unsigned char digit) { return std::isdigit(digit); });
    };
    std::vector<std::filesystem::path> found;
    std::error_code failure;
    fs::directory_iterator entries(path.parent_path(), failure);
    for (; !failure && entries != fs::end(entries); entries.increment(failure)) {
        std::error_code unexamined;
        // A write makes only plain files.
        if (isWorkingName(entries->path().filename()) &&
            fs::is_regular_file(entries->symlink_status(unexamined))) {
            found.push_back(entries->path());
        }
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace Kovra::Engine
