#pragma once

#include <filesystem>

#include <sys/types.h>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// Keeps a folder to one running copy of the game, so that two copies never save their own
/// memory of the records over one another. Each copy locks the folder itself, where it may read
/// it, and a lock file of its own in it, which a copy that may only write and search the folder
/// can open too: so two copies exclude each other whatever their users may do there. The system
/// frees the locks when the process ends, however it ends.
class FolderLock : public Service<FolderLock> {
public:
    /// The lock file, which is left in the folder.
    static constexpr const char* LockFileName = ".lock";

    /// Throws, naming the folder, when another copy holds it, and, naming the folder and the
    /// cause, when it can't be locked or written, as found by writing a file into it and removing
    /// that again: the game would play on and keep nothing. Where the folder's file system has no
    /// locks, it warns and goes on without them.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    /// Throws, naming the folder, when the file lies in the locked folder, or below it, and what
    /// lies at the folder's path is no longer the folder that was locked, as when that was
    /// removed while the game ran and made again, perhaps by another copy, whose files a write
    /// would then replace.
    static void CheckHeldFor(const std::filesystem::path& file);

private:
    void Close();

    /// The folder as it was given, for messages.
    std::filesystem::path _named;
    /// The folder, as an absolute path without "." or "..".
    std::filesystem::path _folder;
    int _folderDescriptor = -1;
    int _fileDescriptor = -1;
    dev_t _device = 0;
    ino_t _inode = 0;
};

}  // namespace Kovra::Engine
