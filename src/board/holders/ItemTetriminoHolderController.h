#pragma once

#include "board/holders/TetriminoHolderController.h"

namespace Kovra {

class Item;

/// The slot that offers an equipped item as a piece, once.
class ItemTetriminoHolderController : public TetriminoHolderController {
public:
    void UpdateFromManager() override;

    std::shared_ptr<Item> OwnerItem;

protected:
    bool _CanLock() override { return RestingTetrimino() != nullptr; }
    /// Put or cancelled, the piece goes and the item's buff runs.
    void _UnLock() override;
};

}  // namespace Kovra
