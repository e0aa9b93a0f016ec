/*
 * Tests a block by asking its board for each of the four cells, and builds squares that hold a
 * plain pointer to that board, which must outlive them.
 */
#include "board/field/Square.h"

#include <algorithm>

#include "board/field/GameFieldDataController.h"

namespace Kovra {

bool Square::IsExistSquare(TileStateFlag flag, TileStateFlag ignore) const {
    return std::ranges::all_of(GetEnumerator(), [&](Point2D point) {
        // Null means off the board, so cells of the last row or column can be tried as corners.
        const ITile* cell = Field->GetTile(point);
        return cell && cell->HasState(flag) && !cell->HasState(ignore);
    });
}

std::optional<Square> SquareFactory::CreateSquare(SquareType type,
                                                  const GameFieldDataController& field,
                                                  Point2D basePoint) {
    if (type != SquareType::Normal) return std::nullopt;
    return Square{&field, basePoint};
}

}  // namespace Kovra
