#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace Kovra::Engine {

/// Frame time, in seconds.
class Time : public Service<Time> {
public:
    /// A longer frame counts as this long, so that a stall doesn't end a game.
    static constexpr float MaxDeltaTime = 0.1f;

    static float DeltaTime() { return Get()._deltaTime; }
    /// The sum of all steps.
    static double Now() { return Get()._now; }
    /// Like `Now`, but with stalls and time in the background counted in full.
    static double RealtimeSinceStartup() { return Get()._realtime; }
    static std::int64_t FrameCount() { return Get()._frameCount; }

    /// Frames a second that the loop should not exceed; -1 leaves it to the display.
    int TargetFrameRate = -1;
    /// Display refreshes a frame waits for; with 0 the loop paces itself.
    int VSyncCount = 1;
    /// When above 0, every frame counts as one at this rate, however long it took.
    int CaptureFrameRate = 0;

    void Advance(float elapsed) {
        _deltaTime = elapsed < MaxDeltaTime ? elapsed : MaxDeltaTime;
        if (CaptureFrameRate > 0) _deltaTime = 1.0f / static_cast<float>(CaptureFrameRate);
        _now += _deltaTime;
        _realtime += elapsed;
        ++_frameCount;
    }

private:
    float _deltaTime = 0;
    double _now = 0;
    double _realtime = 0;
    std::int64_t _frameCount = 0;
};

}  // namespace Kovra::Engine
