#include "engine/services/FolderLock.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Kovra::Engine {

namespace {

namespace fs = std::filesystem;

/// Writes a new file into the folder and removes it again: only a real write tells, as the
/// permission bits tell root nothing, nor anyone of a file system that is mounted read-only.
void TryWriting(const fs::path& folder) {
    std::string name = (folder / FolderLock::LockFileName).string() + "~XXXXXX";
    const int descriptor = mkostemp(name.data(), O_CLOEXEC);
    if (descriptor < 0) {
        throw Error("Can't write into {}, so nothing would be kept: {}", folder.string(),
                    std::strerror(errno));
    }
    close(descriptor);
    unlink(name.c_str());
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : _named(folder) {
    std::error_code failure;
    _folder = fs::absolute(folder, failure).lexically_normal();
    if (failure) throw Error("Can't lock {}: {}", folder.string(), failure.message());
    // A name that ends in a separator, as "data/" does, would find no file to be in the folder.
    if (!_folder.has_filename()) _folder = _folder.parent_path();
    // Either lock keeps a second copy out, so each is tried even when the other failed: on NFS an
    // exclusive lock needs a file open for writing, which the folder can't be.
    int lockFailure = 0;
    const auto lock = [&](int descriptor) {
        if (descriptor < 0) return false;
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EWOULDBLOCK) {
            throw Error(
                "{} is in use by another copy of the game: close that one first, or give "
                "another --data-dir",
                folder.string());
        }
        lockFailure = errno;
        return false;
    };
    try {
        // The lock goes with the open folder, not with the process: a host that follows another
        // in the same process takes it afresh. A folder that can be written and searched, but
        // not read, can't be opened, and is held by the lock file alone.
        _folderDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_folderDescriptor < 0 && errno != EACCES) {
            throw Error("Can't lock {}: {}", folder.string(), std::strerror(errno));
        }
        bool isLocked = lock(_folderDescriptor);
        TryWriting(folder);
        // Opened to be written where it may be, as a lock on NFS needs, and else only to be read,
        // so that another user's lock file opens too; never through a link, and never to wait on
        // a pipe.
        const fs::path lockFile = folder / LockFileName;
        constexpr int Flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
        _fileDescriptor = open(lockFile.c_str(), O_RDWR | Flags, 0644);
        if (_fileDescriptor < 0 && errno == EACCES) {
            _fileDescriptor = open(lockFile.c_str(), O_RDONLY | Flags, 0644);
        }
        struct stat status {};
        if (_fileDescriptor < 0 || fstat(_fileDescriptor, &status) != 0) {
            throw Error("Can't lock {}: {}: {}", folder.string(), lockFile.string(),
                        std::strerror(errno));
        }
        if (!S_ISREG(status.st_mode)) {
            throw Error("Can't lock {}: {} is no plain file", folder.string(), lockFile.string());
        }
        isLocked = lock(_fileDescriptor) || isLocked;
        if (!isLocked) {
            Log::Warning("Can't lock {}, so nothing keeps a second copy of the game from it: {}",
                         folder.string(), std::strerror(lockFailure));
        }
        if ((_folderDescriptor >= 0 ? fstat(_folderDescriptor, &status)
                                    : stat(folder.c_str(), &status)) != 0) {
            throw Error("Can't lock {}: {}", folder.string(), std::strerror(errno));
        }
        _device = status.st_dev;
        _inode = status.st_ino;
    } catch (...) {
        Close();
        throw;
    }
}

FolderLock::~FolderLock() {
    Close();
}

void FolderLock::Close() {
    for (int* descriptor : {&_folderDescriptor, &_fileDescriptor}) {
        if (*descriptor >= 0) close(std::exchange(*descriptor, -1));
    }
}

void FolderLock::CheckHeldFor(const std::filesystem::path& file) {
    if (!Exists()) return;
    const FolderLock& lock = Get();
    std::error_code failure;
    const fs::path relative =
        fs::absolute(file, failure).lexically_normal().lexically_relative(lock._folder);
    if (failure || relative.empty() || *relative.begin() == "..") return;
    // A folder that isn't there at all is for the write to report.
    struct stat status {};
    if (stat(lock._folder.c_str(), &status) != 0) return;
    if (status.st_dev == lock._device && status.st_ino == lock._inode) return;
    throw Error(
        "{} is no longer the folder that this copy of the game locked: it was removed or "
        "replaced while the game ran, and another copy may be using it",
        lock._named.string());
}

}  // namespace Kovra::Engine
