#pragma once

namespace Kovra {

/// The shape that a cell has on the outline of its square group.
enum class TileSquareEdgeType : int {
    None,
    Up,
    Down,
    Left,
    Right,
    OutCornerLeftUp,
    OutCornerLeftDown,
    OutCornerRightUp,
    OutCornerRightDown,
    InCornerLeftUp,
    InCornerLeftDown,
    InCornerRightUp,
    InCornerRightDown,
    // From here on the outline passes the cell twice.
    InCornerLeftUpAndRightDown,
    InCornerLeftDownAndRightUp,
    UpInCornerLeftDown,
    UpInCornerRightDown,
    DownInCornerLeftUp,
    DownInCornerRightUp,
    LeftInCornerRightUp,
    LeftInCornerRightDown,
    RightInCornerLeftUp,
    RightInCornerLeftDown,
};

namespace TileEdgeTypeToPointCountConverter {

/// The number of outline points that a cell of this shape contributes.
constexpr int GetPointCount(TileSquareEdgeType edgeType) {
    if (edgeType == TileSquareEdgeType::None) return 0;
    return edgeType < TileSquareEdgeType::InCornerLeftUpAndRightDown ? 1 : 2;
}

}  // namespace TileEdgeTypeToPointCountConverter

}  // namespace Kovra
