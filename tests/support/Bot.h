#pragma once

#include "support/BotPlanner.h"
#include "support/Hand.h"

namespace Kovra {

/// How quickly and how well the bot plays. Times are in frames.
struct BotPace {
    /// From one put to the first touch of the next move; the cool time runs meanwhile.
    int Think;
    int BetweenTurns;
    int Drag;
    /// Uses the put button instead of waiting out the landing time.
    bool PutsAtOnce;
    bool LooksAhead;
    float Carelessness;

    static constexpr BotPace Expert() { return {15, 6, 12, true, true, 0}; }
    static constexpr BotPace Newcomer() { return {75, 18, 36, false, false, 4}; }
};

/// Plays side I of any mode, by touches alone.
class Bot {
public:
    explicit Bot(Driver& driver, BotPace pace = BotPace::Expert())
        : _driver(driver),
          _hand(driver),
          _pace(pace),
          _planner(pace.LooksAhead, pace.Carelessness) {}

    /// Plays until the game has finished, which gives true, or until a move ends after that many
    /// frames. It waits for a game that has not started yet.
    bool Play(int frames = 60 * 60 * 10);

    int MoveCount() const { return _moveCount; }
    int SpecialMoveCount() const { return _specialMoveCount; }

private:
    static bool IsOver();
    static bool CanMove();
    /// Steps that long; false as soon as no move can be made.
    bool Wait(int frames);
    void Move();
    /// Drops the roulette's item on the middle of the board.
    void UsePrize();
    void Release();

    Driver& _driver;
    Hand _hand;
    BotPace _pace;
    BotPlanner _planner;
    int _moveCount = 0;
    int _specialMoveCount = 0;
};

}  // namespace Kovra
