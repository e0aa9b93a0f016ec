/*
 * Advances the clock by the step that `SetDeltaTime` lets through, which is zero while stopped.
 */
#include "foundation/clocks/Timer.h"

#include "engine/core/Time.h"

namespace Kovra {

void Timer::Update() {
    Update(Time::DeltaTime());
}

void Timer::Update(float deltaTime) {
    SetDeltaTime(deltaTime);
    _nowTime += _deltaTime;
}

float Timer::DeltaTimeNonStop() const {
    return Time::DeltaTime();
}

}  // namespace Kovra
