#pragma once

namespace Kovra {

/// The bit set that is the whole game state of one board cell.
enum class TileStateFlag : int {
    None = 0,
    BackGound = 1,   ///< Every built cell has it, gaps included.
    HoleLevel1 = 2,  ///< An ozone hole.
    HoleLevel2 = 4,  ///< Gas.
    HoleLevel3 = 8,  ///< A block: nothing can be put on it.
    Player = 16,     ///< A tile of side I.
    Enemy = 32,      ///< A tile of side Other.
    Item = 64,
    Empty = 128,           ///< A gap in the board's shape.
    PlayerPutReady = 256,  ///< Under the held piece.
    EnemyPutReady = 512,
    InSquare = 1024,             ///< Part of a combo group.
    PlayerReadyInSquare = 4096,  ///< Would be in a square if the held piece were put.
    EnemyReadyInSquare = 8192,
    ReadyHole = 16384,    ///< Tested and cleared, never set: the countdown is a buff of the cell.
    ForceErase = 131072,  ///< Painted by a piece whose cells clear without waiting.
};

constexpr TileStateFlag operator|(TileStateFlag a, TileStateFlag b) {
    return static_cast<TileStateFlag>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TileStateFlag operator&(TileStateFlag a, TileStateFlag b) {
    return static_cast<TileStateFlag>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr TileStateFlag operator~(TileStateFlag a) {
    return static_cast<TileStateFlag>(~static_cast<int>(a));
}

/// Combinations of bits that the rules test together.
namespace TileStateMask {
inline constexpr auto Any = ~TileStateFlag::None;
inline constexpr auto Owner = TileStateFlag::Player | TileStateFlag::Enemy;
inline constexpr auto Hole =
    TileStateFlag::HoleLevel1 | TileStateFlag::HoleLevel2 | TileStateFlag::HoleLevel3;
inline constexpr auto ReadyInSquare =
    TileStateFlag::PlayerReadyInSquare | TileStateFlag::EnemyReadyInSquare;
inline constexpr auto Preview =
    TileStateFlag::PlayerPutReady | TileStateFlag::EnemyPutReady | ReadyInSquare;
}  // namespace TileStateMask

}  // namespace Kovra
