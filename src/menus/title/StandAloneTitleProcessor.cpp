/*
 * Runs the title screen around a store of lives that refills with time. Initlaiize finds the
 * widgets and keeps hearts and start button off, and ProcessStart waits for the time before it
 * turns them on. Every update then advances the life manager first, so that countdown and button
 * show its newest state. A tap on start goes through OnStart, which spends a life, saves and asks
 * for the game scene.
 */
#include "menus/title/StandAloneTitleProcessor.h"

#include "board/input/InputManager.h"
#include "engine/ui/controls/Button.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/scenes/SceneObjectContainerManager.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/MissionTables.h"
#include "menus/adverts/BannerADSManager.h"
#include "menus/title/LifeUI.h"
#include "menus/title/TitleWidgets.h"

namespace Kovra {
namespace {

UserData& User() {
    return *Main::Instance()->UserData;
}

}  // namespace

StandAloneTitleProcessor::StandAloneTitleProcessor(IProcessData* processData,
                                                   SceneObjectContainerManager& sceneObjects)
    : MenuProcessorBase("Lua/Menu/Title", processData, sceneObjects) {}

void StandAloneTitleProcessor::Initlaiize() {
    // Until the time is known, the saved count may lack lives that have come back since; the hearts
    // and the start wait for it.
    _lifeUI = _sceneObjects.FindSceneObject<LifeUI>();
    _lifeUI->Object().SetActive(false);
    _startButton = _sceneObjects.FindSceneObject<EndlessGameStartButtonUI>();
    _startButton->Button()->OnClick.AddListener(this, [this] { OnStart(); });
    SetStartButtonInterfactable();

    // This button is optional: where no object has both the name and a Button, no listener is
    // added.
    _debugButton = _sceneObjects.FindSceneObjectWithCheckFunc<Button>([](SceneObject& object) {
        return object.Name == "DebugButton" && object.GetComponent<Button>();
    });
    if (_debugButton) {
        _debugButton->OnClick.AddListener(
            this, [] { User().AllClearMission_Debug(MissionModeType::EndlessPlay); });
    }
}

Routine StandAloneTitleProcessor::ProcessStart() {
    DropPendingPacket();
    BannerADSManager::Instance()->ShowBanner(SceneType::StandAloneTitle);
    // Switched off again in ProcessClose, as the banner is hidden there.
    InputManager::Instance()->AutoUpdate = true;
    co_await _lifeManager.UpdateCurrentTime();
    _lifeUI->Object().SetActive(true);
    UpdateRecoveryTimeText();
    SetStartButtonInterfactable();
    co_await MenuProcessorBase::ProcessStart();
}

void StandAloneTitleProcessor::ProcessUpdate() {
    _lifeManager.Update();
    UpdateRecoveryTimeText();
    SetStartButtonInterfactable();
    UpdateLua();
}

Routine StandAloneTitleProcessor::ProcessClose() {
    BannerADSManager::Instance()->HideBanner(SceneType::StandAloneTitle);
    InputManager::Instance()->AutoUpdate = false;
    co_await MenuProcessorBase::ProcessClose();
}

void StandAloneTitleProcessor::UpdateRecoveryTimeText() {
    const bool isRecovering = User().Life < _lifeManager.MaxLife();
    _lifeUI->ActiveRecoveryTimeUI(isRecovering);
    // With a full stock there is no countdown, so its text is neither asked for nor set.
    if (isRecovering) _lifeUI->SetRemaningTime(_lifeManager.GetRemineTimeStr());
}

void StandAloneTitleProcessor::SetStartButtonInterfactable() {
    if (_startButton && _startButton->Button()) {
        _startButton->Button()->Interactable = IsInitialized() && User().Life > 0;
    }
}

void StandAloneTitleProcessor::OnStart() {
    // The button's state is only refreshed once per update, so the conditions are tested again
    // here. The check for a chosen scene keeps a second tap from costing another life.
    if (!IsInitialized() || User().Life <= 0 || HasChosenNextScene()) return;
    _startButton->Button()->SetEnabled(false);
    UseLife();
    Main::Instance()->CurrentMenuScene()->RunCommand("LoadScene,s@EndlessPlay");
}

void StandAloneTitleProcessor::UseLife() {
    const StandAloneParam& settings = LifeManager::SettingsOfCurrentMenu();
    UserData& user = User();
    // Tested before the life is taken. With max_life 5, wait_time 600 and the time at 1000, going
    // from 5 to 4 sets LastTime to 1600; going from 4 to 3 leaves it, so a running countdown isn't
    // restarted.
    if (user.Life == settings.max_life) user.LastTime = NowTime() + settings.wait_time;
    user.Life = std::max(user.Life - 1, 0);
    Main::Instance()->SaveUserData();
}

}  // namespace Kovra
