/*
 * Builds the cells of a piece and turns them with integer swaps of x and y about the base cell, so
 * turns never round. The seven four-cell shapes come from a table and the squares are computed,
 * while any other type gets no cells and never turns. Each turn rewrites the cells in place and
 * moves the facing direction along with them, but a half turn changes the cells alone.
 */
#include "board/pieces/PieceData.h"

#include <algorithm>
#include <array>

#include "engine/core/Error.h"

namespace Kovra {
namespace {

constexpr int DirectionCount = 4;

/// The four-cell shapes, in the order of `TetriminoType`.
constexpr std::array<std::array<Point2D, 4>, 7> Shapes{{
    {{{0, -2}, {0, -1}, {0, 0}, {0, 1}}},  // I
    {{{0, -1}, {0, 0}, {1, -1}, {0, 1}}},  // J
    {{{0, -1}, {0, 0}, {0, 1}, {1, 1}}},   // L
    {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},    // O
    {{{0, 0}, {1, 0}, {-1, 1}, {0, 1}}},   // S
    {{{0, -1}, {-1, 0}, {0, 0}, {1, 0}}},  // T
    {{{-1, 0}, {0, 0}, {0, 1}, {1, 1}}},   // Z
}};

}  // namespace

PieceData::PieceData(TetriminoType minoType, RotatePattern rotateType, std::vector<Point2D> pieces,
                     RotateDirection direction)
    : _type(minoType),
      _rotatePattern(rotateType),
      _lastRotateDirection(direction),
      _pieces(std::move(pieces)) {}

PieceData PieceData::CreatePieceData(TetriminoType type) {
    const int index = static_cast<int>(type);
    std::vector<Point2D> cells;
    RotatePattern pattern = RotatePattern::None;
    if (type >= TetriminoType::I && type <= TetriminoType::Z) {
        cells.assign(Shapes[index].begin(), Shapes[index].end());
        if (type != TetriminoType::O) pattern = RotatePattern::Full;
    } else if (type >= TetriminoType::Square1x1 && type <= TetriminoType::Square5x5) {
        // Square1x1 gives side 1 and Square5x5 gives side 5, which relies on the squares being
        // consecutive in the enum.
        CreatRelativePointArray(cells, index - static_cast<int>(TetriminoType::Square1x1) + 1);
    }
    return {type, pattern, std::move(cells), RotateDirection::None};
}

void PieceData::CreatRelativePointArray(std::vector<Point2D>& cells, int n) {
    cells.clear();
    for (int row = 0; row < n; ++row) {
        // For n = 2 the columns are -1 and 0 and the rows 0 and -1, so an even square reaches
        // further left than right.
        for (int column = 0; column < n; ++column) cells.emplace_back(column - n / 2, -row);
    }
}

void PieceData::RotatePieces(std::span<Point2D> outPieces, std::span<const Point2D> srcPieces,
                             RotateDirection rotateDirection) {
    if (outPieces.size() < srcPieces.size()) {
        throw Error("{} turned cells don't fit into {}", srcPieces.size(), outPieces.size());
    }
    std::ranges::transform(srcPieces, outPieces.begin(), [=](Point2D cell) {
        // With y downwards, a left turn takes the cell at (1, 0) to (0, -1), from right of the
        // base to above it. Each cell is passed by value, so source and target may be the same.
        return rotateDirection == RotateDirection::Left ? Point2D(cell.Y, -cell.X)
                                                        : Point2D(-cell.Y, cell.X);
    });
}

Point2D PieceData::BoundingSize() const {
    // The minimum and maximum of an empty range are undefined, so this case must leave first.
    if (_pieces.empty()) return Point2D::zero;
    const auto [left, right] = std::ranges::minmax(_pieces, {}, &Point2D::X);
    const auto [top, bottom] = std::ranges::minmax(_pieces, {}, &Point2D::Y);
    return {right.X - left.X + 1, bottom.Y - top.Y + 1};
}

void PieceData::RotatePieces(bool leftRotate) {
    if (_rotatePattern == RotatePattern::None) return;
    if (_rotatePattern == RotatePattern::Two) {
        // The requested side is ignored here: the first turn goes left and the next one back
        // right, so just two poses occur.
        leftRotate = _lastRotateDirection != RotateDirection::Left;
    }
    _lastRotateDirection = leftRotate ? RotateDirection::Left : RotateDirection::Right;
    RotatePieces(_pieces, _pieces, _lastRotateDirection);

    // Directions are numbered counter-clockwise, so a right turn adds 3 in place of -1: Up (0)
    // becomes Right (3), without a negative remainder.
    const int turned = static_cast<int>(_currentDirection) + (leftRotate ? 1 : DirectionCount - 1);
    _currentDirection = static_cast<DirectionType>(turned % DirectionCount);
}

void PieceData::InversePiece() {
    for (Point2D& cell : _pieces) cell = Point2D::zero - cell;
}

}  // namespace Kovra
