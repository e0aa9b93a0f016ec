#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"

namespace Kovra::Engine {

struct AnimationKey {
    float Time = 0;
    /// Written as content writes the keyed field.
    std::shared_ptr<const Json> Value;
    Engine::Ease Ease = Ease::Smooth;

    void Describe(Fields& fields);
};

/// How a track's numbers combine with the value that the field has at rest.
enum class TrackMode { Set, Add, Multiply };

/// The keys of one field. Floats, vectors and colours glide between keys; all else jumps.
struct AnimationTrack {
    /// A path from the animated object.
    std::string Target;
    /// "position", "scale.x", "active", "color.a", or with the component: "Image.enabled".
    std::string Field;
    TrackMode Mode = TrackMode::Set;
    /// In order of time.
    std::vector<AnimationKey> Keys;

    void Describe(Fields& fields);
};

/// Calls a listed method when playback passes its time.
struct AnimationEvent {
    float Time = 0;
    std::string Target;
    std::string Method;
    Engine::Argument Argument;

    void Describe(Fields& fields);
};

/// Keyed fields and events over time. As an asset of its own it is a timeline.
struct AnimationClip {
    /// Seconds; when left at 0, up to the last key or event, and 1 without any.
    float Length = 0;
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events;

    void Describe(Fields& fields);
    float Duration() const;
};

}  // namespace Kovra::Engine
