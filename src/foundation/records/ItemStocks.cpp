/*
 * Looks items up by kind in an unsorted list; where a kind occurs twice, only the first entry is
 * read or set.
 */
#include "foundation/records/ItemStocks.h"

#include <algorithm>

#include "engine/core/Fields.h"

namespace Kovra {

void ItemStock::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Stock", Stock);
}

void ItemStocks::Describe(Fields& fields) {
    fields("Items", Items);
}

const ItemStock* ItemStocks::GetStock(ItemType type) const {
    const auto found = std::ranges::find(Items, type, &ItemStock::Type);
    // Points into Items, so adding or removing entries can leave it dangling.
    return found == Items.end() ? nullptr : &*found;
}

void ItemStocks::SetStock(ItemType type, int stock) {
    const auto found = std::ranges::find(Items, type, &ItemStock::Type);
    if (found != Items.end()) found->Stock = stock;
}

}  // namespace Kovra
