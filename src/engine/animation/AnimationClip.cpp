/*
 * Names the fields of clips, tracks, keys and events for content, and works out how long a clip
 * lasts.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void AnimationKey::Describe(Fields& fields) {
    fields("time", Time);
    fields("value", Value);
    fields("ease", Ease);
}

void AnimationTrack::Describe(Fields& fields) {
    fields("target", Target);
    fields("field", Field);
    fields("mode", Mode);
    fields("keys", Keys);
}

void AnimationEvent::Describe(Fields& fields) {
    fields("time", Time);
    fields("target", Target);
    fields("method", Method);
    fields("argument", Argument);
}

void AnimationClip::Describe(Fields& fields) {
    fields("length", Length);
    fields("tracks", Tracks);
    fields("events", Events);
}

// A positive length wins even if keys or events lie beyond it. With length 0, last keys at 0.5 and
// 2 and an event at 2.5, the result is 2.5.
float AnimationClip::Duration() const {
    if (Length > 0) return Length;
    float end = 0;
    for (const AnimationTrack& track : Tracks) {
        // The last key stands for its whole track because keys are in order of time; back() must
        // not be called on an empty list.
        if (!track.Keys.empty()) end = std::max(end, track.Keys.back().Time);
    }
    for (const AnimationEvent& event : Events) end = std::max(end, event.Time);
    // Keeps the duration above zero, also when everything lies at time 0.
    return end > 0 ? end : 1;
}

}  // namespace Kovra::Engine
