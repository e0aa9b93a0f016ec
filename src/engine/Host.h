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
    std::filesystem::path DataFolder;
    Settings::Table SettingOverrides;
    /// For each override that a file set, that file.
    Settings::Table SettingSources;
    int ScreenWidth = 756;
    int ScreenHeight = 1344;
};

/// The running engine: it owns every service and runs the frame, which is the same with or
/// without real devices. There is one at a time.
class Host {
public:
    Host(const HostOptions& options, Backend backend);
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
