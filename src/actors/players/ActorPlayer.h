#pragma once

#include <memory>
#include <vector>

#include "actors/players/ActionState.h"
#include "actors/status/ActorStatusController.h"
#include "actors/status/IActor.h"
#include "board/holders/HolderID.h"
#include "engine/core/Math.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class HolderController;
class IActorController;
class IItem;
class ItemHolderControllerBase;
class TetriminoHolderController;

/// One side of a game: its status and buffs, its slots and the one it has picked, its items and
/// its touch points. A controller drives it.
class ActorPlayer : public Referable, public IActor {
public:
    /// Has no status until its controller is given one.
    ActorPlayer();
    ActorPlayer(const ActorPlayer&) = delete;
    ActorPlayer& operator=(const ActorPlayer&) = delete;

    ActorStatusController* StatusController() const override { return _statusController.get(); }
    void SetStatusController(std::unique_ptr<ActorStatusController> controller);
    Ref<Referable> Self() override { return this; }
    ActorStatus& Status() const;

    /// Runs the buffs and counts the cool, combo and landing times down.
    void Update(float deltaTime);
    /// True in just the frame in which the combo time ran out.
    bool IsFinishCombo() const { return _finishCombo; }
    /// How many cells the side's square groups cover.
    int GetChainCount() const;
    void UpdateComboCount(int combo);

    /// The picked slot. Picking one, or null, unlocks the last.
    Ref<Kovra::TetriminoHolderController> TetriminoHolderController() const {
        return _tetriminoHolderController;
    }
    void SetTetriminoHolderController(Kovra::TetriminoHolderController* holder);
    bool IsLockTetriminoHolder() const;

    /// Slots list themselves when they start.
    const std::vector<Ref<HolderController>>& GetHolderControllerList() const {
        return _holderControllerList;
    }
    /// False when the slot is listed already.
    bool AddHolderController(HolderController* holder);
    Ref<HolderController> FindHolderConterller(HolderID holderID) const;

    /// Takes the slot's item and equips it, if the slot can be locked.
    void AddItemHolderController(ItemHolderControllerBase* holderController);
    void RemoveItemHolderController(ItemHolderControllerBase* holderController);
    Ref<ItemHolderControllerBase> FindItemHolderControllerFromItem(const IItem* item) const;
    void AddUseItem(std::shared_ptr<IItem> item);

    /// These two keep x and y, at the depth at which pieces are dragged.
    void SetTouchPosition(Vector3 position);
    void SetTouchDownPosition(Vector3 position);

    Ref<IActorController> OwnerController;
    Kovra::PlayerType PlayerType = Kovra::PlayerType::I;
    Kovra::ActionState ActionState = Kovra::ActionState::None;
    Vector3 TouchScreenPosition;
    Vector3 TouchDownScreenPosition;
    /// Asks for the piece in the hand to turn in this frame.
    bool IsRotateTetrimino = false;
    bool IsAcceptDuel = false;
    /// Lets the side's random-item slot roll once.
    bool CanCreateRandomItem = false;

protected:
    ActorPlayer(Kovra::PlayerType playerType, std::unique_ptr<ActorStatus> status);

private:
    Ref<Kovra::TetriminoHolderController> _tetriminoHolderController;
    std::vector<Ref<HolderController>> _holderControllerList;
    std::vector<Ref<ItemHolderControllerBase>> _itemHolderControllerList;
    bool _finishCombo = false;
    /// Every item equipped in this game.
    std::vector<std::shared_ptr<IItem>> _runningItem;
    std::unique_ptr<ActorStatusController> _statusController;
};

}  // namespace Kovra
