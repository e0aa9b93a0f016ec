#pragma once

#include "foundation/clocks/Timer.h"

namespace Kovra {

/// The clock of one game. It knows why it was stopped, and at its limit it stops itself on every
/// update until the limit is raised or the clock is reset.
class GameTimer : public Timer {
public:
    enum class TimerStopType {
        Direction,   ///< A scripted presentation: the start effect, a tutorial.
        Game,        ///< The player's pause.
        BackGround,  ///< The return from the background.
        All,         ///< The time is over, or no reason was given.
    };

    /// A negative limit means none.
    explicit GameTimer(float limitTime) : LimitTime(limitTime) {}

    using Timer::Reset;
    using Timer::Update;
    void Update(float deltaTime) override;
    /// Steps by one frame at the given rate, and counts the frame even while stopped.
    void UpdateFixFrame(int fps);

    void Stop() override { Stop(TimerStopType::All); }
    void Stop(TimerStopType type);
    void Reset(float limitTime);
    void AddLimitTime(float time) { LimitTime += time; }

    float RemainingTime() const { return LimitTime - NowTime(); }
    /// The remaining time in whole seconds, cut towards zero and held within an int, since a stage
    /// may ask for any play time.
    int RemainingSeconds() const;
    bool IsEndless() const { return LimitTime < 0; }
    bool IsInTime() const { return !IsEndless() && NowTime() < LimitTime; }
    bool IsTimeOver() const { return !IsEndless() && NowTime() >= LimitTime; }

    float LimitTime;
    /// Fixed steps since the last reset: the lock-step frame number of linked play.
    int FixFrame = 0;
    /// The reason of the last stop; playing again does not change it.
    TimerStopType StopType = TimerStopType::Direction;
};

/// A game clock that follows the time of a link partner.
class NetworkGameTimer : public GameTimer {
public:
    using GameTimer::GameTimer;

    /// Takes effect even while stopped, and makes no limit test.
    void SetNowTime(float nowTime);
};

}  // namespace Kovra
