/*
 * Sets up a host on the test content with a temporary data folder, runs its frames at a fixed
 * length and makes objects from JSON text.
 */
#include "support/TestHost.h"

#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "engine/core/Template.h"
#include "engine/services/Files.h"

namespace Kovra {

std::vector<std::filesystem::path> TestContentFolders() {
    return {Files::ExecutableFolder() / "content", Files::ExecutableFolder() / "test-content"};
}

// The data folder is declared before the host, so it exists when the host starts and outlasts it.
TestHost::TestHost(Backend backend)
    : _host({.ContentFolders = TestContentFolders(), .DataFolder = _dataFolder.Path()},
            std::move(backend)) {
    // Templates name their components, so the types are registered before Make can be used.
    RegisterGameComponents(ComponentTypes::Get());
}

void TestHost::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _host.RunFrame(FrameSeconds);
}

Ref<SceneObject> TestHost::Make(std::string_view json, SceneObject* parent) {
    return Instantiate(std::make_shared<Template>("Test", std::make_shared<Json>(ParseJson(json))),
                       parent);
}

}  // namespace Kovra
