#pragma once

#include <string_view>

#include "engine/Host.h"
#include "engine/core/SceneObject.h"
#include "support/TemporaryFolder.h"

namespace Kovra {

inline constexpr float FrameSeconds = 1.0f / 60;

/// The game's packed content, then the tests' own.
std::vector<std::filesystem::path> TestContentFolders();

/// The engine with all content and component types and a data folder of its own, but without a
/// scene or `Main`. For the whole game, use `Driver`.
class TestHost {
public:
    explicit TestHost(Backend backend = MakeNullBackend());

    void Step(int frames = 1);

    /// Instantiates a template that is given as packed JSON.
    static Ref<SceneObject> Make(std::string_view json, SceneObject* parent = nullptr);

private:
    TemporaryFolder _dataFolder;
    Host _host;
};

}  // namespace Kovra
