// Lookups, neighbours and placement. Squares and outlines are in the two files beside this one.

#include "board/field/GameFieldDataController.h"

#include <algorithm>

#include "actors/status/ActorStatusBuffWithTrigger.h"
#include "actors/status/ActorStatusController.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/field/SinglePlayGameFieldData.h"
#include "board/pieces/TetriminoBase.h"
#include "engine/core/Counted.h"
#include "engine/physics/Collider2D.h"
#include "foundation/cameras/MainCamera.h"

namespace Kovra {
namespace {

// Answers lookups on a board's row-major cell list and paints pieces onto it. Points pass a bounds
// check before a cell is read, so a place off the board simply has no state, and the neighbour and
// placement tests build on that. A piece test runs from offsets to board points to cell states,
// and CanPutPiece joins three such tests. Neighbour lists are gathered in a buffer that the caller
// lends and that is cleared before use. Ticking, hit tests and ready buffs need cells on screen
// and throw on a board of light copies.
constexpr Point2D AroundAllPoints[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                       {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
// Table order is a contract: results are stored by place in the table and also turned into bits by
// place, so reordering entries changes what those places mean. Up is y - 1.
constexpr Point2D AroundVHPoints[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr Point2D AroundSlantPoints[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

}  // namespace

GameFieldDataController::GameFieldDataController(std::shared_ptr<BaseGameFieldData> fieldData)
    : FieldData(std::move(fieldData)) {}

// Nothing else is cached, so swapping the record is the whole reset. Cells owned by the old board
// can die with it here, so ITile pointers taken earlier must not be used afterwards. The new
// record must not be null, because the lookups dereference it unchecked.
void GameFieldDataController::ResetGameField(std::shared_ptr<BaseGameFieldData> fieldData) {
    FieldData = std::move(fieldData);
}

void GameFieldDataController::Update(float deltaTime) {
    for (int i = 0; i < TileCount(); ++i) GetActorTile(i).Upate(deltaTime);
    // The count comes after the loop so that it sees the states left by this frame's ticks. Other
    // kinds of board have no hole count and skip it.
    if (auto* field = dynamic_cast<SinglePlayGameFieldData*>(FieldData.get())) {
        field->UpdateHoleCount();
    }
}

int GameFieldDataController::OzonCount() const {
    const auto* field = dynamic_cast<const SinglePlayGameFieldData*>(FieldData.get());
    return field ? field->OzonCount() : 0;
}

float GameFieldDataController::OzonPercent() const {
    // An unbuilt board would otherwise divide by zero. The casts below matter too: 30 of 40 cells
    // gives 0.75, where integer division would give 0.
    if (TileCount() == 0) return 0;
    return static_cast<float>(OzonCount()) / static_cast<float>(TileCount());
}

Point2D GameFieldDataController::Convert1DTo2DTileIndex(int index) const {
    // Guards the modulo and division by zero only; the index itself is not range-checked. On a
    // board 5 wide, index 7 becomes (2, 1).
    if (Width() == 0) throw Error("Cell {} has no place on a board that is not built", index);
    return {index % Width(), index / Width()};
}

Point2D GameFieldDataController::ConvertInverseTileIndex(Point2D point) const {
    // A half turn, so applying it twice gives the point back. On a 10 × 20 board (0, 0) becomes
    // (9, 19).
    return {Width() - 1 - point.X, Height() - 1 - point.Y};
}

ITile* GameFieldDataController::OffBoard(int index, bool isError) {
    if (isError) throw Error("Cell {} is off the board", index);
    return nullptr;
}

ITile* GameFieldDataController::OffBoard(Point2D point, bool isError) {
    if (isError) throw Error("Cell ({}, {}) is off the board", point.X, point.Y);
    return nullptr;
}

Tile& GameFieldDataController::GetActorTile(int index) const {
    // Passing true makes a bad index throw inside GetTile, so the result can be dereferenced at
    // once. AsTile then gives null for a light copy.
    Tile* tile = GetTile(index, true)->AsTile();
    if (!tile) throw Error("Cell {} is a copy, not a cell on screen", index);
    return *tile;
}

ITile* GameFieldDataController::GetTileFromScreenPosition(Vector3 screenPoint) const {
    const Vector2 world(PlayWorldPoint(screenPoint));
    // A linear scan over the colliders: where two overlap at the point, the lower array index
    // wins.
    for (int i = 0; i < TileCount(); ++i) {
        if (GetActorTile(i).Collider()->OverlapPoint(world)) return Tiles()[i];
    }
    return nullptr;
}

ITile* GameFieldDataController::GetTileFromScreenPosition(Vector2 screenPoint) const {
    return GetTileFromScreenPosition(Vector3(screenPoint, 0));
}

ITile* GameFieldDataController::GetTileFromWorldPosition(Vector3 worldPoint) const {
    // Goes through screen space so that world points get the same camera projection and collider
    // test as screen points.
    return GetTileFromScreenPosition(PlayScreenPoint(worldPoint));
}

bool GameFieldDataController::CheckTileState(Point2D point, TileStateFlag flag) const {
    const ITile* cell = GetTile(point);
    // A point off the board gives false rather than an error, which is why callers can add offsets
    // near the border without a bounds check of their own.
    return cell && cell->HasState(flag);
}

bool GameFieldDataController::ExistsStateTile(TileStateFlag flag) const {
    return std::ranges::any_of(Tiles(), [&](const ITile* cell) { return cell->HasState(flag); });
}

bool GameFieldDataController::ExistsUserTile(PlayerType side) const {
    return ExistsStateTile(TileStateConverter::UserTypeToState(side));
}

bool GameFieldDataController::IsCheckNoneStage() const {
    // A cell that holds both sides does not count against the result, and a board without cells
    // gives true.
    return std::ranges::none_of(
        Tiles(), [](const ITile* cell) { return cell->HasEnemy() && !cell->HasPlayer(); });
}

bool GameFieldDataController::FindAllTileFromState(std::vector<int>& indices, TileStateFlag flag,
                                                   bool ignore, bool fullCheck) const {
    indices.clear();
    for (int i = 0; i < TileCount(); ++i) {
        // The comparison inverts the test when `ignore` is set: a cell with the state is listed
        // for false, and one without it for true.
        if (Tiles()[i]->HasState(flag, fullCheck) != ignore) indices.push_back(i);
    }
    return !indices.empty();
}

bool GameFieldDataController::AnyPlayDamageAnimation() const {
    return std::ranges::any_of(Tiles(), &ITile::IsPlayDamageAnimation);
}

void GameFieldDataController::PintHasStateTile(TileStateFlag flag) const {
    std::string text = "-------------\n";
    for (int i = 0; i < TileCount(); ++i) {
        // Width 5 breaks the line after indices 4, 9, 14 and so on, so the log has the board's
        // shape.
        text += Tiles()[i]->HasState(flag) ? " 1," : " 0,";
        if ((i + 1) % Width() == 0) text += '\n';
    }
    Log::Info("{}", text);
}

void GameFieldDataController::RequireWorkBuffer(const WorkBuffer& buffer) const {
    // A longer buffer is accepted, so one buffer can serve boards of several sizes. The searches
    // index it unchecked after this test.
    if (buffer.size() < Tiles().size()) {
        throw Error("A work buffer of {} is too short for {}", buffer.size(),
                    Counted(TileCount(), "cell", "cells"));
    }
}

void GameFieldDataController::ClearWorkBuffer(WorkBuffer& buffer) const {
    RequireWorkBuffer(buffer);
    std::ranges::fill(buffer, 0);
}

void GameFieldDataController::MarkCells(WorkBuffer& buffer, const CellList& cells) const {
    ClearWorkBuffer(buffer);
    // Uses the cell's own index rather than its place in `cells`. The checked access throws if a
    // cell's index lies beyond the buffer.
    for (const ITile* cell : cells) buffer.at(cell->Index1D()) = 1;
}

std::span<const Point2D> GameFieldDataController::GetAroundPoints(AroundType aroundType) {
    if (aroundType == AroundType::All) return AroundAllPoints;
    return aroundType == AroundType::VerticalAndHorizontal ? AroundVHPoints : AroundSlantPoints;
}

void GameFieldDataController::GetAroundTile(CellList& around, WorkBuffer& workBuffer,
                                            const CellList& tiles, AroundType aroundType) const {
    ClearWorkBuffer(workBuffer);
    for (const ITile* cell : tiles) {
        for (Point2D offset : GetAroundPoints(aroundType)) {
            const Point2D point = cell->Index() + offset;
            // The bounds test must come first, since x = -1 would wrap into the previous row: on a
            // board 5 wide, (-1, 1) converts to index 4. Marking instead of appending keeps a
            // neighbour shared by two cells from being listed twice.
            if (IsInField(point)) workBuffer[Convert2Dto1DTileIndex(point)] = 1;
        }
    }
    // Has to wait until every neighbour is marked, because one input cell may be next to another
    // and would be marked again. For (1, 1) and (2, 1) with straight neighbours, this leaves six
    // cells away from the border.
    for (const ITile* cell : tiles) workBuffer.at(cell->Index1D()) = 0;

    // Only now, because `tiles` may be the very list that receives the result.
    around.clear();
    for (int i = 0; i < TileCount(); ++i) {
        if (workBuffer[i]) around.push_back(Tiles()[i]);
    }
}

void GameFieldDataController::GetAroundTileIndexFromPieces(CellList& around, WorkBuffer& workBuffer,
                                                           Point2D base, PieceOffsets pieces,
                                                           AroundType aroundType) const {
    around.clear();
    for (Point2D offset : pieces) {
        if (ITile* cell = GetTile(base + offset)) around.push_back(cell);
    }
    // `around` is both the input and the output here, which GetAroundTile allows. Cells of the
    // piece that are off the board were dropped above, so they contribute no neighbours.
    GetAroundTile(around, workBuffer, around, aroundType);
}

void GameFieldDataController::GetAroundTileIndexFromTetrimino(CellList& around,
                                                              WorkBuffer& workBuffer, Point2D base,
                                                              const TetriminoBase& piece,
                                                              AroundType aroundType) const {
    GetAroundTileIndexFromPieces(around, workBuffer, base, piece.PiecesRef(), aroundType);
}

void GameFieldDataController::HasStateTileFromAroundTile(std::array<bool, 8>& result,
                                                         Point2D centre, TileStateFlag flag) const {
    for (size_t i = 0; i < result.size(); ++i) {
        result[i] = CheckTileState(centre + AroundAllPoints[i], flag);
    }
}

bool GameFieldDataController::HasTileStateFromAroundTile(Point2D centre, TileStateFlag flag) const {
    return HasTileStateFromPieces(centre, AroundAllPoints, flag);
}

bool GameFieldDataController::ExistsTileFromPieces(Point2D base, PieceOffsets pieces) const {
    // The bounds test covers every cell, while the state test needs only one cell with a bit of
    // the mask. An empty piece passes the first and fails the second, so it gives false.
    return std::ranges::all_of(pieces, [&](Point2D offset) { return IsInField(base + offset); }) &&
           HasTileStateFromPieces(base, pieces, TileStateMask::Any);
}

bool GameFieldDataController::ExistsTileFromTetrimino(Point2D base,
                                                      const TetriminoBase& piece) const {
    return ExistsTileFromPieces(base, piece.PiecesRef());
}

bool GameFieldDataController::HasTileStateFromPieces(Point2D base, PieceOffsets pieces,
                                                     TileStateFlag flag) const {
    return std::ranges::any_of(pieces,
                               [&](Point2D offset) { return CheckTileState(base + offset, flag); });
}

bool GameFieldDataController::HasTileState(Point2D base, const TetriminoBase& piece,
                                           TileStateFlag flag) const {
    return HasTileStateFromPieces(base, piece.PiecesRef(), flag);
}

bool GameFieldDataController::HasTileStateFromAroundPieces(Point2D base, PieceOffsets pieces,
                                                           TileStateFlag flag) const {
    for (Point2D offset : pieces) {
        for (Point2D step : AroundAllPoints) {
            const Point2D point = base + offset + step;
            // The steps around one cell also land on the piece's other cells, so those are
            // excluded; otherwise a piece could count as its own neighbour.
            if (CheckTileState(point, flag) && !ContainIndex(base, pieces, point)) return true;
        }
    }
    return false;
}

bool GameFieldDataController::HasTileStateFromAroundTetrimino(Point2D base,
                                                              const TetriminoBase& piece,
                                                              TileStateFlag flag) const {
    return HasTileStateFromAroundPieces(base, piece.PiecesRef(), flag);
}

bool GameFieldDataController::ContainIndex(Point2D base, PieceOffsets pieces, Point2D point) {
    // Turns the point back into an offset instead of moving each offset: with base (3, 4), point
    // (4, 4) is looked up as (1, 0).
    return std::ranges::find(pieces, point - base) != pieces.end();
}

bool GameFieldDataController::ContainIndex(Point2D base, const TetriminoBase& piece,
                                           Point2D point) {
    return ContainIndex(base, piece.PiecesRef(), point);
}

bool GameFieldDataController::ContainIndex(Point2D base, const TetriminoBase& piece,
                                           int index) const {
    return ContainIndex(base, piece.PiecesRef(), Convert1DTo2DTileIndex(index));
}

bool GameFieldDataController::CanPutPiece(PieceOffsets pieces, Point2D base) const {
    // The tests run in this order and stop at the first failure. The last one needs an owned cell
    // in the ring, so on a board that holds no tiles of either side no piece can be put.
    return ExistsTileFromPieces(base, pieces) &&
           !HasTileStateFromPieces(base, pieces, TileStateMask::Owner) &&
           HasTileStateFromAroundPieces(base, pieces, TileStateMask::Owner);
}

bool GameFieldDataController::CanPutPiece(const PieceData& pieceData, Point2D base) const {
    return CanPutPiece(pieceData.PiecesRef(), base);
}

bool GameFieldDataController::CanPutPiece(const TetriminoBase& piece, Point2D base) const {
    return CanPutPiece(piece.PiecesRef(), base);
}

void GameFieldDataController::SetTileStateFromPieces(Point2D base, PieceOffsets pieces,
                                                     bool enableState, TileStateFlag stateFlag,
                                                     AttackLevelType attackLevel,
                                                     ActorLevel actorLevel,
                                                     const TileAction& action) {
    // Throws for a base off the board before any cell has been changed.
    const Point2D origin = GetTile(base, true)->Index();
    for (Point2D offset : pieces) {
        ITile* cell = GetTile(origin + offset);
        if (!cell) continue;
        // An action replaces both default steps, so `enableState` and `stateFlag` have no effect
        // when one is given.
        if (action) {
            action(*cell, attackLevel, actorLevel);
        } else {
            cell->EnableStateFlag(stateFlag, enableState);
            cell->SetAttackLevel(attackLevel, actorLevel);
        }
    }
}

void GameFieldDataController::SetTileStateFromTetrimino(Point2D base, const TetriminoBase& piece,
                                                        ActorLevel actorLevel, bool enableState,
                                                        TileStateFlag stateFlag,
                                                        const TileAction& action) {
    // The attack level comes from the piece, while the actor level comes from the caller.
    SetTileStateFromPieces(base, piece.PiecesRef(), enableState, stateFlag, piece.AttackLevel,
                           actorLevel, action);
}

bool GameFieldDataController::RemovePlayerTileState(PlayerType side, int index, bool animation) {
    ITile& cell = *GetTile(index, true);
    // The guard looks for side I's tile whatever `side` is, and false means that nothing was
    // changed.
    if (!cell.HasPlayer()) return false;

    const TileStateFlag owner = TileStateConverter::UserTypeToState(side);
    // The square and erase marks go together with the owner, so they don't outlast the tile they
    // belonged to.
    cell.ResetStateFlag(owner | TileStateFlag::InSquare | TileStateFlag::ForceErase);
    // Only the animation needs a cell on screen, so pass false for a board of light copies.
    if (animation) GetActorTile(index).SetStateLinkAnimation(owner, false);
    return true;
}

void GameFieldDataController::AddReadyStateBuff(int index, float time) {
    Tile& tile = GetActorTile(index);
    const auto& link = tile.GetAnimationTriggerInfo(TileStateFlag::ReadyHole);
    const std::string start(link.OnTriggerName);
    const std::string end(link.OffTriggerName);
    // The ReadyHole animation link supplies the layer and both trigger names, and the off trigger
    // fills both of the last two name arguments.
    tile.StatusController()->AddStatusBuff(std::make_shared<ActorStatusBuffWithTrigger>(
        ActorStatusBuff::BuffType::ReadyHole, link.Layer, start, end, end, time));
}

}  // namespace Kovra
