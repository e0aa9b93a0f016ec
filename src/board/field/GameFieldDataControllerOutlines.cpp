// The outline shapes of a group's cells, and how a cleared group strikes its neighbours.

#include <algorithm>

#include "board/field/GameFieldDataController.h"

namespace Kovra {
namespace {

using AroundType = GameFieldDataController::AroundType;
using Edge = TileSquareEdgeType;

// The eight neighbours as bits, in the order of the neighbour table.
constexpr unsigned LU = 1, U = 2, RU = 4, L = 8, R = 16, LD = 32, D = 64, RD = 128;

// Pairs a mask of neighbours outside the group with the shape it stands for. Classify compares a
// cell's own mask with two tables of these, first for equality and then for containment, so the
// same mask can match differently depending on its table.
struct EdgeRule {
    unsigned Outside;
    Edge Type;
};

/// For a cell that lacks exactly these neighbours.
constexpr EdgeRule ExactRules[] = {
    {LU, Edge::InCornerLeftUp},
    {RU, Edge::InCornerRightUp},
    {LD, Edge::InCornerLeftDown},
    {RD, Edge::InCornerRightDown},
    {LU | RD, Edge::InCornerLeftUpAndRightDown},
    {LD | RU, Edge::InCornerLeftDownAndRightUp},
};

/// Otherwise the first of these whose neighbours are all lacking.
constexpr EdgeRule SideRules[] = {
    {U | L, Edge::OutCornerLeftUp},
    {U | R, Edge::OutCornerRightUp},
    {U | LD, Edge::UpInCornerLeftDown},
    {U | RD, Edge::UpInCornerRightDown},
    {U, Edge::Up},
    {D | R, Edge::OutCornerRightDown},
    {D | L, Edge::OutCornerLeftDown},
    {D | LU, Edge::DownInCornerLeftUp},
    {D | RU, Edge::DownInCornerRightUp},
    {D, Edge::Down},
    {L | RU, Edge::LeftInCornerRightUp},
    {L | RD, Edge::LeftInCornerRightDown},
    {L, Edge::Left},
    {R | LU, Edge::RightInCornerLeftUp},
    {R | LD, Edge::RightInCornerLeftDown},
    {R, Edge::Right},
};

Edge Classify(unsigned outside) {
    // Equality matters here: a cell that lacks only its upper left neighbour has an inner corner,
    // but one that also lacks a side belongs to the second table.
    for (const EdgeRule& rule : ExactRules) {
        if (outside == rule.Outside) return rule.Type;
    }
    // Order decides, so the rules with two bits stand before the plain side that they contain. The
    // top left cell of a block lacks 1 + 2 + 4 + 8 + 32 = 47, which contains U | L = 10 and gives
    // OutCornerLeftUp. A cell in the middle of the top row lacks 7, fails the four pairs with U
    // and gives Up.
    for (const EdgeRule& rule : SideRules) {
        if ((outside & rule.Outside) == rule.Outside) return rule.Type;
    }
    // Reached with nothing lacking, and also with diagonal gaps that the exact table doesn't list,
    // such as LU | RU.
    return Edge::None;
}

/// One bit per entry of a neighbour table, set where `test` holds for that neighbour of `centre`.
unsigned NeighbourBits(Point2D centre, AroundType aroundType, const auto& test) {
    unsigned bits = 0;
    unsigned bit = 1;
    for (Point2D offset : GameFieldDataController::GetAroundPoints(aroundType)) {
        if (test(centre + offset)) bits |= bit;
        // Shifts whether or not the test held, so that a bit's value depends only on the
        // neighbour's place in the table.
        bit <<= 1;
    }
    return bits;
}

unsigned UnmarkedNeighbours(const GameFieldDataController& board, Point2D centre,
                            const WorkBuffer& marks) {
    return NeighbourBits(centre, AroundType::All, [&](Point2D point) {
        // Beyond the border counts as outside the group, so a group at the board's rim still gets
        // an outline there. The bounds test also protects the unchecked index.
        return !board.IsInField(point) || !marks[board.Convert2Dto1DTileIndex(point)];
    });
}

bool HasCellAt(const CellList& cells, Point2D point) {
    // Compares positions rather than pointers, by a linear search.
    return std::ranges::find(cells, point, &ITile::Index) != cells.end();
}

}  // namespace

void GameFieldDataController::SearchEdgeTile(CellList& edgeCells, WorkBuffer& workBuffer,
                                             const CellList& cells) const {
    MarkCells(workBuffer, cells);
    for (ITile* cell : cells) {
        // Diagonal gaps count too, so in a filled 3 × 3 block eight cells are edges and only the
        // centre is not. `edgeCells` must be a different list from `cells`, since appending to the
        // list being walked would invalidate the loop.
        if (UnmarkedNeighbours(*this, cell->Index(), workBuffer)) edgeCells.push_back(cell);
    }
}

int GameFieldDataController::SetEdgeType(PlayerType side, const CellList& edgeCells,
                                         const CellList& cells, WorkBuffer& workBuffer,
                                         bool workBufferClear) const {
    // Can be skipped right after SearchEdgeTile with the same buffer and cells, because that
    // leaves exactly these marks.
    if (workBufferClear) MarkCells(workBuffer, cells);
    int pointCount = 0;
    for (ITile* cell : edgeCells) {
        const Edge type = GetSquareGroupEdgeType(cell->Index(), workBuffer);
        cell->SetSquareEdgeType(side, type);
        pointCount += TileEdgeTypeToPointCountConverter::GetPointCount(type);
    }
    return pointCount;
}

Edge GameFieldDataController::GetSquareGroupEdgeType(Point2D point,
                                                     const WorkBuffer& workBuffer) const {
    // Checked here because the neighbour test indexes the buffer without a check. Whether the
    // point itself is marked is not tested.
    RequireWorkBuffer(workBuffer);
    return Classify(UnmarkedNeighbours(*this, point, workBuffer));
}

Edge GameFieldDataController::GetSquareGroupEdgeType(Point2D point, const CellList* cellList,
                                                     TileStateFlag flag) const {
    // The cell itself must have the flag, but it is not looked up in `cellList`; only its
    // neighbours are.
    if (!CheckTileState(point, flag)) return Edge::None;
    return Classify(NeighbourBits(point, AroundType::All, [&](Point2D neighbour) {
        return !CheckTileState(neighbour, flag) || (cellList && !HasCellAt(*cellList, neighbour));
    }));
}

Edge GameFieldDataController::GetSquareGroupEdgeType(const ITile& cell, const CellList* cellList,
                                                     TileStateFlag flag) const {
    return GetSquareGroupEdgeType(cell.Index(), cellList, flag);
}

ImpactType GameFieldDataController::GetImpactType(const ITile& cell, const CellList& seedCells) {
    using enum ImpactType;
    // By the sides that have a seed: up 1, left 2, right 4, down 8.
    static constexpr ImpactType Impacts[] = {
        None,         StraightDown,          StraightRight,          CornerRightDown,
        StraightLeft, CornerLeftDown,        DoubleStraightVertical, DoubleCornerDown,
        StraightUp,   DoubleStraightHorizon, CornerRightUp,          DoubleCornerRight,
        CornerLeftUp, DoubleCornerLeft,      DoubleCornerUp,         Full,
    };
    // Four neighbours give an index from 0 to 15, one for each table entry. Seeds above and to the
    // left give 1 + 2 = 3, CornerRightDown, so the strike points away from them; no seed gives
    // None.
    return Impacts[NeighbourBits(cell.Index(), AroundType::VerticalAndHorizontal,
                                 [&](Point2D point) { return HasCellAt(seedCells, point); })];
}

}  // namespace Kovra
