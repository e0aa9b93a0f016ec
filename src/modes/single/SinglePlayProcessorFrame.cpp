/*
 * Runs one frame of single play. MainGameUpdate resolves earlier combos, tests for the end, moves
 * each actor and its piece, rebuilds the tile groups and then handles combos and touch input. The
 * passes over _updateOrderActor are separate, so the groups are built only after every actor has
 * moved. Flags set from touches late in one frame are there for the movement code of the next.
 */
#include "actors/enemies/EnemyManager.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "actors/scripting/GimmickManager.h"
#include "board/game/BaseGameData.h"
#include "board/input/IGamePad.h"
#include "board/pieces/TetriminoBase.h"
#include "board/pieces/TetriminoController.h"
#include "engine/core/Time.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/log/UserPlayLog.h"
#include "modes/single/SinglePlayProcessor.h"
#include "modes/touch/GameUIEventExecutor.h"
#include "modes/touch/IGameUIEvent.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra {

void SinglePlayProcessor::ProcessUpdate() {
    MainGameUpdate(Clock().IsStop(), FrameStep());
}

// Without debug stage data this is false. Endless play turns off the finish check and also changes
// the time source in FrameStep.
bool SinglePlayProcessor::IsEnableEndlessGameMode() const {
    return _debugStageData && _debugStageData->IsEnableEndlessGameMode;
}

float SinglePlayProcessor::FrameStep() const {
    return IsEnableEndlessGameMode() ? Time::DeltaTime() : Clock().DeltaTime();
}

// The order is part of the rules, and of every play log: the finish check sees the board after
// last frame's combos, and what a touch control asks for is done in the next frame.
void SinglePlayProcessor::MainGameUpdate(bool isPause, float delteTime) {
    PreUpdate();
    Board().Update(delteTime);
    // Nothing moves in the frame that ends the game, and no new combo is queued in it.
    if (CheckGameFinishTask()) return;

    for (IActorController* actor : _updateOrderActor) UpdateMove(*actor, delteTime);
    for (IActorController* actor : _updateOrderActor) {
        TileGroupDataManager& groups = *GameData().GetTileGroupDataManager(actor->PlayerType());
        // Must run before FieldControllerModifyUpdateTask, which picks its combo step from the
        // flags of these groups.
        groups.Update();
        groups.UpdateScore(_zevirList);
    }
    for (IActorController* actor : _updateOrderActor) {
        UpdateGimmickTask();
        FieldControllerModifyUpdateTask(*actor);
        CheckUserControllTask(*actor);
        UpdateTouchControls(*actor, isPause);
    }
}

// Input is read and logged before the waiting test, so a waiting side still gets its log entries.
// Whether the piece can be put is worked out once, after the piece controller's update, and the
// three calls that follow share that answer.
void SinglePlayProcessor::UpdateMove(IActorController& actor, float delteTime) {
    CheckClickHolderTask(actor);
    UpdateGamePad(actor);
    UpdateUserPlayLog(actor);
    if (actor.Status().IsDuelMathingWait) return;

    actor.Update(delteTime);
    if (_enemyManager) _enemyManager->Update(delteTime);
    actor.TetriminoController().Update();
    const bool canPut = CheckPutTetriminoTask(actor);
    actor.TetriminoController().SetCanPutState(canPut);
    UpdateTetriminoPutReadyStateTask(actor, canPut);
    PutOrCancelTetriminoTask(canPut, actor);
}

// The timings run in the order of the enum, with Max as the end mark, so a new timing belongs
// before Max. A pause doesn't skip the loop; it is passed on to each event.
void SinglePlayProcessor::UpdateTouchControls(IActorController& actor, bool isPause) {
    GameUIEventExecutor& controls = *PlayScene().GameUIEventExecutor;
    controls.Update(actor);
    for (int timming = 0; timming < static_cast<int>(UpdateTimming::Max); ++timming) {
        controls.ExecEvent(actor, isPause, static_cast<UpdateTimming>(timming));
    }
}

void SinglePlayProcessor::UpdateGamePad(IActorController& actorController) {
    actorController.GamePad()->Update();
}

void SinglePlayProcessor::UpdateUserPlayLog(IActorController& actorController) {
    // The same switch guards the save at the end of the game, so the log is touched only when
    // recording is on.
    if (SavePlayLog) _userPlayLog->AddUserLog(actorController);
}

void SinglePlayProcessor::UpdateGimmickTask() {
    _gimmickManager->CallUpdateFunction();
}

// The rotate and force-put flags are written every frame, true or false, so a tap or release from
// an earlier frame doesn't linger.
void SinglePlayProcessor::CheckUserControllTask(IActorController& actor) {
    const bool turns = IsRotationTap(actor);
    actor.Target().IsRotateTetrimino = turns;
    if (actor.IsTouchPad()) actor.Status().LandingTime = actor.Status().MaxLandingTime;

    // An attack piece doesn't wait to land.
    const Ref<TetriminoBase> piece = actor.LockTetrimino();
    // True only in a frame where the touch is released while an attack piece is held; the null
    // test covers a side without a piece.
    actor.SetIsForcePutTetrimino(actor.IsTouchUpPad() && piece &&
                                 piece->AttackLevel != AttackLevelType::Normal);
    if (turns) {
        ExecGameEvent(EventType::Tetrimino,
                      TetriminoEventParam::Create(TetriminoEventType::Rotate, nullptr),
                      actor.PlayerType());
    }
}

// A tap alone isn't enough: if it starts on one cell and ends on the next, the two lookups give
// different tiles and the piece isn't turned.
bool SinglePlayProcessor::IsRotationTap(const IActorController& actor) const {
    // It began and ended on one cell, or both times off the board.
    return actor.IsTapPad() && Board().GetTileFromScreenPosition(actor.GetTouchStartPosition()) ==
                                   Board().GetTileFromScreenPosition(actor.GetTouchNowPosition());
}

}  // namespace Kovra
