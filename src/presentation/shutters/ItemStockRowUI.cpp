/*
 * Shows or hides the row at every update by looking through the side's stock, and leaves it as it
 * is while there is no game.
 */
#include "presentation/shutters/ItemStockRowUI.h"

#include <algorithm>

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "foundation/records/UserData.h"

namespace Kovra {

void ItemStockRowUI::Describe(Fields& fields) {
    fields("_userType", _userType);
    fields("_row", _row);
}

void ItemStockRowUI::Update() {
    BaseGameData* game = CurrentGame::Data();
    if (!game) return;
    const auto isInStock = [](const ItemStock& entry) {
        // An entry of type `None` doesn't count, whatever its stock.
        return entry.Type != StockItemType::None && entry.Stock > 0;
    };
    _row->SetActive(std::ranges::any_of(game->GetUserData(_userType).ItemStocks.Items, isInStock));
}

}  // namespace Kovra
