/*
 * Plays one timeline through a rig of its own, adding the frame time on each Animate. Play builds
 * the rig once per timeline and later calls reuse it, so pausing keeps the bindings and the rest
 * values.
 */
#include "engine/animation/TimelineDirector.h"

#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Kovra::Engine {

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
    // The rig is bound to the old timeline, so the next Play has to build another.
    _rig = nullptr;
}

void TimelineDirector::Play() {
    if (!_timeline) return;
    if (!_rig) {
        _rig = std::make_shared<Rig>(Object());
        _rig->Select(*_timeline);
    }
    _state = PlayState::Playing;
}

void TimelineDirector::Stop() {
    Pause();
    _time = 0;
    // Below 0, so that an event at time 0 fires as well.
    _firedUntil = -1;
}

void TimelineDirector::SetTime(float seconds) {
    // An event exactly at this time counts as fired.
    _time = _firedUntil = std::clamp(seconds, 0.0f, Duration());
}

void TimelineDirector::Start() {
    if (PlayOnAwake) Play();
}

void TimelineDirector::Animate() {
    if (_state != PlayState::Playing) return;
    // Held here, because an event or an object that the pose wakes may set another timeline.
    const std::shared_ptr<const Engine::Timeline> timeline = _timeline;
    const std::shared_ptr<Rig> rig = _rig;

    const float duration = timeline->Duration();
    const float unwrapped = _time + Engine::Time::DeltaTime();
    const float reached = _time = std::min(unwrapped, duration);
    // Updated before the events run, so that a SetTime made by one of them isn't overwritten.
    const float firedUntil = std::exchange(_firedUntil, reached);
    rig->Pose(reached);
    rig->FireEvents(firedUntil, reached);

    // A jump that an event made outranks the wrap mode.
    if (unwrapped < duration || _time != reached) return;
    if (WrapMode == WrapMode::None) Stop();
    if (WrapMode == WrapMode::Loop) {
        // At 2.3 in a timeline of 2 seconds this goes on at 0.3, and the next frame fires the
        // events from 0 on.
        _time = std::fmod(unwrapped, duration);
        _firedUntil = -1;
    }
}

}  // namespace Kovra::Engine
