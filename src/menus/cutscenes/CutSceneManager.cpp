/*
 * Runs one cut scene as a routine, then moves on to `ResultSceneType`. `Start` prepares what the
 * routine uses; `GameLoop` waits out the transition, plays and closes, while `Update` advances the
 * timeline.
 */
#include "menus/cutscenes/CutSceneManager.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "menus/cutscenes/AreaCutSceneProcessor.h"

namespace Kovra {

void CutSceneManager::Describe(Fields& fields) {
    fields("_sceneObjects", _sceneObjects);
    fields("_resultSceneType", ResultSceneType);
    fields("_director", _director);
}

void CutSceneManager::Start() {
    // Set before the processor is made, because its `ProcessStart` finds the player through this
    // pointer.
    Main::Instance()->CurrentCutSceneManager = this;
    _registry.Initialize();
    _timelinePlayer.emplace(_director);
    CreateCutSceneProcessor();
    SetTimeline();  // last, because it throws for a missing one and the loop must still move on
}

void CutSceneManager::CreateCutSceneProcessor() {
    // An earlier loop would still be using the processor that the next line destroys.
    StopAllRoutines();
    _cutSceneProcessor = std::make_unique<AreaCutSceneProcessor>(nullptr, _registry);
    StartRoutine(GameLoop());
}

void CutSceneManager::SetTimeline() {
    _director->SetTimeline(_cutSceneProcessor->GetTimeline());
}

Routine CutSceneManager::WaitTransition() {
    while (SceneLoader::IsRunningTransition()) co_await NextFrame{};
}

Routine CutSceneManager::GameLoop() {
    co_await WaitTransition();
    try {
        co_await _cutSceneProcessor->ProcessAwake();
        // `ProcessAwake` takes two frames, so `SetTimeline` has had its turn by now. Without a
        // timeline, playing is passed over and the scene still closes.
        if (_director->Timeline()) co_await _cutSceneProcessor->ProcessStart();
    } catch (const std::exception& failure) {
        Log::Error("The cut scene is left out: {}", failure.what());
    }
    co_await _cutSceneProcessor->ProcessClose();
    LoadNextScene();
}

void CutSceneManager::LoadNextScene() {
    Main::Instance()->SceneLoader->LoadScene(ResultSceneType, TransitionType::ScaleFade, nullptr);
}

}  // namespace Kovra
