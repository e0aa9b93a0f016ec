#pragma once

namespace Kovra {

/// Names a side's piece slots.
enum class HolderID {
    None = -1,
    TetriminoHolder1 = 1,
    TetriminoHolder2 = 2,
    TetriminoHolder3 = 3,
    SpTetriminoHolder = 4,
};

}  // namespace Kovra
