#pragma once

#include <filesystem>

#include <sys/types.h>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// Keeps a folder to one running copy of the game, so that two copies never save their own
/// memory of the records over one another. The system frees the lock when the process ends,
/// however it ends, and it needs no file of its own, so a read-only folder is locked too.
class FolderLock : public Service<FolderLock> {
public:
    /// Throws, naming the folder, when another copy holds it. Where the folder can't be opened,
    /// or its file system has no locks, it warns and goes on without one.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    /// Throws, naming the folder, when what lies at its path is no longer the folder that was
    /// locked, as when that was removed while the game ran and made again, perhaps by another
    /// copy, whose records a save would then replace. Without a lock there is nothing to keep.
    static void CheckHeld();

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
    dev_t _device = 0;
    ino_t _inode = 0;
};

}  // namespace Kovra::Engine
