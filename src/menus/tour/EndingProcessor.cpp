/*
 * Polls input before the script runs, then counts the ending's wait and picks the next scene on a
 * touch.
 */
#include "menus/tour/EndingProcessor.h"

#include "board/input/InputManager.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "foundation/scenes/SceneLoader.h"
#include "menus/core/BaseMenuData.h"

namespace Kovra {

void EndingProcessor::ProcessUpdate() {
    const Ref<InputManager> input = InputManager::Instance();
    input->InputUpdate();
    UpdateLua();

    const auto ending = Main::Instance()->CurrentMenuScene().As<EndingManager>();
    if (!ending) return;
    // Time is only added in the other branch, and a touch during the wait is ignored, not
    // remembered.
    if (_time >= ending->WaitTime() && input->IsTouchDown(0)) {
        ChooseNextScene(SceneLoader::ConvertSceneStringToSceneType(_nextScene));
    } else {
        _time += BaseMenuData()->Timer.DeltaTime();
    }
}

}  // namespace Kovra
