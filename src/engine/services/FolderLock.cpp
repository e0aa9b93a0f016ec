#include "engine/services/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace Kovra::Engine {

FolderLock::FolderLock(const std::filesystem::path& folder)
    : _folder(folder), _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0) {
        Log::Warning("Can't lock {}: {}", folder.string(), std::strerror(errno));
        return;
    }
    // The lock goes with the open folder, not with the process: a host that follows another in
    // the same process takes it afresh.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) {
        struct stat status {};
        fstat(_descriptor, &status);
        _device = status.st_dev;
        _inode = status.st_ino;
        return;
    }
    const int code = errno;
    close(std::exchange(_descriptor, -1));
    if (code == EWOULDBLOCK) {
        throw Error(
            "{} is in use by another copy of the game: close that one first, or give "
            "another --data-dir",
            folder.string());
    }
    Log::Warning("Can't lock {}, so nothing keeps a second copy of the game from it: {}",
                 folder.string(), std::strerror(code));
}

FolderLock::~FolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

void FolderLock::CheckHeld() {
    if (!Exists() || Get()._descriptor < 0) return;
    const FolderLock& lock = Get();
    // A folder that isn't there at all is for the write to report.
    struct stat status {};
    if (stat(lock._folder.c_str(), &status) != 0) return;
    if (status.st_dev == lock._device && status.st_ino == lock._inode) return;
    throw Error(
        "{} is no longer the folder that this copy of the game locked: it was removed or "
        "replaced while the game ran, and another copy may be using it",
        lock._folder.string());
}

}  // namespace Kovra::Engine
