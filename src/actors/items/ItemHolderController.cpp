/*
 * Offers an item in a slot, hands it to the side that locks the slot, and charges that side's
 * stock on unlocking if the item was used. A waiting item sits in the holder. Locking moves it to
 * `_item`, which `Item()` returns, and unlocking clears both places.
 */
#include "actors/items/ItemHolderController.h"

#include "actors/items/Item.h"
#include "actors/items/ItemFactory.h"
#include "actors/items/ItemHolder.h"
#include "actors/players/ActorPlayer.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "foundation/records/UserData.h"
#include "presentation/badges/SinglePlayItemCountBadgeUI.h"
#include "presentation/shutters/ItemShutters.h"

namespace Kovra {

void ItemHolderController::Describe(Fields& fields) {
    ItemHolderControllerBase::Describe(fields);
    fields("_itemFactory", ItemFactory);
    fields("_itemCountBadgeUI", ItemBadgeUI);
    fields("_itemControllBehaviour", ItemControllBehaviour);
    fields("_autoHide", AutoHide);
    fields("_itemType", ItemType);
}

std::shared_ptr<IItem> ItemHolderController::Item() const {
    return _item;
}

Ref<ItemHolder> ItemHolderController::ItemHolder() const {
    return Holder().As<Kovra::ItemHolder>();
}

void ItemHolderController::Start() {
    ItemHolderControllerBase::Start();
    if (ItemBadgeUI) {
        ItemBadgeUI->UserType = UserType;
        ItemBadgeUI->ItemType = ItemType;
    }
    if (const auto shutter = Shutter().As<ItemCountShutterUI>()) shutter->ItemType = ItemType;
}

void ItemHolderController::Update() {
    // The holder is filled only while it is empty, so a waiting item isn't replaced by a new one
    // in each frame.
    if (!IsAvailable() || ItemHolder()->Item()) return;
    ItemHolder()->SetItem(ItemFactory->CreateItemFromType(ItemType));
}

bool ItemHolderController::_CanLock() {
    return ItemHolder()->Item() != nullptr;
}

bool ItemHolderController::_Lock() {
    _item = ItemHolder()->Item();
    // The owner must be set here, because IsItemUsed reads the owner's state when the slot is
    // unlocked.
    _item->Owner = _item->Target = LockOwner();
    _item->ControlComponent = ItemControllBehaviour;
    ItemHolder()->SetItem(nullptr);
    ShowControl(true);
    return true;
}

void ItemHolderController::_UnLock() {
    // Asked before ReleaseItem, which clears the `_item` that the answer is read from. Use turns a
    // stock of 3 into 2; a cancelled item leaves it at 3.
    if (IsItemUsed()) {
        UserData& record = CurrentGame::Data()->GetUserData(UserType);
        const StockItemType kind = Kovra::Item::ConvertSinlePlayItemTypeToItemDataType(ItemType);
        record.SetItemStock(kind, record.GetItemStockNum(kind) - 1);
    }
    ItemHolder()->SetItem(nullptr);
    ReleaseItem();
}

bool ItemHolderController::IsItemUsed() const {
    // Every state but `Cancel` counts as use, `None` included.
    return _item->Owner->ActionState != ActionState::Cancel;
}

void ItemHolderController::ReleaseItem() {
    _item = nullptr;
    ShowControl(false);
}

void ItemHolderController::ShowControl(bool isShown) {
    // With AutoHide, one of the two objects is switched on as the other goes off.
    if (!AutoHide) return;
    ItemControllBehaviour->Object().SetActive(isShown);
    Object().SetActive(!isShown);
}

}  // namespace Kovra
