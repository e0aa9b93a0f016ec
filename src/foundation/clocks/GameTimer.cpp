#include "foundation/clocks/GameTimer.h"

#include <cmath>

namespace Kovra {

void GameTimer::Update(float deltaTime) {
    Timer::Update(deltaTime);
    if (IsTimeOver()) Stop();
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
    Reset();
    LimitTime = limitTime;
    FixFrame = 0;
}

void NetworkGameTimer::SetNowTime(float nowTime) {
    SetDeltaTime(std::abs(nowTime - _nowTime));
    _nowTime = nowTime;
}

}  // namespace Kovra
