#pragma once

#include <optional>
#include <random>

#include "drive/GameView.h"

namespace Kovra {

struct BotMove {
    HolderID Slot;
    /// Left turns to give the piece first.
    int Turns;
    Point2D Base;
    float Value;
};

/// Chooses side I's next move from what the game shows: it closes squares over holes and beside
/// blocks and enemies, keeps a combo growing, and heads for whatever is left to mend.
class BotPlanner {
public:
    /// With `looksAhead` it also weighs the best move after this one. `carelessness` blurs its
    /// judgement by up to that much; a cell in a square is worth 1.
    BotPlanner(bool looksAhead, float carelessness)
        : _looksAhead(looksAhead), _carelessness(carelessness) {}

    /// Nothing when no piece fits.
    std::optional<BotMove> Choose(const GameView& view);

private:
    bool _looksAhead;
    float _carelessness;
    std::minstd_rand _random;
};

}  // namespace Kovra
