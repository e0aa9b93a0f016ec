#pragma once

#include <vector>

#include "engine/core/Fwd.h"

namespace Kovra {

enum class StockItemType { None = -1, SpAttack1x1, SpAttack2x2, SpAttackLevelUp, CoolTimiZero };

/// How many items of one kind the player holds.
struct ItemStock {
    StockItemType Type = StockItemType::None;
    int Stock = 0;

    void Describe(Fields& fields);
};

/// The player's usable items.
struct ItemStocks {
    using ItemType = StockItemType;

    std::vector<ItemStock> Items = std::vector<ItemStock>(1);

    /// The first entry of that kind, or null.
    const ItemStock* GetStock(ItemType type) const;
    /// Does nothing for a kind that has no entry.
    void SetStock(ItemType type, int stock);
    void Describe(Fields& fields);
};

}  // namespace Kovra
