#pragma once

#include "board/pieces/ItemType.h"
#include "presentation/shutters/HolderShutterUI.h"

namespace Kovra {

class ItemHolder;

/// How many items of a kind the side's record holds; 0 outside a game.
int ItemStockOf(PlayerType side, ItemType type);

/// Covers an item slot while its side has none in stock.
class ItemCountShutterUI : public HolderShutterUI {
public:
    void Describe(Fields& fields) override;
    bool IsOpen() const override { return ItemStockOf(UserType, ItemType) > 0; }
    float GetShutterOpenRate() const override { return IsOpen() ? 1 : 0; }

    /// Set by the slot.
    Kovra::ItemType ItemType = Kovra::ItemType::IncreaseSpPoint;
};

/// Covers the roulette's slot until it holds an item.
class SituationShutterUI : public HolderShutterUI {
public:
    void Describe(Fields& fields) override;
    bool IsOpen() const override;
    float GetShutterOpenRate() const override { return IsOpen() ? 1 : 0; }

private:
    Ref<ItemHolder> _holder;
};

}  // namespace Kovra
