#pragma once

#include "board/pieces/TetriminoState.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kovra::Engine {
struct Curve;
}

namespace Kovra {

class GameFieldDataController;
class GameFieldUI;
class HolderController;
class IActorController;
class TetriminoBase;

/// Drags a side's picked piece. Each frame the control point is raised above the finger, pulled
/// towards the centre of the cell under it, and snapped onto the piece's slot when near it.
class TetriminoController {
public:
    explicit TetriminoController(IActorController& actorController)
        : _controller(actorController) {}
    virtual ~TetriminoController() = default;

    /// Turns the piece if asked to, then scales and places it.
    virtual void Update();

    /// The picked piece, if any.
    Ref<TetriminoBase> TargetTetrimino() const;
    /// Where the last update placed the piece.
    Vector3 VirtualWorldPosition() const { return _virtualWorldPosition; }
    /// Where the piece is now; zero without one.
    Vector3 TetriminoWorldPosition() const;
    /// Whether the piece has an attack level, and so is free of the placement rule.
    bool CanPutAllways() const;

    void SetCanPutState(bool canPut);
    void SetTetriminoState(TetriminoState state);

    /// The screen point of the piece for a control point. True when it snapped onto its slot.
    bool CalcScreenPosition(Vector3& result, Vector3 nowPos) const;
    Vector3 CalcOffsetScreenPosition(Vector3 nowPos) const;
    /// The grid lock. Two squares lie around the cell's centre, their sides given in cells: a
    /// point in the inner one goes to the centre, and no point leaves the outer one.
    static Vector3 ClampPositionOfSquare(const SceneObject& tile, Vector3 screenPos, float lockRate,
                                         float affectCurveRate, const Curve& curve);
    /// The snap-back: moves `pos` onto the slot when it is near. The slot's scale is its size.
    bool IsInRectCheck(const SceneObject& slot, Vector3& pos) const;

    /// The nearest point of the square of size `rect` around `squarePoint`.
    static Vector2 SquareOffset(Vector2 squarePoint, Vector2 rect, Vector2 point);
    static bool IsInSqare(Vector2 squarePoint, Vector2 squareSize, Vector2 point);
    /// For each axis, the curve at how far `point` has crossed the band between two squares.
    static Vector2 GetSquareLerpValue(Vector2 squarePoint, Vector2 size1, Vector2 size2,
                                      Vector2 point, const Curve& curve);

    float MoveScale = 1;           ///< Factor on the control point's y.
    float MoveOffset = 0;          ///< Lift above the control point, in cells.
    float MoveTileFixRate = 0.8f;  ///< Size of the snap-back area, in slots.
    bool IsLeftRotation = true;
    bool EnableRotate = true;
    bool EnableGridLock = true;
    // Kept with the other control settings, though the drag has no use for them.
    float MoveDelay = 0.2f;
    float InterpolateTime = 0.05f;
    bool SnapMove = false;

    Ref<GameFieldUI> FieldUI;
    /// Owned by the game's record, which outlasts play.
    GameFieldDataController* FieldDataController = nullptr;
    /// The slot that the piece came from; without one there is no snap-back.
    Ref<HolderController> SelectHolderController;

private:
    IActorController& _controller;
    Vector3 _virtualWorldPosition;
};

}  // namespace Kovra
