#pragma once

#include <memory>

#include "engine/core/Fwd.h"

namespace Kovra {

/// The effects that show where an item's buff is: on a cell, on a slot, on a piece.
struct ItemBuffEffectObject {
    std::shared_ptr<Template> TileEffect;
    std::shared_ptr<Template> HolderEffect;
    std::shared_ptr<Template> TetriminoEffect;

    void Describe(Fields& fields);
};

}  // namespace Kovra
