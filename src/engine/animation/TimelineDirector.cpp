#include "engine/animation/TimelineDirector.h"

#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Kovra::Engine {

TimelineDirector::TimelineDirector() = default;
TimelineDirector::~TimelineDirector() = default;

void TimelineDirector::Describe(Fields& fields) {
    fields("timeline", _timeline);
    fields("wrapMode", WrapMode);
    fields("playOnAwake", PlayOnAwake);
    fields.Method("Play", this, &TimelineDirector::Play);
    fields.Method("Stop", this, &TimelineDirector::Stop);
    fields.Method("SetTime", this, &TimelineDirector::SetTime);
}

void TimelineDirector::SetTimeline(std::shared_ptr<const Engine::Timeline> timeline) {
    Stop();
    _timeline = std::move(timeline);
    _rig = nullptr;
}

void TimelineDirector::Play() {
    if (!_timeline) return;
    if (!_rig) {
        _rig = std::make_unique<Rig>(Object());
        _rig->Select(*_timeline);
    }
    _state = PlayState::Playing;
}

void TimelineDirector::Stop() {
    Pause();
    _time = 0;
    _firedUntil = -1;
}

void TimelineDirector::SetTime(float seconds) {
    _time = _firedUntil = std::clamp(seconds, 0.0f, Duration());
}

void TimelineDirector::Start() {
    if (PlayOnAwake) Play();
}

void TimelineDirector::Animate() {
    if (_state != PlayState::Playing) return;
    const float duration = Duration();
    const float unwrapped = _time + Engine::Time::DeltaTime();
    _time = std::min(unwrapped, duration);
    _rig->Pose(_time);
    _rig->FireEvents(std::exchange(_firedUntil, _time), _time);
    if (unwrapped < duration) return;

    if (WrapMode == WrapMode::None) Stop();
    if (WrapMode == WrapMode::Loop) {
        _time = std::fmod(unwrapped, duration);
        _firedUntil = -1;
    }
}

}  // namespace Kovra::Engine
