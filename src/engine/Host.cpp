#include "engine/Host.h"

#include <malloc.h>

#include "engine/Components.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Graphics.h"
#include "engine/services/Files.h"
#include "engine/services/FolderLock.h"
#include "engine/services/Resources.h"
#include "engine/services/Screen.h"
#include "engine/services/Touches.h"
#include "engine/ui/events/EventSystem.h"

namespace Kovra::Engine {

namespace {

/// The content's settings under the overrides, each with the file that set it, if a file did.
Settings ReadSettings(const HostOptions& options) {
    Settings::Table values = options.SettingOverrides;
    Settings::Table sources = options.SettingSources;
    if (Resources::Exists("settings")) {
        const std::filesystem::path file = Resources::FilePath("settings");
        for (auto& [key, value] : Settings::ReadFile(file)) {
            if (values.try_emplace(key, std::move(value)).second) sources[key] = file.string();
        }
    }
    return Settings(std::move(values), std::move(sources));
}

/// Left to itself, the allocator keeps the room of every picture that a worker has decoded.
/// This runs ahead of main(), as the number of heaps is settled once there are threads.
[[gnu::constructor]] void ReturnLargeBlocksToTheSystem() {
    constexpr int Megabyte = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Megabyte);
    mallopt(M_TRIM_THRESHOLD, 4 * Megabyte);
    // Nor does every worker need a heap of its own.
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace

struct HeldDataFolder::Services {
    Engine::Files Files;
    /// Taken before anything in the data folder is read, and held until the host has gone.
    FolderLock DataFolderLock;
};

HeldDataFolder::HeldDataFolder(const std::filesystem::path& folder)
    : _services(new Services{Files(folder), FolderLock(folder)}) {}
HeldDataFolder::HeldDataFolder(HeldDataFolder&&) noexcept = default;
HeldDataFolder& HeldDataFolder::operator=(HeldDataFolder&&) noexcept = default;
HeldDataFolder::~HeldDataFolder() = default;

/// Each service may use those above it, and goes before them.
struct Host::Services {
    const HeldDataFolder DataFolder;
    const HostOptions Options;
    Backend Devices;
    Engine::Resources Resources{Options.ContentFolders};
    Engine::Settings Settings = ReadSettings(Options);
    Engine::Screen Screen{Options.ScreenWidth, Options.ScreenHeight};
    Engine::Time Time{};
    Engine::Touches Touches{};
    Engine::Graphics Graphics{Devices.Graphics};
    EventSystem Events{};
    TaskPool Tasks{};
    ComponentTypes Types{};
    Engine::World World{};
};

Host::Host(const HostOptions& options, Backend backend)
    : Host(options, HeldDataFolder(options.DataFolder), std::move(backend)) {}

Host::Host(const HostOptions& options, HeldDataFolder dataFolder, Backend backend)
    : _services(new Services{std::move(dataFolder), options, std::move(backend)}) {
    RegisterEngineComponents(_services->Types);
}

Host::~Host() {
    _services->World.Clear();
}

void Host::SetInBackground(bool isInBackground) {
    if (isInBackground) Touches::CancelAll();
    _services->Devices.Audio->SetPaused(isInBackground);
    _services->World.SetApplicationPaused(isInBackground);
}

void Host::Quit() {
    _services->World.QuitApplication();
}

void Host::RunFrame(float elapsed) {
    _services->Time.Advance(elapsed);
    _services->Devices.Audio->Advance(elapsed);
    _services->Touches.BeginFrame();
    _services->Events.Update();
    _services->World.Update();
    _services->Graphics.RunFrame();
    _services->World.EndFrame();
}

}  // namespace Kovra::Engine
