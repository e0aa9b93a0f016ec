#pragma once

namespace Kovra {

/// How a cell borders on the cells that a combo clears, named for where the shock wave travels.
enum class ImpactType : int {
    None,
    StraightUp,
    StraightDown,
    StraightLeft,
    StraightRight,
    DoubleStraightVertical,
    DoubleStraightHorizon,
    CornerLeftUp,
    CornerLeftDown,
    CornerRightUp,
    CornerRightDown,
    DoubleCornerUp,
    DoubleCornerDown,
    DoubleCornerLeft,
    DoubleCornerRight,
    Full,
};

}  // namespace Kovra
