/*
 * Enables the scene's objects, waits a frame and finishes, with the next scene and its transition
 * already chosen in the constructor. Closing waits another frame before it destroys the script
 * state and disables the objects.
 */
#include "menus/title/BootstrapProcessor.h"

#include "foundation/scenes/SceneObjectContainerManager.h"

namespace Kovra {

BootstrapProcessor::BootstrapProcessor(IProcessData* processData,
                                       SceneObjectContainerManager& sceneObjects)
    : MenuProcessorBase("", processData, sceneObjects) {
    NextLoadSceneType = SceneType::StandAloneTitle;
    TransitionType = Kovra::TransitionType::AlphaFade;
}

Routine BootstrapProcessor::ProcessStart() {
    _sceneObjects.EnableSceneObjects(true);
    co_await NextFrame{};
    SetFinish();
}

Routine BootstrapProcessor::ProcessClose() {
    co_await NextFrame{};
    DestroyLua();
    _sceneObjects.EnableSceneObjects(false);
}

}  // namespace Kovra
