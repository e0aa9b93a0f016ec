/*
 * Keeps one side's running state: timers and combo, the picked slot, and the items in use. Update
 * is called once a frame and works out the combo's end from the state before and after the timers
 * move. Picking a piece slot or adding an item slot locks it, and letting it go unlocks it, which
 * is when the slot settles what happens to its content.
 */
#include "actors/players/ActorPlayer.h"

#include "actors/items/IItem.h"
#include "actors/items/ItemHolderControllerBase.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/groups/TileGroupDataManager.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/pieces/TetriminoBase.h"

namespace Kovra {
namespace {

constexpr float TouchDepth = 9;

}  // namespace

ActorPlayer::ActorPlayer() : _statusController(std::make_unique<ActorStatusController>(this)) {}

// `status` must not be null. The default constructor runs first and makes the controller that the
// status is moved into.
ActorPlayer::ActorPlayer(Kovra::PlayerType playerType, std::unique_ptr<ActorStatus> status)
    : ActorPlayer() {
    PlayerType = playerType;
    // Has to come before the move, which leaves `status` null.
    status->SetOnwer(this);
    _statusController->Status = std::move(status);
}

void ActorPlayer::SetStatusController(std::unique_ptr<ActorStatusController> controller) {
    _statusController = std::move(controller);
}

ActorStatus& ActorPlayer::Status() const {
    if (!_statusController || !_statusController->Status) throw Error("The player has no status");
    return *_statusController->Status;
}

void ActorPlayer::Update(float deltaTime) {
    ActorStatus& status = Status();
    // Read before the timers move, because `_finishCombo` marks a change: in a combo here and out
    // of it at the end gives true. The next Update starts outside the combo, unless a new one has
    // begun, and sets it back to false.
    const bool wasInCombo = status.IsInCombo();
    _statusController->Update(deltaTime);
    status.SetWaitTime(status.WaitTime() - deltaTime);
    // Not clamped, so the combo and landing times run on below zero: 0.25 less a frame of 0.5
    // leaves -0.25.
    status.ComboTime -= deltaTime;
    status.LandingTime -= deltaTime;
    status.ChainCount = GetChainCount();
    _finishCombo = wasInCombo && !status.IsInCombo();
}

int ActorPlayer::GetChainCount() const {
    BaseGameData* game = CurrentGame::Data();
    const TileGroupDataManager* groups = game ? game->GetTileGroupDataManager(PlayerType) : nullptr;
    // Without a game or a group manager the count is 0, so Update can run before either exists.
    if (!groups) return 0;
    size_t count = 0;
    for (const auto& group : groups->GetTileGroupDatas(TileGroupDataManager::GroupType::Player)) {
        // Adds up cells, not groups: groups of 4 and 9 cells give 13.
        count += group->TileList.size();
    }
    return static_cast<int>(count);
}

void ActorPlayer::UpdateComboCount(int combo) {
    ActorStatus& status = Status();
    status.ComboCount = combo;
    // The maximum only rises: after a best of 5, a combo of 3 sets ComboCount to 3 and leaves
    // MaxComboCount at 5.
    status.MaxComboCount = std::max(status.MaxComboCount, combo);
}

void ActorPlayer::SetTetriminoHolderController(Kovra::TetriminoHolderController* holder) {
    // The last slot is let go before the new one is locked, so picking the same slot again unlocks
    // it and then locks it anew.
    if (_tetriminoHolderController) _tetriminoHolderController->UnLock();
    _tetriminoHolderController = holder;
    if (!holder) return;
    holder->Lock();
    // A slot without a piece leaves IsSpecialAttack as the previous pick set it, and so does
    // picking null.
    if (const auto piece = holder->TetriminoBase) {
        Status().IsSpecialAttack = piece->AttackLevel != AttackLevelType::Normal;
    }
}

bool ActorPlayer::IsLockTetriminoHolder() const {
    return _tetriminoHolderController && _tetriminoHolderController->IsLock();
}

bool ActorPlayer::AddHolderController(HolderController* holder) {
    // Slots are compared by pointer, so two different slots with the same ID are both listed.
    if (std::ranges::count(_holderControllerList, holder, &Ref<HolderController>::Get)) {
        return false;
    }
    _holderControllerList.emplace_back(holder);
    return true;
}

Ref<HolderController> ActorPlayer::FindHolderConterller(HolderID holderID) const {
    for (const auto& holder : _holderControllerList) {
        if (holder && holder->ID == holderID) return holder;
    }
    return nullptr;
}

void ActorPlayer::AddItemHolderController(ItemHolderControllerBase* holderController) {
    // Locking must come before Item(): an ItemHolderController returns null there until locking
    // has moved its item out of the holder. A slot that refuses the lock is not listed.
    if (!holderController || !holderController->Lock()) return;
    AddUseItem(holderController->Item());
    _itemHolderControllerList.emplace_back(holderController);
}

void ActorPlayer::RemoveItemHolderController(ItemHolderControllerBase* holderController) {
    if (!holderController) return;
    holderController->UnLock();
    // Only the slot is dropped; its item stays in `_runningItem`.
    std::erase(_itemHolderControllerList, holderController);
}

Ref<ItemHolderControllerBase> ActorPlayer::FindItemHolderControllerFromItem(
    const IItem* item) const {
    for (const auto& holder : _itemHolderControllerList) {
        // Matches the very same object, not another item of the same type.
        if (holder && holder->Item().get() == item) return holder;
    }
    return nullptr;
}

void ActorPlayer::AddUseItem(std::shared_ptr<IItem> item) {
    if (!item) return;
    // Equipped before the move, after which `item` is null.
    item->Equip();
    _runningItem.push_back(std::move(item));
}

void ActorPlayer::SetTouchPosition(Vector3 position) {
    // The incoming z is dropped: (120, 300, 0) is stored as (120, 300, 9).
    TouchScreenPosition = {position.x, position.y, TouchDepth};
}

void ActorPlayer::SetTouchDownPosition(Vector3 position) {
    TouchDownScreenPosition = {position.x, position.y, TouchDepth};
}

}  // namespace Kovra
