// Connected areas, squares, combo groups and perfect squares.

#include <algorithm>

#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/field/GameFieldDataController.h"
#include "board/pieces/TetriminoBase.h"

namespace Kovra {
namespace {

// Lies below the markers in use, as a lone square is marked 0 and groups are marked from 1.
constexpr int NoLastSquare = -1;

/// The group search's own scratch space. There is one per thread, because the opponent searches
/// on several at once.
struct SearchScratch {
    WorkBuffer Seen;
    // Kept apart from Seen because AppendComboGroups refills it while the outer search still needs
    // Seen to skip areas already flooded.
    WorkBuffer Grouped;
    CellList Area;
    std::vector<Square> Squares;
};
thread_local SearchScratch scratch;

std::string_view LastSquareKey(bool isPlayer) {
    return isPlayer ? TileExtraDataKey::LAST_SQUARE_GROUP_OF_PLAYER
                    : TileExtraDataKey::LAST_SQUARE_GROUP_OF_ENEMY;
}

bool Overlaps(const CellList& group, const Square& square) {
    return std::ranges::any_of(group, [&](const ITile* cell) {
        return GameFieldDataController::ContainIndex(square.BasePoint, Square::RelativePoint,
                                                     cell->Index());
    });
}

/// The first group that holds a cell of the square, or the end.
auto FindGroupOf(GroupDictionary& groups, const Square& square) {
    return std::ranges::find_if(groups,
                                [&](const CellList& group) { return Overlaps(group, square); });
}

}  // namespace

// Adds to area the cells that can be reached from index, edge by edge, through cells with
// checkState. It recurses depth first, so the call depth can reach the size of the area. The cache
// is not cleared here: marked cells act as walls, which lets a caller flood repeatedly over one
// cache and get areas that share no cell. targetTiles, when given, limits the neighbours but not
// the start cell.
void GameFieldDataController::Flood(CellList& area, WorkBuffer& cache,
                                    const WorkBuffer* targetTiles, int index,
                                    TileStateFlag checkState) const {
    const CellList& tiles = Tiles();
    const int width = Width();
    const int height = Height();
    const auto joins = [&](int i) { return !cache[i] && tiles[i]->HasState(checkState); };
    const auto isOpen = [&](int i) { return (!targetTiles || (*targetTiles)[i]) && joins(i); };

    const auto visit = [&](const auto& next, int i) -> void {
        // Marked before the neighbours are tried, or two adjacent cells would call each other
        // without end.
        cache[i] = 1;
        area.push_back(tiles[i]);
        const Point2D at = tiles[i]->Index();
        // The coordinate tests keep a step on the board and in its row: on a width of 6, cell 6
        // has X 0, and i - 1 would be the last cell of the row above.
        if (at.Y > 0 && isOpen(i - width)) next(next, i - width);
        if (at.X > 0 && isOpen(i - 1)) next(next, i - 1);
        if (at.X < width - 1 && isOpen(i + 1)) next(next, i + 1);
        if (at.Y < height - 1 && isOpen(i + width)) next(next, i + width);
    };
    if (joins(GetTile(index, true)->Index1D())) visit(visit, index);
}

// Runs one flood over a freshly cleared cache; the result is 0 if the start cell lacks checkState.
// checkTiles is only added to, so marks from several calls can pile up there.
int GameFieldDataController::GetConnectTileListGroup(CellList& area, WorkBuffer& cache,
                                                     WorkBuffer* checkTiles,
                                                     const WorkBuffer* targetTiles, int index,
                                                     TileStateFlag checkState) const {
    if (targetTiles) RequireWorkBuffer(*targetTiles);
    ClearWorkBuffer(cache);
    area.clear();
    Flood(area, cache, targetTiles, index, checkState);
    if (checkTiles) {
        for (const ITile* cell : area) checkTiles->at(cell->Index1D()) = 1;
    }
    return static_cast<int>(area.size());
}

// Unlike the single-area overload, this keeps the marks that the cache arrives with, so a caller
// can shut cells out by marking them beforehand.
void GameFieldDataController::GetConnectTileListGroup(GroupDictionary& areas, WorkBuffer& cache,
                                                      WorkBuffer* checkTiles,
                                                      TileStateFlag checkState) const {
    RequireWorkBuffer(cache);
    areas.Clear();
    for (int i = 0; i < TileCount(); ++i) {
        if (cache[i] || !Tiles()[i]->HasState(checkState)) continue;
        CellList& area = areas.Add();
        Flood(area, cache, nullptr, i, checkState);
        if (!checkTiles) continue;
        for (const ITile* cell : area) checkTiles->at(cell->Index1D()) = 1;
    }
}

// Tries each cell as a top-left corner, so overlapping squares are all reported: a filled 3 × 2
// strip gives two. The other three cells need not be in the list.
bool GameFieldDataController::GetAllSquareFromTileList(std::vector<Square>& squares,
                                                       const CellList& cells, TileStateFlag flag,
                                                       TileStateFlag ignoreFlag) const {
    squares.clear();
    for (const ITile* cell : cells) {
        const Square square{this, cell->Index()};
        if (square.IsExistSquare(flag, ignoreFlag)) squares.push_back(square);
    }
    return !squares.empty();
}

bool GameFieldDataController::GetAllSquare(std::vector<Square>& squares, TileStateFlag flag,
                                           TileStateFlag ignoreFlag) const {
    return GetAllSquareFromTileList(squares, Tiles(), flag, ignoreFlag);
}

bool GameFieldDataController::GetSquareGroupFromTileList(std::vector<Square>& squares,
                                                         const WorkBuffer& workBuffer, int checkID,
                                                         const CellList& cells, TileStateFlag flag,
                                                         TileStateFlag ignoreFlag) const {
    RequireWorkBuffer(workBuffer);
    GetAllSquareFromTileList(squares, cells, flag, ignoreFlag);
    // Drops squares that stick out of the area numbered checkID. The indices are valid because the
    // call above keeps only squares that lie wholly on the board.
    std::erase_if(squares, [&](const Square& square) {
        return std::ranges::any_of(square.GetEnumerator(), [&](Point2D point) {
            return workBuffer[Convert2Dto1DTileIndex(point)] != checkID;
        });
    });
    return !squares.empty();
}

bool GameFieldDataController::IsContainSquareInPoint(const Square& square, Point2D point) {
    return ContainIndex(square.BasePoint, Square::RelativePoint, point);
}

bool GameFieldDataController::IsContainTileInSquare(const ITile& cell, const Square& square) const {
    return std::ranges::any_of(square.GetEnumerator(),
                               [&](Point2D point) { return GetTile(point, true) == &cell; });
}

int GameFieldDataController::GetOverlapNumberOfTetriminoAndSquare(const Square& square,
                                                                  Point2D base,
                                                                  const TetriminoBase& piece) {
    return static_cast<int>(std::ranges::count_if(piece.PiecesRef(), [&](Point2D offset) {
        return IsContainSquareInPoint(square, base + offset);
    }));
}

bool GameFieldDataController::FindSquareInRangeOfTetrimino(std::vector<Square>& squares,
                                                           Point2D base, const TetriminoBase& piece,
                                                           PlayerType side) const {
    GetAllSquare(squares, TileStateConverter::UserTypeToState(side) | TileStateFlag::InSquare);
    std::erase_if(squares, [&](const Square& square) {
        return GetOverlapNumberOfTetriminoAndSquare(square, base, piece) == 0;
    });
    return !squares.empty();
}

// Floods each connected area once, looks for squares inside it and hands them to
// AppendComboGroups. That call clears workBuffer each time, so on return it marks the square cells
// of the last area that had squares, not of them all.
bool GameFieldDataController::FindSquareGroupListFromTileList(
    GroupDictionary& groups, WorkBuffer& workBuffer, const CellList& cells, TileStateFlag flag,
    TileStateFlag ignoreFlag, bool fullCheck) const {
    RequireWorkBuffer(workBuffer);
    groups.Clear();
    auto& [seen, grouped, area, squares] = scratch;
    seen.assign(Tiles().size(), 0);

    for (const ITile* cell : cells) {
        // Here fullCheck and ignoreFlag decide only where a flood may start. The flood goes by
        // flag alone and can take in ignored cells, which the square test then turns down.
        if (!cell->HasState(flag, fullCheck) || cell->HasState(ignoreFlag)) continue;
        if (seen.at(cell->Index1D())) continue;

        area.clear();
        Flood(area, seen, nullptr, cell->Index1D(), flag);
        if (area.size() < Square::RelativePoint.size()) continue;
        if (GetAllSquareFromTileList(squares, area, flag, ignoreFlag)) {
            AppendComboGroups(groups, workBuffer, squares, flag);
        }
    }
    return !groups.IsEmpty();
}

bool GameFieldDataController::FindSquareGroupList(GroupDictionary& groups, WorkBuffer& workBuffer,
                                                  TileStateFlag flag, bool fullCheck) const {
    return FindSquareGroupListFromTileList(groups, workBuffer, Tiles(), flag, TileStateFlag::None,
                                           fullCheck);
}

void GameFieldDataController::ConvertSquareListToComboGroupTile(GroupDictionary& groups,
                                                                WorkBuffer& workBuffer,
                                                                std::span<const Square> squares,
                                                                TileStateFlag flag) const {
    groups.Clear();
    AppendComboGroups(groups, workBuffer, squares, flag);
}

// Joins squares that overlap or touch along an edge. The squares' cells are marked in workBuffer,
// which then limits the flood, so other cells of the area stay out. Squares at (0,0) and (1,0)
// give one group of six cells: the first flood reaches the second corner, which is then skipped.
// Squares at (0,0) and (2,2) meet only diagonally and give two groups.
void GameFieldDataController::AppendComboGroups(GroupDictionary& groups, WorkBuffer& workBuffer,
                                                std::span<const Square> squares,
                                                TileStateFlag flag) const {
    ClearWorkBuffer(workBuffer);
    for (const Square& square : squares) {
        for (Point2D point : square.GetEnumerator()) {
            workBuffer[GetTile(point, true)->Index1D()] = 1;
        }
    }

    WorkBuffer& grouped = scratch.Grouped;
    grouped.assign(Tiles().size(), 0);
    for (const Square& square : squares) {
        const int corner = Convert2Dto1DTileIndex(square.BasePoint);
        // The group is added before the flood runs, so a corner cell without the flag leaves an
        // empty group behind.
        if (!grouped[corner]) Flood(groups.Add(), grouped, &workBuffer, corner, flag);
    }
}

// Joins by shared cells, not by touching edges. Squares at (0,0) and (1,1) share one cell and make
// a group of seven; squares at (0,0) and (2,0) stay apart.
void GameFieldDataController::MergeConnectSquare(GroupDictionary& groups,
                                                 std::span<const Square> squares) const {
    groups.Clear();
    for (const Square& square : squares) {
        const auto found = FindGroupOf(groups, square);
        CellList& group = found != groups.end() ? *found : groups.Add();
        for (Point2D point : square.GetEnumerator()) {
            ITile* cell = GetTile(point, true);
            if (std::ranges::find(group, cell) == group.end()) group.push_back(cell);
        }
    }
}

// One cell that reports HasInSqure rules its whole group out. The emptiness test is needed because
// none_of holds for an empty group.
bool GameFieldDataController::HasFirstComboGroup(const GroupDictionary& groups) {
    return std::ranges::any_of(groups, [](const CellList& group) {
        return !group.empty() && std::ranges::none_of(group, &ITile::HasInSqure);
    });
}

// Tries only cells of square groups as the base point of the pieces, so an opening one cell wide
// is not considered. Both groups and workBuffer are overwritten.
bool GameFieldDataController::CanPutPointFromPieces(GroupDictionary& groups, WorkBuffer& workBuffer,
                                                    PieceOffsets pieces,
                                                    TileStateFlag canPutState) const {
    FindSquareGroupList(groups, workBuffer, canPutState, false);
    const auto fitsAt = [&](const ITile* cell) {
        return ExistsTileFromPieces(cell->Index(), pieces);
    };
    return std::ranges::any_of(groups, [&](const CellList& group) {
        return group.size() >= pieces.size() && std::ranges::any_of(group, fitsAt);
    });
}

bool GameFieldDataController::CanPutPointFromTetrimino(GroupDictionary& groups,
                                                       WorkBuffer& workBuffer,
                                                       const TetriminoBase& piece,
                                                       TileStateFlag canPutState) const {
    return CanPutPointFromPieces(groups, workBuffer, piece.PiecesRef(), canPutState);
}

// Marks the squares that the placed piece touches, for GetLastCreateSquarePosition to read. If it
// touches none, the earlier marks stay.
void GameFieldDataController::UpdateLastCreateSquareGroup(Point2D base, const TetriminoBase& piece,
                                                          PlayerType side) {
    std::vector<Square> squares;
    if (!FindSquareInRangeOfTetrimino(squares, base, piece, side)) return;

    GroupDictionary groups;
    // For a lone square the group search is skipped and groups stays empty, which is what yields
    // marker 0 below.
    if (squares.size() > 1) {
        WorkBuffer workBuffer(Tiles().size());
        const TileStateFlag flag = TileStateConverter::UserTypeToState(side) |
                                   TileStateConverter::UserTypeToReadyInSquareState(side) |
                                   TileStateFlag::InSquare;
        FindSquareGroupList(groups, workBuffer, flag, false);
    }

    const std::string_view key = LastSquareKey(side == PlayerType::I);
    for (ITile* cell : Tiles()) cell->SetExtraData(key, NoLastSquare);
    for (const Square& square : squares) {
        // A lone square is marked 0, several by the keys of their groups.
        const auto place = FindGroupOf(groups, square) - groups.begin();
        // The place counts from 0 and keys from 1, so a square in the third group gets marker 3.
        // Cells of that group outside the touched squares stay unmarked.
        const int marker = groups.IsEmpty() ? 0 : static_cast<int>(place) + 1;
        for (Point2D point : square.GetEnumerator()) {
            GetTile(point, true)->SetExtraData(key, marker);
        }
    }
}

// Gives one position for each marker, the mean over the cells that bear it, in the order in which
// the markers are first met on the board.
bool GameFieldDataController::GetLastCreateSquarePosition(std::vector<Vector3>& positions,
                                                          bool isPlayer) const {
    struct Centre {
        int Marker;
        Vector3 Sum{0};
        float Count = 0;
    };
    std::vector<Centre> centres;
    for (int i = 0; i < TileCount(); ++i) {
        const Tile& tile = GetActorTile(i);
        std::any value;
        if (!tile.GetExtraData(value, LastSquareKey(isPlayer))) continue;
        // The cast throws on any type but int, so the marks must be stored as exactly that.
        const int marker = std::any_cast<int>(value);
        if (marker == NoLastSquare) continue;

        auto centre = std::ranges::find(centres, marker, &Centre::Marker);
        if (centre == centres.end()) centre = centres.insert(centre, {marker});
        centre->Sum += tile.Object().Position();
        ++centre->Count;
    }

    positions.clear();
    for (const Centre& centre : centres) positions.push_back(centre.Sum / centre.Count);
    return !positions.empty();
}

PerfectSquareuSizeType GameFieldDataController::CheckTileGroupPerfectSquare(
    WorkBuffer& workBuffer, std::span<const int> cellIndices) const {
    // At most one size can fit, as the cell count must equal its square: nine cells match 3 alone.
    for (int size = 2; size < static_cast<int>(PerfectSquareuSizeType::kMax); ++size) {
        if (IsTileGroupPerfectSquare(workBuffer, cellIndices, size)) {
            return static_cast<PerfectSquareuSizeType>(size);
        }
    }
    return PerfectSquareuSizeType::None;
}

bool GameFieldDataController::IsTileGroupPerfectSquare(WorkBuffer& workBuffer,
                                                       std::span<const int> cellIndices,
                                                       int size) const {
    if (size <= 0 || std::ssize(cellIndices) != size * size) return false;
    // Indices run row by row, so a filled square's smallest index is its top-left cell. On a width
    // of 6, cells 7, 8, 13 and 14 give the corner (1,1) for size 2.
    const Point2D corner = GetTile(std::ranges::min(cellIndices), true)->Index();
    // A corner too near the right or bottom edge fails here, before x could run past its row and
    // be taken for a cell of the next.
    if (!IsInField(corner + Point2D(size - 1, size - 1))) return false;

    ClearWorkBuffer(workBuffer);
    for (int index : cellIndices) workBuffer[GetTile(index, true)->Index1D()] = 1;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // As the count is exactly size * size, finding each place marked also rules out extra
            // cells. A duplicate index leaves some place unmarked and fails.
            if (!workBuffer[Convert2Dto1DTileIndex(corner + Point2D(x, y))]) return false;
        }
    }
    return true;
}

}  // namespace Kovra
