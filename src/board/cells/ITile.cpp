/*
 * Holds the parts of a board cell that need checks or several writes: copying, outline shapes and
 * attack levels.
 */
#include "board/cells/ITile.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace Kovra {
namespace {

size_t EdgeSlot(PlayerType side) {
    const auto slot = static_cast<size_t>(side);
    // One comparison is enough for both ends, since a negative side such as -1 becomes a huge
    // value when cast to size_t.
    if (slot > 1) throw Error("A cell has no outline for side {}", static_cast<int>(side));
    return slot;
}

}  // namespace

void ITile::Copy(const ITile& source) {
    // The fresh bits aren't taken, so FreshState afterwards gives this cell's own fresh bits
    // masked by the copied state.
    _stateFlag = source._stateFlag;
    _index = source._index;
    _index1D = source._index1D;
}

TileSquareEdgeType ITile::GetSquareEdgeType(PlayerType side) const {
    return _squareEdgeTypeArray[EdgeSlot(side)];
}

void ITile::SetSquareEdgeType(PlayerType side, TileSquareEdgeType type) {
    _squareEdgeTypeArray[EdgeSlot(side)] = type;
}

void ITile::SetAttackLevel(AttackLevelType attackLevel, ActorLevel actorLevel) {
    _attackLevel = std::max(_attackLevel, attackLevel);
    _actorAttackLevel = actorLevel;
}

void ITile::ResetAttackLevel() {
    _attackLevel = AttackLevelType::Normal;
    _actorAttackLevel = ActorLevel::Level0;
}

}  // namespace Kovra
