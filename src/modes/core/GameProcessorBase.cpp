/*
 * Gives the game modes their common frame step and the operations that pass touch requests to a
 * side. A request is left behind as a slot in _clickHolderController or as a flag on the side's
 * controller, to be acted on later. Current and BaseGameData answer null when there is no game,
 * while GameData and Controller throw, so code that needs the object can use their references
 * directly.
 */
#include "modes/core/GameProcessorBase.h"

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/BaseGameData.h"
#include "board/holders/HolderController.h"
#include "board/input/InputManager.h"
#include "board/pieces/TetriminoController.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"

namespace Kovra {

GameProcessorBase::GameProcessorBase(IProcessData* processData,
                                     SceneObjectContainerManager& sceneObjects)
    : ProcessorBase(processData, sceneObjects) {}

GameProcessorBase::~GameProcessorBase() = default;

GameProcessorBase* GameProcessorBase::Current() {
    const Main* main = Main::Instance();
    const Ref<GamePlayScene> scene = main ? main->CurrentGamePlayScene() : nullptr;
    return scene ? scene->GameProcessor() : nullptr;
}

BaseGameData* GameProcessorBase::BaseGameData() const {
    // Inside the class the bare name means this method, so the type has to be qualified.
    return dynamic_cast<Kovra::BaseGameData*>(_processData);
}

bool GameProcessorBase::PreProcessUpdate() {
    // The game data steps first, so the touches are sampled after the clock has moved on to this
    // frame.
    GameData().Update();
    InputManager::Instance()->InputUpdate();
    return true;
}

Routine GameProcessorBase::ProcessExit() {
    co_await NextFrame{};
    _sceneObjects.EnableSceneObjects(false);
    co_await NextFrame{};
}

void GameProcessorBase::SetClickHolderController(HolderController* holder, PlayerType player) {
    _clickHolderController.at(static_cast<size_t>(player)) = holder;
}

void GameProcessorBase::CancelPutTetrimino(PlayerType type, bool setCancelState) {
    IActorController& controller = Controller(type);
    // Must come before the slot is let go: the action state decides whether the piece goes back to
    // it.
    if (setCancelState) controller.SetActionState(ActionState::Cancel);
    controller.SetIsForceCancelTetrimino(false);
    controller.SetTetriminoHolderController(nullptr);
    controller.TetriminoController().SelectHolderController = nullptr;
}

void GameProcessorBase::EnableFoeceCancelTetrimino(IActorController& controller) {
    controller.SetIsForceCancelTetrimino(true);
}

void GameProcessorBase::EnableFoecePutTetrimino(IActorController& controller) {
    controller.SetIsForcePutTetrimino(true);
}

void GameProcessorBase::Continue() {
    // _isStart is left set, so a continued game still counts as started while IsFinish turns false
    // again. With MaxContinueCount at 1, the first call raises the count to 1 and CanContinue then
    // refuses another.
    _isContinue = _isAbort = _isGameEndingEnd = false;
    _isGameOver = _isGameClear = _isTimeOver = _isStailmate = false;
    ++ContinuetCount;
}

GamePlayScene& GameProcessorBase::PlayScene() {
    return *Main::Instance()->CurrentGamePlayScene();
}

BaseGameData& GameProcessorBase::GameData() const {
    if (auto* gameData = BaseGameData()) return *gameData;
    throw Error("The play scene has no game data");
}

IActorController& GameProcessorBase::Controller(PlayerType side) const {
    const auto index = static_cast<size_t>(side);
    // An index past the end and an empty entry are treated alike: both fall through to the error.
    if (index < _actorController.size() && _actorController[index]) return *_actorController[index];
    throw Error("The game has no side {}", index);
}

}  // namespace Kovra
