#pragma once

#include <chrono>

#include "foundation/singletons/SingletonComponent.h"

namespace Kovra {

/// A frame limiter: while its object is active, every frame takes the same step and no less real
/// time than that.
class FixFrameChecker : public SingletonComponent<FixFrameChecker> {
public:
    void Describe(Fields& fields) override;

    /// 0 stands for the rate set on the object; -1 switches the limiter off.
    void SetFixFrame(int fixFrameRate);

protected:
    void Awake() override;
    void Update() override;

private:
    using Clock = std::chrono::steady_clock;

    int _targetFrameRate = 30;
    Clock::time_point _lastTime;
    Clock::duration _targetFrameTime{};
};

}  // namespace Kovra
