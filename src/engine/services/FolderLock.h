#pragma once

#include <filesystem>

namespace Kovra::Engine {

/// Keeps a folder to one running copy of the game, so that two copies never save their own
/// memory of the records over one another. The system frees the lock when the process ends,
/// however it ends, and it needs no file of its own, so a read-only folder is locked too.
class FolderLock {
public:
    /// Throws, naming the folder, when another copy holds it. Where the folder can't be opened,
    /// or its file system has no locks, it warns and goes on without one.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor = -1;
};

}  // namespace Kovra::Engine
