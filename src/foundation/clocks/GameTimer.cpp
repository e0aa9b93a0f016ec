/*
 * Adds a time limit, stop reasons and frame counting to the basic timer.
 */
#include "foundation/clocks/GameTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Kovra {

void GameTimer::Update(float deltaTime) {
    Timer::Update(deltaTime);
    // Tested after the step, so the frame that reaches the limit also stops the clock.
    if (IsTimeOver()) Stop();
}

int GameTimer::RemainingSeconds() const {
    // Clamped as a double because a float cannot hold the largest int exactly; 59.9 gives 59.
    return static_cast<int>(std::clamp<double>(RemainingTime(), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

void GameTimer::UpdateFixFrame(int fps) {
    ++FixFrame;
    Update(1.0f / static_cast<float>(fps));
}

void GameTimer::Stop(TimerStopType type) {
    StopType = type;
    Timer::Stop();
}

void GameTimer::Reset(float limitTime) {
    // Leaves a stopped clock stopped until `Play`.
    Reset();
    LimitTime = limitTime;
    FixFrame = 0;
}

void NetworkGameTimer::SetNowTime(float nowTime) {
    // Must precede the assignment, which overwrites the old time.
    SetDeltaTime(std::abs(nowTime - _nowTime));
    _nowTime = nowTime;
}

}  // namespace Kovra
