/*
 * Translates sides and hole levels into state bits, and an owner bit back into a side. The
 * functions keep no state and compare whole values, so a cell's full state has to be masked down
 * to the bit in question first.
 */
#pragma once

#include "board/cells/HoleLevel.h"
#include "board/cells/TileStateFlag.h"
#include "foundation/application/PlayerType.h"

/// The state bits that stand for a side or a hole level. Any side but I counts as Other.
namespace Kovra::TileStateConverter {

constexpr TileStateFlag UserTypeToState(PlayerType side) {
    return side == PlayerType::I ? TileStateFlag::Player : TileStateFlag::Enemy;
}

constexpr TileStateFlag InversePlayerState(TileStateFlag state) {
    // Whatever is not exactly Player turns into Player, None included.
    return state == TileStateFlag::Player ? TileStateFlag::Enemy : TileStateFlag::Player;
}

constexpr TileStateFlag InverseUserTypeToState(PlayerType side) {
    return InversePlayerState(UserTypeToState(side));
}

constexpr TileStateFlag UserTypeToPutReadyState(PlayerType side) {
    return side == PlayerType::I ? TileStateFlag::PlayerPutReady : TileStateFlag::EnemyPutReady;
}

constexpr TileStateFlag UserTypeToReadyInSquareState(PlayerType side) {
    return side == PlayerType::I ? TileStateFlag::PlayerReadyInSquare
                                 : TileStateFlag::EnemyReadyInSquare;
}

constexpr PlayerType StateToUserType(TileStateFlag state) {
    // Player | InSquare is 1040, not 16, and would come out as Other; mask with
    // TileStateMask::Owner before asking.
    return state == TileStateFlag::Player ? PlayerType::I : PlayerType::Other;
}

constexpr TileStateFlag HoleLevelToStateFlag(HoleLevel level) {
    switch (level) {
        case HoleLevel::Level1:
            return TileStateFlag::HoleLevel1;
        case HoleLevel::Level2:
            return TileStateFlag::HoleLevel2;
        case HoleLevel::Level3:
            return TileStateFlag::HoleLevel3;
        default:
            return TileStateFlag::None;
    }
}

constexpr TileStateFlag ConvertHoleLevelToReadyStateFlag(HoleLevel level) {
    // Only the first level has a warning stage; gas and blocks yield None.
    return level == HoleLevel::Level1 ? TileStateFlag::ReadyHole : TileStateFlag::None;
}

}  // namespace Kovra::TileStateConverter
