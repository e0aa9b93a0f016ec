/*
 * Compares the resting square at each update with the one that the side's level calls for, and
 * replaces it when they differ.
 */
#include "board/holders/SpecialTetriminoHolderController.h"

#include <array>

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "board/pieces/TetriminoBase.h"
#include "board/pieces/TetriminoFactory.h"

namespace Kovra {
namespace {

using TetriminoType = PieceData::TetriminoType;

TetriminoType ShapeOfLevel(int level) {
    constexpr std::array Shapes{TetriminoType::Square3x3, TetriminoType::Square4x4,
                                TetriminoType::Square5x5, TetriminoType::Square3x3,
                                TetriminoType::Square4x4, TetriminoType::Square5x5};
    // Level 1 gives Shapes[0], a 3x3 square, and level 6 gives Shapes[5], a 5x5 one; 0 and 7 give
    // None, which means an empty slot.
    return level >= 1 && level <= std::ssize(Shapes) ? Shapes[level - 1] : TetriminoType::None;
}

}  // namespace

void SpecialTetriminoHolderController::UpdateFromManager() {
    // A locked slot is left alone, so a change of level while the square is in the hand has no
    // effect until the unlock.
    if (!IsAvailable()) return;
    const int level = static_cast<int>(CurrentGame::User(UserType)->Status().GetLevel());
    const TetriminoType wanted = ShapeOfLevel(level);
    const auto held = RestingTetrimino();
    if (wanted == (held ? held->TetriminoType() : TetriminoType::None)) return;

    TetriminoFactory()->DestoryTetrimino(held);
    const auto piece =
        wanted == TetriminoType::None ? nullptr : TetriminoFactory()->CreateTetrimino(level - 1);
    if (piece) piece->IsForceErase = true;
    Rest(piece);
}

}  // namespace Kovra
