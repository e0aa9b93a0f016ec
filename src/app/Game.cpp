#include "app/Game.h"

#include <csignal>

#include <fmt/format.h>

#include "app/Components.h"
#include "engine/core/World.h"
#include "engine/services/Resources.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/tables/LoadSceneDataManager.h"

namespace Kovra {

namespace {

/// The scenes of added content are not in the load-scene table, and open by themselves.
bool IsAddedScene(const std::string& name, const LaunchOptions& options) {
    const std::string path = "Scene/" + name;
    return Resources::Exists(path) && std::ranges::any_of(options.ExtraContent, [&](auto& folder) {
               return Resources::FilePath(path).string().starts_with(folder.string());
           });
}

void OpenFirstScreen(const LaunchOptions& options) {
    World& world = World::Get();
    if (IsAddedScene(options.Scene, options))
        return world.LoadScene(options.Scene, LoadMode::Single);

    Main::InitStorage();
    const LoadSceneDataManager table;
    const LoadSceneDataParam* row = table.GetParam(options.Scene);
    if (!row) {
        throw Error("There is no scene \"{}\". Choose one of: {}", options.Scene,
                    fmt::join(table.GetIDs(), ", "));
    }
    world.LoadScene(row->MainSceneName, LoadMode::Single);
    for (const std::string& name : row->AddedSceneNames())
        world.LoadScene(name, LoadMode::Additive);
}

void Close() {
    World::Get().Clear();
    Main::Shutdown();
}

}  // namespace

Game::Game(const LaunchOptions& options, HeldDataFolder dataFolder, Backend backend)
    : _host(options.ForHost(), std::move(dataFolder), std::move(backend)) {
    // A save beyond a limit on the size of files then fails as on a full disk, and is reported,
    // instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    RegisterGameComponents(ComponentTypes::Get());
    try {
        OpenFirstScreen(options);
        Main::Init();
    } catch (...) {
        Close();
        throw;
    }
}

const std::string& Game::Failure() const {
    return Main::Instance()->SceneLoader->FatalFailure;
}

Game::~Game() {
    _host.Quit();
    Close();
}

}  // namespace Kovra
