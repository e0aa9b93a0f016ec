/*
 * Holds the frame rate by sleeping in `Update`, on the step and start time that `SetFixFrame`
 * stores before it activates the object.
 */
#include "foundation/application/FixFrameChecker.h"

#include <thread>

#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Kovra {

void FixFrameChecker::Describe(Fields& fields) {
    fields("_targetFrameRate", _targetFrameRate);
}

void FixFrameChecker::Awake() {
    if (RegisterPermanent()) Time::Get().VSyncCount = 0;
}

void FixFrameChecker::SetFixFrame(int fixFrameRate) {
    const int rate = fixFrameRate != 0 ? fixFrameRate : _targetFrameRate;
    const bool isLimited = rate > 0;
    Time::Get().TargetFrameRate = isLimited ? rate : -1;
    Time::Get().CaptureFrameRate = isLimited ? rate : 0;
    if (isLimited) {
        _lastTime = Clock::now();
        _targetFrameTime = Clock::duration(std::chrono::seconds(1)) / rate;
    }
    Object().SetActive(isLimited);
}

void FixFrameChecker::Update() {
    std::this_thread::sleep_until(_lastTime + _targetFrameTime);
    // Read after the sleep, so a late frame moves the schedule on and the next ones aren't
    // shortened to catch up.
    _lastTime = Clock::now();
}

}  // namespace Kovra
