/*
 * Sets a game up, starts it and plays its announcements. Initlaiize comes first: it sizes the
 * per-side lists, fills them and finds the scene's helpers. ProcessAwake then spends some frames
 * on the scene objects and runs the hooks that read the game data, and ProcessStart raises the
 * start events and lets the clock run. Players, controllers and holders sit in parallel lists
 * indexed by PlayerType, and other objects are linked to them by plain pointers. Steps that take
 * time are coroutines that wait a frame at a time.
 */
#include "modes/single/SinglePlayProcessor.h"

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "actors/players/Player.h"
#include "actors/players/PlayerController.h"
#include "actors/scripting/GimmickManager.h"
#include "board/game/GameDataManager.h"
#include "board/game/PacketRecord.h"
#include "board/game/SinglePlayGameData.h"
#include "board/holders/HolderControllerManager.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePad.h"
#include "board/pieces/TetriminoController.h"
#include "board/view/GameFieldUI.h"
#include "engine/core/Time.h"
#include "foundation/application/Main.h"
#include "foundation/events/EventExecutor.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/storage/LocalStorage.h"
#include "foundation/tables/ActorTables.h"
#include "foundation/tables/TetriminoControlParam.h"
#include "modes/log/UserPlayLog.h"
#include "modes/score/ScoreCalculators.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/TileEffectManager.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra {

namespace {

// Seconds after which an announcement of a finished game can be skipped, and skips itself.
constexpr float InputWaitTime = 1.5f;
constexpr float AutoSkipTime = 10;

}  // namespace

SinglePlayProcessor::SinglePlayProcessor(IProcessData* processData, SceneObjects& sceneObjects)
    : GameProcessorBase(processData, sceneObjects),
      _gimmickManager(std::make_unique<Kovra::GimmickManager>()),
      _userPlayLog(std::make_unique<UserPlayLog>()) {}

// Defaulted here because the header only declares the types that the unique_ptr members own, and
// deleting them needs the full definitions.
SinglePlayProcessor::~SinglePlayProcessor() = default;

void SinglePlayProcessor::Initlaiize() {
    using Debug::StageEditor::DebugStageEditorData;
    // Has to come first: it sizes the lists that the next two steps fill. With empty lists no
    // holder would be looked for, and AddSide would throw from at().
    CreateBaseObject();
    SetTetriminoHolders(_sceneObjects);
    CreatePlayers(_sceneObjects);
    _debugStageData =
        FindPacketRecord<DebugStageEditorData>(DebugStageEditorData::DEBUG_STAGE_EDITOR_DATA);
    _gameProgressEffect = _sceneObjects.FindSceneObject<GameProgressEffectManager>();
    _tileEffectManager = _sceneObjects.FindSceneObject<TileEffectManager>();
    NativeInitlaiize();
}

Routine SinglePlayProcessor::ProcessAwake() {
    for (const bool isActive : {true, false, true}) {
        _sceneObjects.EnableSceneObjects(isActive);
        co_await NextFrame{};
    }
    UnlockFeatureUI();
    co_await NextFrame{};

    Kovra::BaseGameData& gameData = GameData();
    // Comes before the steps that read the stage, the control options and the board, so that
    // values changed by an override reach them.
    OverrideParamFromDebugData(gameData);
    SetSelectableTetriminoHolders();
    NativeProcessAwake(gameData);
    InitalizeScoreCalculator();
    SetUpdateOrder();
    InitializeUserPlayLog();
    InitalizeTileGroupData(gameData);
}

Routine SinglePlayProcessor::ProcessStart() {
    RaiseSequence(SequenceEventType::EarlyStart);
    Clock().Reset();
    NativeProcessStart(GameData());
    co_await InitializeTutorial();
    co_await PlayGameProcessEffect(ProgressEffectType::GameStart, false);
    // No frame passes from here to the end, so the clock, the Start event and SetStart all come in
    // the frame in which the announcement ends.
    Clock().Play();
    RaiseSequence(SequenceEventType::Start);
    SetStart();
}

void SinglePlayProcessor::ExecGameEvent(EventType eventType, IEventParam&& param,
                                        PlayerType playerType) {
    // The parameter may be a temporary that dies with the caller's statement, so this pointer is
    // good only for the length of the call.
    PlayScene().EventExecutor->Exec(playerType, eventType, &param);
}

Ref<HolderControllerManager> SinglePlayProcessor::GetHolderControllerManager(
    PlayerType playerType) const {
    const auto side = static_cast<size_t>(playerType);
    return side < _holderControllerManagerArray.size() ? _holderControllerManagerArray[side]
                                                       : nullptr;
}

GameFieldDataController& SinglePlayProcessor::Board() const {
    return GameData().FieldDataController;
}

GameTimer& SinglePlayProcessor::Clock() const {
    return GameData().Timer;
}

void SinglePlayProcessor::RaiseSequence(SequenceEventType type) {
    ExecGameEvent(EventType::Sequence, SequenceEventParam::Create(type), PlayerType::I);
}

void SinglePlayProcessor::CreateBaseObject() {
    CreateSides(1, std::make_unique<SinglePlayScoreCalculator>());
}

void SinglePlayProcessor::SetTetriminoHolders(const SceneObjects& objects) {
    for (size_t side = 0; side < _holderControllerManagerArray.size(); ++side) {
        _holderControllerManagerArray[side] =
            objects.FindSceneObjectWithCheckFunc<HolderControllerManager>([&](SceneObject& object) {
                const auto manager = object.GetComponent<HolderControllerManager>();
                return manager && manager->UserType() == static_cast<PlayerType>(side);
            });
    }
}

void SinglePlayProcessor::CreatePlayers(const SceneObjects&) {
    AddHumanSide(PlayerType::I, std::make_unique<TouchGamePad>(1));
    // Follows AddHumanSide because it writes to the status of the side's controller.
    ApplyCharactor(PlayerType::I, "c0001");
}

void SinglePlayProcessor::NativeInitlaiize() {
    _enemyManager = _sceneObjects.FindSceneObject<EnemyManager>();
}

void SinglePlayProcessor::SetSelectableTetriminoHolders() {
    std::vector<Ref<TetriminoHolderController>> slots;
    for (const auto& controller : _actorController) {
        const PlayerType side = controller->PlayerType();
        const auto own = GetHolderControllerManager(side);
        if (!own) continue;
        own->GetControllers(slots);
        for (const auto& slot : slots) {
            // Only the side's own slots are filtered by activity; the rival's below are all added,
            // active or not.
            if (slot->Object().IsActiveSelf())
                controller->AddSelectableTetriminoHolderController(slot);
        }

        const auto other =
            GetHolderControllerManager(side == PlayerType::I ? PlayerType::Other : PlayerType::I);
        if (!other) continue;
        other->GetControllers(slots);
        for (const auto& slot : slots)
            controller->AddEnemySelectableTetriminoHolderController(slot);
    }
}

void SinglePlayProcessor::NativeProcessAwake(Kovra::BaseGameData& gameData) {
    auto* game = dynamic_cast<SinglePlayGameData*>(&gameData);
    // A mode with another kind of game data gets no work buffer, gimmicks or enemies from here,
    // and has to override this hook to set up its own.
    if (!game) return;
    const SinglePlayStageData& stage = *game->StageData;
    CreateWorkBuffer(stage.Width, stage.Height);
    _gimmickManager->Initalize(*game->GimmickDataManager, stage.GimmickData);

    if (!_enemyManager) return;
    for (const SinglePlayZevirData& entry : stage.ZevirData) {
        // An entry without an ID places no enemy, and the loop goes on with the next.
        if (entry.ID.empty()) continue;
        const Ref<SceneObject> enemy =
            _enemyManager->CreateEnemy(*game->EnemyDataManager, entry.ID, nullptr);
        if (enemy) enemy->GetComponent<Zevir>()->SetTilePosition(entry.Index);
    }
}

void SinglePlayProcessor::SetUpdateOrder() {
    // These pointers are borrowed from _actorController. Replacing a controller through AddSide
    // destroys the old one, so the list has to be built again afterwards.
    _updateOrderActor.clear();
    for (const auto& controller : _actorController) _updateOrderActor.push_back(controller.get());
}

void SinglePlayProcessor::InitalizeTileGroupData(Kovra::BaseGameData& gameData) {
    for (const auto& controller : _actorController) {
        InitalizeTetriminoController(*controller, gameData);
        TileGroupDataManager& groups = *gameData.GetTileGroupDataManager(controller->PlayerType());
        groups.Initalize(gameData, controller->PlayerType());
        // Both pointers are borrowed from this processor, which owns the controller and the
        // calculator, so the groups must not use them once it is gone.
        groups.ActorController = controller.get();
        groups.ScoreCalculator = _scoreCalculator.get();
        groups.BaseComboPacket = CreateComboPacket(nullptr, -1);
    }
}

void SinglePlayProcessor::InitalizeTetriminoController(IActorController& actorController,
                                                       Kovra::BaseGameData& gameData) {
    TetriminoController& drag = actorController.TetriminoController();
    // Without options for this side, the controller keeps the settings it was built with.
    if (const auto* options = gameData.GetUserTetriminoControlParam(actorController.PlayerType())) {
        ApplyControlOptions(actorController, *options);
        // Set here and not in ApplyControlOptions, so a change of options during a game leaves the
        // scale as it was at the start.
        drag.MoveScale = options->Scale;
    }
    drag.FieldUI = _sceneObjects.FindSceneObject<GameFieldUI>();
    drag.FieldDataController = &gameData.FieldDataController;
    // Runs last, so that an override can replace what the player's options have just set.
    OverrideDebugStageDataTetriminoControlParam(actorController, gameData);
}

void SinglePlayProcessor::ApplyControlOptions(IActorController& controller,
                                              const TetriminoControlParam& options) {
    TetriminoController& drag = controller.TetriminoController();
    drag.EnableGridLock = options.GridLock;
    drag.MoveOffset = options.Offset;
    drag.IsLeftRotation = options.LeftRotate;
    // A piece can only be turned on the board while it waits to land.
    drag.EnableRotate = options.UseLandingTime;
    // With UseLandingTime off, the status gets -1 whatever LandingTime says: a LandingTime of 3 is
    // then ignored, and EnableRotate is false too.
    controller.Status().MaxLandingTime = options.UseLandingTime ? options.LandingTime : -1;
    // Only a touch pad has this radius; for another pad the cast gives null and the option is
    // passed over.
    if (auto* pad = dynamic_cast<TouchGamePad*>(controller.GamePad())) {
        pad->CollisonRadius = options.ControllerSize;
    }
}

Routine SinglePlayProcessor::InitializeTutorial() {
    // Without a packet from a previous scene the clock is left untouched. Otherwise it stands
    // still until no damage animation is playing.
    if (!Main::Instance()->SceneLoader->GetPrevScenePacket()) co_return;
    Clock().Stop(GameTimer::TimerStopType::Direction);
    co_await WaitForBoardToRest();
    Clock().Play();
}

void SinglePlayProcessor::CreateSides(int sideCount,
                                      std::unique_ptr<GameScoreCalculatorBase> scoreCalculator) {
    // The new entries are null until AddSide and SetTetriminoHolders fill them. The count also
    // bounds the sides: with 1, AddSide throws std::out_of_range for any but side I.
    _players.resize(sideCount);
    _actorController.resize(sideCount);
    _clickHolderController.resize(sideCount);
    _holderControllerManagerArray.resize(sideCount);
    _scoreCalculator = std::move(scoreCalculator);
}

void SinglePlayProcessor::AddSide(std::unique_ptr<ActorPlayer> player,
                                  std::unique_ptr<IActorController> controller) {
    if (player->PlayerType == PlayerType::I) PlayScene().ClearUser();
    // The raw pointer stays good after the move below, which hands over ownership but leaves the
    // player at its address.
    PlayScene().AddUser(player.get());
    const auto side = static_cast<size_t>(player->PlayerType);
    // Stored before the player, so that when a side is replaced the old controller is destroyed
    // while the player it was built on still exists.
    _actorController.at(side) = std::move(controller);
    _players.at(side) = std::move(player);
}

PlayerController& SinglePlayProcessor::AddHumanSide(PlayerType side,
                                                    std::unique_ptr<IGamePad> pad) {
    auto player = std::make_unique<Player>(side);
    auto controller = std::make_unique<PlayerController>(*player);
    // Taken before the pointer is moved away. The reference stays valid until the side is replaced
    // or the processor is destroyed.
    PlayerController& added = *controller;
    added.SetGamePad(std::move(pad));
    AddSide(std::move(player), std::move(controller));
    return added;
}

void SinglePlayProcessor::ApplyCharactor(PlayerType side, const std::string& id) {
    const CharactorParam* row = GameData().CharactorDataManager->GetParam(id);
    // An unknown id ends the set-up with an error that names the table and the id, since there is
    // no cool time to fall back on.
    if (!row) throw Error("{} has no row \"{}\"", CharactorDataManager::SettingFilePath, id);
    Controller(side).Status().SetMaxWaitTime(row->CoolTime);
}

void SinglePlayProcessor::CreateWorkBuffer(int width, int height) {
    // One zeroed entry per cell: a board of 10 by 20 gets 200. Entries left from an earlier size
    // are overwritten as well.
    _findSquareGroupListWorkBuffer.assign(static_cast<size_t>(width * height), 0);
}

void SinglePlayProcessor::LoadScoreScript(std::string_view path) {
    _scoreCalculator->LoadFromString(LocalStorage::LoadLocalTextAsset(path), path);
}

void SinglePlayProcessor::BeginPlayLog(AppDefine::GameType gameType) {
    // ReplayProcessor clears SavePlayLog in its constructor, before this hook can run, so a replay
    // does not initialise a log.
    if (SavePlayLog) _userPlayLog->Initialize(gameType, *PlayScene().GameDataManager);
}

void SinglePlayProcessor::StartGimmickTask() {
    _gimmickManager->CallStartFunction();
}

void SinglePlayProcessor::DestoryGimmickTask() {
    _gimmickManager->CallDestroyFunction();
}

Routine SinglePlayProcessor::PlayGameProcessEffect(ProgressEffectType type, bool timerControl) {
    // The clock stops before the wait, so the time that damage animations take is not counted
    // either. In a scene without an effect manager the wait still takes place, and the clock
    // starts again after it.
    if (timerControl) Clock().Stop(GameTimer::TimerStopType::Direction);
    co_await WaitForBoardToRest();
    if (_gameProgressEffect) co_await Announce(type);
    if (timerControl) Clock().Play();
}

// Tests before it waits, so a board already at rest costs no frame.
Routine SinglePlayProcessor::WaitForBoardToRest() {
    while (Board().AnyPlayDamageAnimation()) co_await NextFrame{};
}

Routine SinglePlayProcessor::Announce(ProgressEffectType type) {
    _gameProgressEffect->PlayEffect(type);
    // No game frame runs meanwhile, so the input has to sample by itself.
    const Ref<InputManager> input = InputManager::Instance();
    // The former setting is kept for the end, because the input may have been updating by itself
    // already.
    const bool wasAutoUpdate = std::exchange(input->AutoUpdate, true);
    for (float shown = 0; _gameProgressEffect->IsPlayEffect(type);) {
        shown += Time::DeltaTime();
        const bool isSkipped =
            (shown >= InputWaitTime && input->IsTouchUp(0)) || shown >= AutoSkipTime;
        // Before the game has finished, only the end of the effect leaves the loop. Afterwards a
        // touch released at 0.8 seconds is ignored, one released at 1.6 seconds cuts the effect
        // short, and without a touch the loop ends at 10 seconds.
        if (IsFinish() && isSkipped) break;
        co_await NextFrame{};
    }
    // Reached both when the effect ends and when it is skipped, so either way the input goes back
    // to its former setting.
    input->AutoUpdate = wasAutoUpdate;
}

}  // namespace Kovra
