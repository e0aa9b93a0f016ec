#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kovra {
class IActorController;
class TetriminoBase;
}  // namespace Kovra

namespace Kovra::Debug::Tetrimino {

/// Shows a copy of a side's picked piece wherever a developer wants to see it. Until there is a
/// copy, placing and turning it do nothing.
class DebugTetriminoRenderer {
public:
    explicit DebugTetriminoRenderer(const IActorController& /*controller*/) {}

    Ref<TetriminoBase> CloneTetrimino;

    void Update() {}
    /// Replaces the copy with one of the piece in the controller's picked slot.
    void CreateCloneTetrimino(const IActorController& controller);
    void TrySetPosition(Vector3 position) const;
    void TrySetScale(Vector3 scale) const;
    /// Quarter turns to the left.
    void TryRotateion(int rotationCount) const;
    void ShowDebugPieces() const;
};

}  // namespace Kovra::Debug::Tetrimino
