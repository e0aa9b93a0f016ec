/*
 * Keeps one copy of a piece and moves, scales, turns or logs it. `CreateCloneTetrimino` must come
 * first, since the other methods pass over a missing copy.
 */
#include "tools/panels/DebugTetriminoRenderer.h"

#include "actors/players/IActorController.h"
#include "board/holders/TetriminoHolderController.h"
#include "board/pieces/TetriminoBase.h"

namespace Kovra::Debug::Tetrimino {

void DebugTetriminoRenderer::CreateCloneTetrimino(const IActorController& controller) {
    // Once the slot has handed its piece over, that is in the hand.
    const Ref<TetriminoBase> resting = controller.TetriminoHolderController()->RestingTetrimino();
    // The new copy is made before the old one is destroyed, so the old one stays in place if
    // cloning throws.
    const Ref<TetriminoBase> copy = (resting ? resting : controller.LockTetrimino())->Clone();
    if (CloneTetrimino) Destroy(&CloneTetrimino->Object());
    CloneTetrimino = copy;
}

void DebugTetriminoRenderer::TrySetPosition(Vector3 position) const {
    if (CloneTetrimino) CloneTetrimino->Object().SetPosition(position);
}

void DebugTetriminoRenderer::TrySetScale(Vector3 scale) const {
    if (CloneTetrimino) CloneTetrimino->Object().LocalScale = scale;
}

void DebugTetriminoRenderer::TryRotateion(int rotationCount) const {
    // A count of 3 makes three turns; zero or a negative count makes none.
    for (int turn = 0; CloneTetrimino && turn < rotationCount; ++turn) CloneTetrimino->Rotate(true);
}

void DebugTetriminoRenderer::ShowDebugPieces() const {
    // Logged even when there is no copy.
    Log::Info("clone");
    if (CloneTetrimino) CloneTetrimino->ShowLog();
}

}  // namespace Kovra::Debug::Tetrimino
