#pragma once

#include "presentation/badges/CountBadgeUI.h"
#include "presentation/shutters/ItemShutters.h"

namespace Kovra {

/// Shows a side's stock of one item. Its slot says which.
class SinglePlayItemCountBadgeUI : public CountBadgeUI {
public:
    int GetCount() override { return ItemStockOf(UserType, ItemType); }

    PlayerType UserType = PlayerType::Unknown;
    Kovra::ItemType ItemType = Kovra::ItemType::None;
};

}  // namespace Kovra
