#pragma once

#include <memory>
#include <vector>

#include "actors/players/ActionState.h"
#include "board/input/GamePadData.h"
#include "engine/core/Ref.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class ActorPlayer;
class ActorStatus;
class IGamePad;
class TetriminoBase;
class TetriminoController;
class TetriminoHolderController;

/// What the play loop drives for one side, be it a human or the AI: its player, its pad, its
/// slots and the drag of its picked piece.
class IActorController {
public:
    using SlotList = std::vector<Ref<Kovra::TetriminoHolderController>>;

    virtual ~IActorController() = default;

    /// The side's frame, after its pad has been updated.
    virtual void Update(float deltaTime) = 0;

    virtual ActorPlayer& Target() const = 0;
    virtual ActorStatus& Status() const = 0;
    virtual Kovra::PlayerType PlayerType() const = 0;
    virtual Kovra::ActionState ActionState() const = 0;
    virtual void SetActionState(Kovra::ActionState state) = 0;
    virtual bool IsFinishCombo() const = 0;
    virtual bool IsRotateTetrimino() const = 0;
    virtual bool IsAcceptDuel() const = 0;

    /// The picked slot. Picking one, or null, unlocks the last.
    virtual Ref<Kovra::TetriminoHolderController> TetriminoHolderController() const = 0;
    virtual void SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) = 0;
    /// The piece in the hand.
    virtual Ref<TetriminoBase> LockTetrimino() const = 0;
    virtual Kovra::TetriminoController& TetriminoController() const = 0;
    /// The control point that the piece in the hand follows.
    virtual Vector3 TetriminoCenterScreenPosition() const = 0;
    virtual void SetTetriminoCenterScreenPosition(Vector3 position) = 0;

    /// The side's own slots, and those of the opponent.
    virtual const SlotList& SelectableTetriminoHolderControllerList() const = 0;
    virtual const SlotList& EnemySelectableTetriminoHolderControllerList() const = 0;
    virtual void AddSelectableTetriminoHolderController(
        Kovra::TetriminoHolderController* holder) = 0;
    virtual void AddEnemySelectableTetriminoHolderController(
        Kovra::TetriminoHolderController* holder) = 0;

    virtual void PutTetrimino() = 0;
    virtual void CancelTetrimino() = 0;
    /// The piece in the hand is to be put in this frame.
    virtual bool IsPutTetriminoOnField() const = 0;

    /// Requests that the play loop raises and clears within a frame.
    virtual bool IsForcePutTetrimino() const = 0;
    virtual void SetIsForcePutTetrimino(bool on) = 0;
    virtual bool IsForceCancelTetrimino() const = 0;
    virtual void SetIsForceCancelTetrimino(bool on) = 0;
    virtual bool IsForceReSelectTetrimino() const = 0;
    virtual void SetIsForceReSelectTetrimino(bool on) = 0;

    /// The controller owns its pad; null until one is set.
    virtual IGamePad* GamePad() const = 0;
    virtual void SetGamePad(std::unique_ptr<IGamePad> gamePad) = 0;
    virtual void SetActivePad(bool active) = 0;

    /// The points that the player last took from the pad.
    virtual Vector3 TouchScreenPosition() const = 0;
    virtual Vector3 TouchDownScreenPosition() const = 0;

    /// The pad's answers for this frame.
    virtual Vector3 GetTouchNowPosition() const = 0;
    virtual Vector3 GetTouchStartPosition() const = 0;
    virtual bool IsTap() const = 0;
    virtual bool IsTouch() const = 0;
    virtual bool IsTouchUp() const = 0;
    virtual bool IsTouchDown() const = 0;
    virtual bool IsTouchDrag() const = 0;
    virtual bool IsTapPad() const = 0;
    virtual bool IsTouchPad() const = 0;
    virtual bool IsTouchUpPad() const = 0;
    virtual bool IsTouchDownPad() const = 0;
    virtual bool IsButtonState(GamePadButton button, GamePadButtonState state) const = 0;
};

}  // namespace Kovra
