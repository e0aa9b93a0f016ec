#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "board/cells/ITile.h"
#include "board/cells/ImpactType.h"
#include "board/field/BaseGameFieldData.h"
#include "board/field/GroupDictionary.h"
#include "board/field/PerfectSquareuSizeType.h"
#include "board/field/Square.h"
#include "engine/core/Math.h"

namespace Kovra {

class PieceData;
class TetriminoBase;

/// One int per cell, by array index, that a caller lends to a search. Marks are 1.
using WorkBuffer = std::vector<int>;
/// A piece's cells as offsets from its base cell.
using PieceOffsets = std::span<const Point2D>;

/// Answers every question about a board: lookups, neighbours, placement, squares and outlines.
/// It keeps nothing but the record, so boards on different threads don't disturb each other.
/// Result lists are cleared first unless said otherwise; a work buffer that is too short is an
/// error.
class GameFieldDataController {
public:
    enum class AroundType : int { All, VerticalAndHorizontal, Slant };
    // Places in the three neighbour tables.
    enum class aroundPointPosition { LeftUp, Up, RightUp, Left, Right, LeftDown, Down, RightDown };
    enum class aroundVHPointPosition { Up, Left, Right, Down };
    enum class aroundSlantPointPosition { LeftUp, RightUp, LeftDown, RightDown };
    using PerfectSquareuSizeType = Kovra::PerfectSquareuSizeType;
    /// Paints one cell under a piece.
    using TileAction = std::function<void(ITile&, AttackLevelType, ActorLevel)>;

    explicit GameFieldDataController(std::shared_ptr<BaseGameFieldData> fieldData);

    std::shared_ptr<BaseGameFieldData> FieldData;

    void ResetGameField(std::shared_ptr<BaseGameFieldData> fieldData);
    /// Ticks every cell's buffs, drops its per-frame marks and recounts the holes.
    void Update(float deltaTime);

    // ---- Layout and lookups

    const CellList& Tiles() const { return FieldData->Tiles(); }
    int Width() const { return FieldData->Width(); }
    int Height() const { return FieldData->Height(); }
    int TileCount() const { return static_cast<int>(Tiles().size()); }
    /// The cells without a hole; 0 on a board that doesn't count holes.
    int OzonCount() const;
    /// OzonCount as a share of all cells, 0..1.
    float OzonPercent() const;

    int Convert2Dto1DTileIndex(int x, int y) const { return x + y * Width(); }
    int Convert2Dto1DTileIndex(Point2D point) const { return point.X + point.Y * Width(); }
    Point2D Convert1DTo2DTileIndex(int index) const;
    /// The same cell as seen from the other end of the board.
    Point2D ConvertInverseTileIndex(Point2D point) const;

    bool IsInWidth(int x) const { return x >= 0 && x < Width(); }
    bool IsInHeight(int y) const { return y >= 0 && y < Height(); }
    bool IsInField(int x, int y) const { return IsInWidth(x) && IsInHeight(y); }
    bool IsInField(Point2D point) const { return IsInField(point.X, point.Y); }
    bool IsInField(int index) const { return index >= 0 && index < TileCount(); }

    /// Off the board the answer is null, or an error when the caller vouched for the place.
    ITile* GetTile(int index, bool isNoCheckInField = false) const {
        return IsInField(index) ? Tiles()[index] : OffBoard(index, isNoCheckInField);
    }
    ITile* GetTile(Point2D point, bool isNoCheckInField = false) const {
        return IsInField(point) ? Tiles()[Convert2Dto1DTileIndex(point)]
                                : OffBoard(point, isNoCheckInField);
    }
    ITile* GetTile(int x, int y, bool isNoCheckInField) const {
        return GetTile(Point2D(x, y), isNoCheckInField);
    }
    /// The cell on screen at an index; an error off the board or on a board of light copies.
    Tile& GetActorTile(int index) const;
    /// The cell under a point of the main camera's screen, or null.
    ITile* GetTileFromScreenPosition(Vector3 screenPoint) const;
    ITile* GetTileFromScreenPosition(Vector2 screenPoint) const;
    ITile* GetTileFromWorldPosition(Vector3 worldPoint) const;

    bool CheckTileState(Point2D point, TileStateFlag flag) const;
    bool ExistsStateTile(TileStateFlag flag) const;
    bool ExistsUserTile(PlayerType side) const;
    /// False when some cell belongs to side Other alone.
    bool IsCheckNoneStage() const;
    /// Lists the array indices of the cells that have the state or, with `ignore`, lack it.
    bool FindAllTileFromState(std::vector<int>& indices, TileStateFlag flag, bool ignore,
                              bool fullCheck) const;
    bool AnyPlayDamageAnimation() const;
    /// Logs which cells have a bit of `flag`, row by row.
    void PintHasStateTile(TileStateFlag flag) const;

    // ---- Neighbours

    /// Neighbour offsets in row order.
    static std::span<const Point2D> GetAroundPoints(AroundType aroundType);
    /// The cells next to `tiles` and not among them, each once, in array order.
    void GetAroundTile(CellList& around, WorkBuffer& workBuffer, const CellList& tiles,
                       AroundType aroundType) const;
    void GetAroundTileIndexFromPieces(CellList& around, WorkBuffer& workBuffer, Point2D base,
                                      PieceOffsets pieces, AroundType aroundType) const;
    void GetAroundTileIndexFromTetrimino(CellList& around, WorkBuffer& workBuffer, Point2D base,
                                         const TetriminoBase& piece, AroundType aroundType) const;
    /// Which of the eight neighbours have a bit of `flag`, by aroundPointPosition.
    void HasStateTileFromAroundTile(std::array<bool, 8>& result, Point2D centre,
                                    TileStateFlag flag) const;
    bool HasTileStateFromAroundTile(Point2D centre, TileStateFlag flag) const;

    // ---- Placement

    /// Whether the whole piece lies on the board.
    bool ExistsTileFromPieces(Point2D base, PieceOffsets pieces) const;
    bool ExistsTileFromTetrimino(Point2D base, const TetriminoBase& piece) const;
    /// Whether some cell under the piece has a bit of `flag`.
    bool HasTileStateFromPieces(Point2D base, PieceOffsets pieces, TileStateFlag flag) const;
    bool HasTileState(Point2D base, const TetriminoBase& piece, TileStateFlag flag) const;
    /// Whether some cell of the ring around the piece, corners included, has a bit of `flag`.
    bool HasTileStateFromAroundPieces(Point2D base, PieceOffsets pieces, TileStateFlag flag) const;
    bool HasTileStateFromAroundTetrimino(Point2D base, const TetriminoBase& piece,
                                         TileStateFlag flag) const;
    static bool ContainIndex(Point2D base, PieceOffsets pieces, Point2D point);
    static bool ContainIndex(Point2D base, const TetriminoBase& piece, Point2D point);
    bool ContainIndex(Point2D base, const TetriminoBase& piece, int index) const;
    /// The versus rule: on the board, over nobody's tile, and touching a tile of either side.
    bool CanPutPiece(PieceOffsets pieces, Point2D base) const;
    bool CanPutPiece(const PieceData& pieceData, Point2D base) const;
    bool CanPutPiece(const TetriminoBase& piece, Point2D base) const;

    /// Calls `action` for each cell under the piece; without one, sets or clears `stateFlag` and
    /// paints the levels. The base must be on the board; other cells off it are skipped.
    void SetTileStateFromPieces(Point2D base, PieceOffsets pieces, bool enableState,
                                TileStateFlag stateFlag, AttackLevelType attackLevel,
                                ActorLevel actorLevel, const TileAction& action = {});
    void SetTileStateFromTetrimino(Point2D base, const TetriminoBase& piece, ActorLevel actorLevel,
                                   bool enableState, TileStateFlag stateFlag,
                                   const TileAction& action = {});
    /// Takes the side's tile off a cell, provided that it holds one of side I.
    bool RemovePlayerTileState(PlayerType side, int index, bool animation);
    /// Starts the warning after which a hole opens on the cell.
    void AddReadyStateBuff(int index, float time);

    // ---- Connected areas

    /// The side-connected area of cells with a bit of `checkState` around `index`, depth first;
    /// returns its size. Its cells are marked in `cache`, which is cleared first, and in
    /// `checkTiles`. With `targetTiles` the area spreads only to the cells marked there.
    int GetConnectTileListGroup(CellList& area, WorkBuffer& cache, WorkBuffer* checkTiles,
                                const WorkBuffer* targetTiles, int index,
                                TileStateFlag checkState) const;
    /// Every such area. Cells already marked in `cache` act as walls.
    void GetConnectTileListGroup(GroupDictionary& areas, WorkBuffer& cache, WorkBuffer* checkTiles,
                                 TileStateFlag checkState) const;

    // ---- Squares

    /// The squares whose top-left cell is among `cells`.
    bool GetAllSquareFromTileList(std::vector<Square>& squares, const CellList& cells,
                                  TileStateFlag flag, TileStateFlag ignoreFlag) const;
    bool GetAllSquare(std::vector<Square>& squares, TileStateFlag flag,
                      TileStateFlag ignoreFlag = TileStateFlag::None) const;
    /// Only those whose four entries of `workBuffer` are `checkID`.
    bool GetSquareGroupFromTileList(std::vector<Square>& squares, const WorkBuffer& workBuffer,
                                    int checkID, const CellList& cells, TileStateFlag flag,
                                    TileStateFlag ignoreFlag) const;
    static bool IsContainSquareInPoint(const Square& square, Point2D point);
    bool IsContainTileInSquare(const ITile& cell, const Square& square) const;
    static int GetOverlapNumberOfTetriminoAndSquare(const Square& square, Point2D base,
                                                    const TetriminoBase& piece);
    /// The side's squares that share a cell with the piece.
    bool FindSquareInRangeOfTetrimino(std::vector<Square>& squares, Point2D base,
                                      const TetriminoBase& piece, PlayerType side) const;

    // ---- Combo groups

    /// The side-connected unions of squares in the areas that `cells` reach. With fullCheck only
    /// a cell with every bit of `flag` starts an area; any bit lets a cell join one.
    bool FindSquareGroupListFromTileList(GroupDictionary& groups, WorkBuffer& workBuffer,
                                         const CellList& cells, TileStateFlag flag,
                                         TileStateFlag ignoreFlag, bool fullCheck) const;
    bool FindSquareGroupList(GroupDictionary& groups, WorkBuffer& workBuffer, TileStateFlag flag,
                             bool fullCheck) const;
    void ConvertSquareListToComboGroupTile(GroupDictionary& groups, WorkBuffer& workBuffer,
                                           std::span<const Square> squares,
                                           TileStateFlag flag) const;
    /// A rougher grouping: each square joins the first group that it overlaps.
    void MergeConnectSquare(GroupDictionary& groups, std::span<const Square> squares) const;
    /// Whether some group has no cell in a square yet.
    static bool HasFirstComboGroup(const GroupDictionary& groups);
    /// Whether the piece lies on the board at some cell of a large enough group of `canPutState`.
    bool CanPutPointFromPieces(GroupDictionary& groups, WorkBuffer& workBuffer, PieceOffsets pieces,
                               TileStateFlag canPutState) const;
    bool CanPutPointFromTetrimino(GroupDictionary& groups, WorkBuffer& workBuffer,
                                  const TetriminoBase& piece, TileStateFlag canPutState) const;

    /// Marks, in the cells' extra data, the squares that the piece just put is part of.
    void UpdateLastCreateSquareGroup(Point2D base, const TetriminoBase& piece, PlayerType side);
    /// The world centre of those squares, one per combo group.
    bool GetLastCreateSquarePosition(std::vector<Vector3>& positions, bool isPlayer) const;

    /// The size, 2 to 9, of the filled square that the cells form, or None.
    PerfectSquareuSizeType CheckTileGroupPerfectSquare(WorkBuffer& workBuffer,
                                                       std::span<const int> cellIndices) const;
    bool IsTileGroupPerfectSquare(WorkBuffer& workBuffer, std::span<const int> cellIndices,
                                  int size) const;

    // ---- Outlines and impact

    /// Appends the cells that have a neighbour outside `cells`, and leaves `cells` marked.
    void SearchEdgeTile(CellList& edgeCells, WorkBuffer& workBuffer, const CellList& cells) const;
    /// Gives each edge cell its shape for the side; returns the outline's number of points.
    /// Without workBufferClear the caller has marked `cells` already.
    int SetEdgeType(PlayerType side, const CellList& edgeCells, const CellList& cells,
                    WorkBuffer& workBuffer, bool workBufferClear) const;
    /// The shape of a cell on the outline of the marked cells.
    TileSquareEdgeType GetSquareGroupEdgeType(Point2D point, const WorkBuffer& workBuffer) const;
    /// Its shape on the outline of the cells that have `flag` and, if given, are in `cellList`.
    TileSquareEdgeType GetSquareGroupEdgeType(Point2D point, const CellList* cellList,
                                              TileStateFlag flag) const;
    TileSquareEdgeType GetSquareGroupEdgeType(const ITile& cell, const CellList* cellList,
                                              TileStateFlag flag) const;
    static ImpactType GetImpactType(const ITile& cell, const CellList& seedCells);

private:
    static ITile* OffBoard(int index, bool isError);
    static ITile* OffBoard(Point2D point, bool isError);
    void RequireWorkBuffer(const WorkBuffer& buffer) const;
    void ClearWorkBuffer(WorkBuffer& buffer) const;
    void MarkCells(WorkBuffer& buffer, const CellList& cells) const;
    void Flood(CellList& area, WorkBuffer& cache, const WorkBuffer* targetTiles, int index,
               TileStateFlag checkState) const;
    void AppendComboGroups(GroupDictionary& groups, WorkBuffer& workBuffer,
                           std::span<const Square> squares, TileStateFlag flag) const;
};

}  // namespace Kovra
