#pragma once

#include <optional>
#include <vector>

#include "board/cells/Point2D.h"
#include "board/cells/TileStateFlag.h"
#include "board/game/RandomSeeds.h"
#include "board/holders/HolderID.h"
#include "board/pieces/AttackLevelType.h"
#include "board/pieces/PieceData.h"
#include "engine/core/Math.h"

namespace Kovra {

/// A copy of what a game shows, for the driver's `state`, the tests and the bot. Positions are the
/// driver's: screen pixels from the top left.
struct GameView {
    struct Piece {
        PieceData Shape;
        AttackLevelType AttackLevel;
        /// Of its base cell.
        Vector2 Position;
    };

    struct Holder {
        HolderID ID;
        Vector2 Position;
        /// It holds a piece that can be picked up now.
        bool IsReady;
        std::optional<GameView::Piece> Piece;
    };

    struct Side {
        int Score = 0;
        int Combo = 0;
        float ComboTime = 0;
        RandomSeeds Seeds{};
        std::optional<Piece> Held;
        /// The side's pad is touched this frame: the player's finger is down, or the computer's.
        bool IsTouching = false;
        /// The active piece slots.
        std::vector<Holder> Holders;
        /// Where the roulette is, while it offers an item.
        std::optional<Vector2> Prize = std::nullopt;

        /// Throws when the side has no such slot.
        const Holder& Slot(HolderID id) const;
    };

    /// A living one.
    struct Enemy {
        int Cell;
        int HP;
        /// No ordinary piece may be put over it.
        bool Blocks;
    };

    /// Nothing outside play, and until the board exists.
    static std::optional<GameView> Read();

    const Side& Player() const { return Sides.front(); }
    TileStateFlag At(Point2D cell) const { return Cells.at(cell.X + cell.Y * Width); }
    Vector2 PositionOf(Point2D cell) const { return Origin + Pitch * Vector2(cell.X, cell.Y); }
    /// How many cells have a bit of `state`.
    int Count(TileStateFlag state) const;

    bool IsStarted = false;
    bool IsFinished = false;
    bool IsClear = false;
    /// The game clock is stopped.
    bool IsPaused = false;
    float Time = 0;
    int Width = 0;
    int Height = 0;
    /// The centre of cell 0, and the distance between cells.
    Vector2 Origin;
    float Pitch = 0;
    std::vector<TileStateFlag> Cells;
    std::vector<Enemy> Enemies;
    std::vector<Side> Sides;
    /// The controls for the piece in the hand, where the scene has them.
    std::optional<Vector2> CancelButton;
    std::optional<Vector2> PutButton;
};

}  // namespace Kovra
