/*
 * Answers most of IActorController by forwarding: state and slots come from the ActorPlayer, touch
 * queries from the game pad. A derived class still has to supply the frame's Update, the centre
 * point of the piece, the decision to put it and the force-put request.
 */
#pragma once

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/input/IGamePad.h"

namespace Kovra {

/// What the human's and the AI's controllers have in common: they answer from their player and
/// their pad, and keep the drag controller, the slot lists and the frame's requests.
class ActorControllerBase : public Referable, public IActorController {
public:
    explicit ActorControllerBase(ActorPlayer& target);
    ~ActorControllerBase() override;

    ActorPlayer& Target() const override { return *_target; }
    // Throws while the player has no status.
    ActorStatus& Status() const override { return _target->Status(); }
    Kovra::PlayerType PlayerType() const override { return _target->PlayerType; }
    Kovra::ActionState ActionState() const override { return _target->ActionState; }
    void SetActionState(Kovra::ActionState state) override { _target->ActionState = state; }
    // Holds what the player's last Update found, so it changes only when the player is updated.
    bool IsFinishCombo() const override { return _target->IsFinishCombo(); }
    bool IsRotateTetrimino() const override { return _target->IsRotateTetrimino; }
    bool IsAcceptDuel() const override { return _target->IsAcceptDuel; }

    Ref<Kovra::TetriminoHolderController> TetriminoHolderController() const override;
    void SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) override;
    Ref<TetriminoBase> LockTetrimino() const override;
    Kovra::TetriminoController& TetriminoController() const override {
        return *_tetriminoController;
    }

    // Both lists are returned by reference. Adding a slot can reallocate the vector, so don't add
    // one while looping over it.
    const SlotList& SelectableTetriminoHolderControllerList() const override { return _ownSlots; }
    const SlotList& EnemySelectableTetriminoHolderControllerList() const override {
        return _enemySlots;
    }
    void AddSelectableTetriminoHolderController(Kovra::TetriminoHolderController* holder) override;
    void AddEnemySelectableTetriminoHolderController(
        Kovra::TetriminoHolderController* holder) override;

    // The play loop puts and cancels pieces itself, and the circle pad shows itself.
    void PutTetrimino() override {}
    void CancelTetrimino() override {}
    void SetActivePad(bool /*active*/) override {}
    // Not an override: IActorController declares SetActivePad but not this.
    void SetVisiblePad(bool /*visible*/) {}

    // The two requests are plain flags. Nothing in this class resets them, so a request stays up
    // until its setter is called with false.
    bool IsForceCancelTetrimino() const override { return _isForceCancelTetrimino; }
    void SetIsForceCancelTetrimino(bool on) override { _isForceCancelTetrimino = on; }
    bool IsForceReSelectTetrimino() const override { return _isForceReSelectTetrimino; }
    void SetIsForceReSelectTetrimino(bool on) override { _isForceReSelectTetrimino = on; }

    // Gives null when there is no pad, so a caller can test for one here; the queries that go
    // through Pad() throw instead.
    IGamePad* GamePad() const override { return _gamePad.get(); }
    // Replacing the pad destroys the old one, which leaves pointers taken earlier from GamePad()
    // dangling.
    void SetGamePad(std::unique_ptr<IGamePad> gamePad) override { _gamePad = std::move(gamePad); }

    // These two return the points stored in the player and work without a pad. The next two ask
    // the pad itself, so their answers can differ from the stored points until those are set
    // again.
    Vector3 TouchScreenPosition() const override { return _target->TouchScreenPosition; }
    Vector3 TouchDownScreenPosition() const override { return _target->TouchDownScreenPosition; }
    Vector3 GetTouchNowPosition() const override { return Pad().TouchScreenPosition(); }
    Vector3 GetTouchStartPosition() const override { return Pad().TouchDownScreenPosition(); }
    bool IsTap() const override { return Pad().IsTap(); }
    bool IsTouch() const override { return Pad().IsTouch(); }
    bool IsTouchUp() const override { return Pad().IsTouchUp(); }
    bool IsTouchDown() const override { return Pad().IsTouchDown(); }
    bool IsTouchDrag() const override { return Pad().IsTouchDrag(); }
    bool IsTapPad() const override { return Pad().IsTapPad(); }
    bool IsTouchPad() const override { return Pad().IsTouchPad(); }
    bool IsTouchUpPad() const override { return Pad().IsTouchUpPad(); }
    bool IsTouchDownPad() const override { return Pad().IsTouchDownPad(); }
    // False for every button and state, and the one input query here that needs no pad. A
    // controller with buttons has to override it.
    bool IsButtonState(GamePadButton, GamePadButtonState) const override { return false; }

private:
    /// Throws when no pad has been set.
    IGamePad& Pad() const;

    // Set from a reference in the constructor, so the forwarding methods use it without a null
    // check.
    Ref<ActorPlayer> _target;
    // Created in the constructor and not replaced afterwards, which is why TetriminoController()
    // can return a reference.
    std::unique_ptr<Kovra::TetriminoController> _tetriminoController;
    SlotList _ownSlots;
    SlotList _enemySlots;
    bool _isForceCancelTetrimino = false;
    bool _isForceReSelectTetrimino = false;
    std::unique_ptr<IGamePad> _gamePad;
};

}  // namespace Kovra
