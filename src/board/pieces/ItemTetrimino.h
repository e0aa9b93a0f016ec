#pragma once

#include "board/pieces/ScalebleImageTetrimino.h"

namespace Kovra {

class IActorController;
class IItem;

/// The piece that stands for an item while it is dragged to the board.
class ItemTetrimino : public ScalebleImageTetrimino {
public:
    /// Whether it paints cells like any piece. The others only use their item when dropped.
    bool IsNormalTetrimino() const;
    /// Uses the item, wherever and by whomever the piece was dropped.
    void Apply(IActorController& actorController, Point2D baseIndex);

    std::shared_ptr<IItem> Item;
};

}  // namespace Kovra
