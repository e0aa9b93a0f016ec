/*
 * Makes one piece for the equipped item, and on unlocking destroys it and runs the item's buff
 * without refilling the slot.
 */
#include "board/holders/ItemTetriminoHolderController.h"

#include "actors/items/Item.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/TetriminoFactory.h"

namespace Kovra {

void ItemTetriminoHolderController::UpdateFromManager() {
    if (!OwnerItem || !IsAvailable() || RestingTetrimino()) return;
    const auto factory = TetriminoFactory().As<ItemTetriminoFactory>();
    if (!factory) return;

    const Ref<ItemTetrimino> piece = factory->CreateTetriminoFromItemType(OwnerItem->Type());
    if (piece) {
        piece->Item = OwnerItem;
        piece->IsForceErase = true;
    }
    Rest(piece);
}

void ItemTetriminoHolderController::_UnLock() {
    DestroyHandedOutTetrimino();
    // OwnerItem is already null when the buff runs, so UpdateFromManager makes no second piece;
    // the local pointer keeps the item alive meanwhile.
    if (const auto item = std::exchange(OwnerItem, nullptr)) item->ExecBuff();
}

}  // namespace Kovra
