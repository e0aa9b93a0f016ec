#pragma once

#include <array>
#include <optional>

#include "board/cells/Point2D.h"
#include "board/cells/TileStateFlag.h"

namespace Kovra {

class GameFieldDataController;

/// A 2 × 2 block of a board, named by its top-left cell.
struct Square {
    static constexpr std::array<Point2D, 4> RelativePoint{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

    const GameFieldDataController* Field = nullptr;
    Point2D BasePoint;

    /// The block's four points, in the order of RelativePoint.
    std::array<Point2D, 4> GetEnumerator() const {
        auto points = RelativePoint;
        for (Point2D& point : points) point = BasePoint + point;
        return points;
    }

    /// Whether all four cells are on the board, have a bit of `flag` and none of `ignore`.
    bool IsExistSquare(TileStateFlag flag, TileStateFlag ignore = TileStateFlag::None) const;
};

namespace SquareFactory {

enum class SquareType : int { Normal, Big };

/// Only Normal squares exist.
std::optional<Square> CreateSquare(SquareType type, const GameFieldDataController& field,
                                   Point2D basePoint);

}  // namespace SquareFactory

}  // namespace Kovra
