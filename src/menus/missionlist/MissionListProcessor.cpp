/*
 * Turns the input's automatic update and the mission list's banner on when the menu starts, and
 * off again when it closes. Both steps come before the base class's own routine, which is awaited
 * last.
 */
#include "menus/missionlist/MissionListProcessor.h"

#include "board/input/InputManager.h"
#include "menus/adverts/BannerADSManager.h"

namespace Kovra {

MissionListProcessor::MissionListProcessor(IProcessData* processData,
                                           SceneObjectContainerManager& sceneObjects)
    : MenuProcessorBase("Lua/Menu/Title", processData, sceneObjects) {}

Routine MissionListProcessor::ProcessStart() {
    InputManager::Instance()->AutoUpdate = true;
    BannerADSManager::Instance()->ShowBanner(SceneType::MissionList);
    co_await MenuProcessorBase::ProcessStart();
}

Routine MissionListProcessor::ProcessClose() {
    InputManager::Instance()->AutoUpdate = false;
    // Names the same scene type as `ProcessStart`, so that the banner hidden is the one shown
    // there.
    BannerADSManager::Instance()->HideBanner(SceneType::MissionList);
    co_await MenuProcessorBase::ProcessClose();
}

}  // namespace Kovra
