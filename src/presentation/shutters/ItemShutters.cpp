/*
 * Answers whether an item slot is usable straight from the stock record or the holder, so that
 * `IsOpen` doesn't wait for the base class's update.
 */
#include "presentation/shutters/ItemShutters.h"

#include "actors/items/Item.h"
#include "actors/items/ItemHolder.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "foundation/records/UserData.h"

namespace Kovra {

int ItemStockOf(PlayerType side, ItemType type) {
    BaseGameData* game = CurrentGame::Data();
    // A shutter's side is unknown until the slot sets it, and its stock counts as 0 till then.
    if (!game || side == PlayerType::Unknown) return 0;
    return game->GetUserData(side).GetItemStockNum(
        Item::ConvertSinlePlayItemTypeToItemDataType(type));
}

void ItemCountShutterUI::Describe(Fields& fields) {
    HolderShutterUI::Describe(fields);
    fields("_itemType", ItemType);
}

void SituationShutterUI::Describe(Fields& fields) {
    HolderShutterUI::Describe(fields);
    fields("_holder", _holder);
}

bool SituationShutterUI::IsOpen() const {
    return _holder->Item() != nullptr;
}

}  // namespace Kovra
