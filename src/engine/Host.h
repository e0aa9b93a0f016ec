#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/services/Settings.h"

namespace Kovra::Engine {

struct HostOptions {
    /// Packed content; the first folder has the settings file.
    std::vector<std::filesystem::path> ContentFolders;
    /// For a host that takes its data folder itself.
    std::filesystem::path DataFolder;
    Settings::Table SettingOverrides;
    /// For each override that a file set, that file.
    Settings::Table SettingSources;
    int ScreenWidth = 756;
    int ScreenHeight = 1344;
};

/// The data folder, made, locked and tried (`Files`, `FolderLock`) ahead of the host that is to
/// keep it, so that a copy of the game that is refused it has opened no window or device yet.
class HeldDataFolder {
public:
    /// Throws, naming the folder and the cause, where it can't be made, locked or written, or
    /// another copy holds it.
    explicit HeldDataFolder(const std::filesystem::path& folder);
    HeldDataFolder(HeldDataFolder&&) noexcept;
    HeldDataFolder& operator=(HeldDataFolder&&) noexcept;
    ~HeldDataFolder();

private:
    friend class Host;
    struct Services;

    std::unique_ptr<Services> _services;
};

/// The running engine: it owns every service and runs the frame, which is the same with or
/// without real devices. There is one at a time.
class Host {
public:
    /// Takes the data folder that the options name.
    Host(const HostOptions& options, Backend backend);
    /// Keeps the data folder that was taken before the devices opened.
    Host(const HostOptions& options, HeldDataFolder dataFolder, Backend backend);
    ~Host();

    /// The application leaves (true) or returns.
    void SetInBackground(bool isInBackground);
    /// The application ends; no frame runs after this.
    void Quit();

    /// Runs one frame, `elapsed` seconds after the last.
    void RunFrame(float elapsed);

private:
    struct Services;

    std::unique_ptr<Services> _services;
};

}  // namespace Kovra::Engine
