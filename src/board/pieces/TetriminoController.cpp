/*
 * Moves the picked piece in a chain of screen points: the control point is scaled and lifted,
 * drawn towards a cell, then possibly replaced by the slot's centre, and finally turned into a
 * world position. The distance tests are made in world space, so the helpers convert to it and
 * back again. The piece is asked from the controller on each call and not kept, so each method
 * copes with having none.
 */
#include "board/pieces/TetriminoController.h"

#include "actors/players/IActorController.h"
#include "board/cells/Tile.h"
#include "board/field/GameFieldDataController.h"
#include "board/holders/HolderController.h"
#include "board/pieces/TetriminoBase.h"
#include "board/view/GameFieldUI.h"
#include "engine/core/Curve.h"
#include "foundation/cameras/MainCamera.h"

namespace Kovra {
void TetriminoController::Update() {
    const Ref<TetriminoBase> target = TargetTetrimino();
    if (!target) return;
    // With rotation disabled the controller is not even asked. The turn comes before placement and
    // does not affect it.
    if (EnableRotate && _controller.IsRotateTetrimino()) target->Rotate(IsLeftRotation);

    Vector3 screenPosition;
    // The result is filled in whether or not the piece snapped to its slot, so the return value is
    // not needed here.
    CalcScreenPosition(screenPosition, _controller.TetriminoCenterScreenPosition());
    const Vector2 world = PlayWorldPoint(screenPosition);

    SceneObject& piece = target->Object();
    const float cellSize = FieldUI->ShownTileSize();
    piece.LocalScale = {cellSize, cellSize, 1};
    // The piece keeps its own depth; the drag sets x and y alone.
    _virtualWorldPosition = Vector3(world, piece.Position().z);
    piece.SetPosition(_virtualWorldPosition);
}

Ref<TetriminoBase> TetriminoController::TargetTetrimino() const {
    return _controller.LockTetrimino();
}

Vector3 TetriminoController::TetriminoWorldPosition() const {
    const Ref<TetriminoBase> target = TargetTetrimino();
    return target ? target->Object().Position() : Vector3(0);
}

bool TetriminoController::CanPutAllways() const {
    const Ref<TetriminoBase> target = TargetTetrimino();
    return target && target->AttackLevel != AttackLevelType::Normal;
}

void TetriminoController::SetCanPutState(bool canPut) {
    SetTetriminoState(canPut ? TetriminoState::PutReady : TetriminoState::Normal);
}

void TetriminoController::SetTetriminoState(TetriminoState state) {
    if (const Ref<TetriminoBase> target = TargetTetrimino()) target->SetState(state);
}

bool TetriminoController::CalcScreenPosition(Vector3& result, Vector3 nowPos) const {
    // The lifted point, not the finger, picks the cell below and is what gets compared with the
    // slot.
    result = CalcOffsetScreenPosition(nowPos);
    if (EnableGridLock && FieldDataController) {
        if (ITile* cell = FieldDataController->GetTileFromScreenPosition(result)) {
            result = ClampPositionOfSquare(cell->AsTile()->Object(), result,
                                           FieldUI->TetriminoLockRate(),
                                           FieldUI->AffectCurvreRate(), FieldUI->TileFixCurve());
        }
    }
    // The slot is tested last, with the point as the grid lock left it, so a snap to the slot
    // overrides the cell.
    return SelectHolderController && IsInRectCheck(SelectHolderController->Object(), result);
}

Vector3 TetriminoController::CalcOffsetScreenPosition(Vector3 nowPos) const {
    // With a scale of 1, an offset of 2 and tiles 80 high, a control point at y = 300 gives 460.
    return {nowPos.x, nowPos.y * MoveScale + FieldUI->OneTileSize().y * MoveOffset, nowPos.z};
}

Vector3 TetriminoController::ClampPositionOfSquare(const SceneObject& tile, Vector3 screenPos,
                                                   float lockRate, float affectCurveRate,
                                                   const Curve& curve) {
    const Vector2 centre = tile.Position();
    const Vector2 lockSize = Vector2(tile.WorldScale()) * lockRate;
    // The outer square is never smaller than the inner one. If both are equal, one of the two
    // early returns is taken, and the division by the band's width is not reached.
    const Vector2 curveSize = Vector2(tile.WorldScale()) * std::max(lockRate, affectCurveRate);
    const Vector2 point = PlayWorldPoint(screenPos);

    if (IsInSqare(centre, lockSize, point)) return PlayScreenPoint(tile.Position());
    if (!IsInSqare(centre, curveSize, point)) {
        return PlayScreenPoint(Vector3(SquareOffset(centre, curveSize, point), 0));
    }
    const Vector2 lockEdge = SquareOffset(centre, lockSize, point);
    // For a cell of size 1 at the origin with rates 0.4 and 1.2, the point (0.5, 0.1) has its lock
    // edge at (0.2, 0.1). It has crossed 0.3 of a band 0.4 wide in x and nothing in y, so the
    // curve is read at 0.75 and 0, and each offset from the centre is multiplied by its value.
    const Vector2 freedom = GetSquareLerpValue(lockEdge, curveSize, lockSize, point, curve);
    return PlayScreenPoint(Vector3(centre + (point - centre) * freedom, 0));
}

bool TetriminoController::IsInRectCheck(const SceneObject& slot, Vector3& pos) const {
    // At a rate of 0.8 and a slot of size 1, the point must lie within 0.4 of the centre on both
    // axes; otherwise `pos` stays untouched.
    const Vector2 area = Vector2(slot.WorldScale()) * MoveTileFixRate;
    if (!IsInSqare(slot.Position(), area, PlayWorldPoint(pos))) return false;
    pos = PlayScreenPoint(slot.Position());
    return true;
}

Vector2 TetriminoController::SquareOffset(Vector2 squarePoint, Vector2 rect, Vector2 point) {
    return glm::clamp(point, squarePoint - rect / 2.0f, squarePoint + rect / 2.0f);
}

bool TetriminoController::IsInSqare(Vector2 squarePoint, Vector2 squareSize, Vector2 point) {
    // Clamping leaves a point unchanged exactly when it is inside, so the edges count as inside.
    return SquareOffset(squarePoint, squareSize, point) == point;
}

Vector2 TetriminoController::GetSquareLerpValue(Vector2 squarePoint, Vector2 size1, Vector2 size2,
                                                Vector2 point, const Curve& curve) {
    const Vector2 crossed = glm::abs(squarePoint - point) / (size1 / 2.0f - size2 / 2.0f);
    return {curve.Evaluate(Clamp01(crossed.x)), curve.Evaluate(Clamp01(crossed.y))};
}

}  // namespace Kovra
