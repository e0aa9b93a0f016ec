/*
 * Runs a game's frames on top of the base root's life cycle. CreateProcessor prepares the input,
 * the data record and the cameras before it builds the processor; _Update then steps the processor
 * until it is finished and hands over to PostLoop. Game data and clock are reached through
 * GameDataManager, so they don't depend on the processor. A return from the background runs a
 * count-in routine that holds the clock and the input until its effect ends.
 */
#include "foundation/scenes/GamePlayScene.h"

#include <ranges>

#include "actors/players/ActorPlayer.h"
#include "board/game/BaseGameData.h"
#include "board/game/GameDataManager.h"
#include "board/input/InputManager.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/application/Main.h"
#include "foundation/cameras/CameraManager.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/routines/TheadDispacther.h"
#include "foundation/scenes/SceneLoader.h"
#include "modes/core/GameProcessorBase.h"
#include "modes/core/GameProcessorFactory.h"
#include "modes/touch/GameUIEventExecutor.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/screen/MainImageDisplayCanvas.h"

namespace Kovra {
namespace {

/// The map and the tour take their player back; the tour then goes on with its next stage.
SceneType WayOut(const ScenePacket* packet) {
    const SceneType origin = packet ? packet->PrevMainScene : SceneType::StandAloneTitle;
    const bool isJourney = origin == SceneType::AreaMap || origin == SceneType::FairoStageLoader;
    return isJourney ? origin : SceneType::StandAloneTitle;
}

// The load that brought in the failed scene may still be running, so a new one is requested only
// once the loader is idle.
Routine LeaveWhenLoaded() {
    SceneLoader& loader = *Main::Instance()->SceneLoader;
    while (loader.IsBusy()) co_await NextFrame{};
    loader.LoadScene(WayOut(loader.GetPrevScenePacket().get()), TransitionType::ScaleFade, nullptr);
}

/// Nothing in a play scene works without a game, so it is all switched off before it starts.
void AbandonScene() {
    // The first scene in the list is passed over and stays on.
    for (const Scene& scene : World::Get().Scenes() | std::views::drop(1)) {
        for (const auto& root : scene.Roots) root->SetActive(false);
    }
    // The dispatcher runs this because the scene's own objects are now off and are about to be
    // unloaded.
    TheadDispacther::Instance()->RegisterRoutione(LeaveWhenLoaded());
}

}  // namespace

GamePlayScene::GamePlayScene() = default;
GamePlayScene::~GamePlayScene() = default;

void GamePlayScene::Describe(Fields& fields) {
    fields("GameType", GameType);
    fields("ResultSceneType", ResultSceneType);
    fields("GameDataManager", GameDataManager);
}

std::unique_ptr<ProcessorBase> GamePlayScene::CreateProcessor() {
    InputManager::Instance()->AutoUpdate = false;  // the processor samples, on the game's clock
    GameUIEventExecutor = std::make_unique<Kovra::GameUIEventExecutor>();

    GameDataManager->Object().SetActive(true);
    IProcessData* data = nullptr;
    try {
        data = GameDataManager->CreateGameData(GameType);
    } catch (const Error& error) {
        Log::Error("The game can't be played: {}", error.what());
        AbandonScene();
        // Null makes the base root stop its start here and report that its set-up failed.
        return nullptr;
    }

    auto& objects = SceneObjectContainerManager;
    ResumeEffectController = objects.FindSceneObject<ResumeAnimatorEffectController>();
    Main::Instance()->CameraManager->InializeSceneCameras();
    MainImageDisplayCanvas = objects.FindSceneObject<Kovra::MainImageDisplayCanvas>();

    auto processor = GameProcessorFactory::CreateGameProcessor(GameType, data, objects);
    // PostLoop reads the next scene from the processor, so the content's choice is copied there.
    if (processor) processor->NextLoadSceneType = ResultSceneType;
    return processor;
}

void GamePlayScene::_Update() {
    const Ref<InputManager> input = InputManager::Instance();
    // Start makes the newest root the current one, so an older root that still gets frames does
    // nothing.
    if (Main::Instance()->CurrentScene != this || !GameDataManager || !input) return;
    // Set again each frame, because a finish hands sampling back to the input manager and PostLoop
    // may then continue the game.
    input->AutoUpdate = false;

    GameProcessorBase& processor = *GameProcessor();
    // A false PreProcessUpdate skips only the main step; the post step and the finish check still
    // run.
    if (processor.PreProcessUpdate()) processor.ProcessUpdate();
    processor.PostProcessUpdate();
    if (processor.IsFinish()) {
        input->AutoUpdate = true;
        StartRoutine(PostLoop());
    }
}

// Null means only that there is no processor; one of another kind makes the cast throw
// std::bad_cast.
GameProcessorBase* GamePlayScene::GameProcessor() const {
    return Processor ? &dynamic_cast<GameProcessorBase&>(*Processor) : nullptr;
}

BaseGameData* GamePlayScene::GameData() const {
    return GameDataManager ? GameDataManager->GameData() : nullptr;
}

// The clock is a member of the data record, so the pointer is valid only as long as that record.
GameTimer* GamePlayScene::GameClock() const {
    BaseGameData* data = GameData();
    return data ? &data->Timer : nullptr;
}

void GamePlayScene::AddUser(ActorPlayer* user) {
    _users.emplace_back(user);
}

Ref<ActorPlayer> GamePlayScene::GetUser(PlayerType type) const {
    // The type's value is the position in the order of adding. With one side added, 0 finds it and
    // 1 gives null.
    const auto index = static_cast<std::size_t>(type);
    return index < _users.size() ? _users[index] : nullptr;
}

bool GamePlayScene::CanResume() const {
    const GameTimer* clock = GameClock();
    return clock && clock->IsPlay();
}

void GamePlayScene::OnApplicationPause(bool isPaused) {
    // The processor hears of the change even while the root is disabled, as it is during set-up
    // and closing; the count-in below is for an enabled root.
    BaseScene::OnApplicationPause(isPaused);
    if (!IsEnabled()) return;
    if (!isPaused) {
        if (CanResume()) _resumeRoutine = StartRoutine(ResumeRoutine());
    } else if (IsResumeEffectPlaying()) {
        // Left again in the middle of the count: the next return starts it afresh.
        StopRoutine(std::exchange(_resumeRoutine, nullptr));
        // Restarts the clock although the game is going to the background: CanResume wants a
        // playing clock, so a stopped one would prevent the count at the next return.
        ResumePlay();
        if (ResumeEffectController) ResumeEffectController->Stop();
    }
}

Routine GamePlayScene::ResumeRoutine() {
    InputManager::Instance()->SetEnableInput(false);
    if (GameTimer* clock = GameClock()) clock->Stop(GameTimer::TimerStopType::BackGround);
    if (ResumeEffectController) ResumeEffectController->Play();
    while (ResumeEffectController && ResumeEffectController->IsPlay()) co_await NextFrame{};
    ResumePlay();
}

void GamePlayScene::ResumePlay() const {
    if (GameTimer* clock = GameClock()) clock->Play();
    InputManager::Instance()->SetEnableInput(true);
}

}  // namespace Kovra
