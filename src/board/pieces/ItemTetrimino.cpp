/*
 * Asks the carried item for its type or its effect, so a piece without an item is not normal and
 * does nothing when applied.
 */
#include "board/pieces/ItemTetrimino.h"

#include "actors/items/IItem.h"

namespace Kovra {

bool ItemTetrimino::IsNormalTetrimino() const {
    if (!Item) return false;
    const ItemType type = Item->Type();
    return type == ItemType::Square1x1 || type == ItemType::Square2x2 ||
           type == ItemType::InVoxBomb;
}

void ItemTetrimino::Apply(IActorController& /*actorController*/, Point2D /*baseIndex*/) {
    if (Item) Item->Apply();
}

}  // namespace Kovra
