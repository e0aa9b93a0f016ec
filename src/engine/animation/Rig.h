#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Value.h"

namespace Kovra::Engine {

/// Ties clips to the fields of one tree of objects and poses them. A field that the current clip
/// doesn't key is at rest: it has the value that it had before any clip keyed it.
class Rig {
public:
    explicit Rig(SceneObject& root) : _root(root) {}

    /// Finds what the clip keys and calls; throws when something isn't there. The clip must
    /// outlive the rig.
    void Bind(const AnimationClip& clip);

    /// Makes `clip` the current one. The pose changes with the next `Pose`.
    void Select(const AnimationClip& clip);
    /// `weight` below 1 blends from the pose that stood at `Select`.
    void Pose(float time, float weight = 1);
    /// Calls the current clip's events in from < time ≤ to.
    void FireEvents(float from, float to) const;

private:
    /// One float of a field.
    struct Channel {
        Ref<Referable> Owner;
        float* Address;
        float Rest;
        float Start;
    };

    /// A field that jumps from value to value.
    struct Switch {
        Ref<Referable> Owner;
        Value Field;
        std::shared_ptr<void> Rest;
        /// For "active" and "enabled", which are set through their owner.
        void (*SetFlag)(Referable& owner, bool isOn);

        void Set(void* value) const;
    };

    struct GlidingTrack {
        const AnimationTrack* Track;
        std::vector<Channel*> Channels;
        /// Key by key, one number for each channel.
        std::vector<float> Numbers;

        void Pose(float time, float weight) const;
    };

    struct JumpingTrack {
        const AnimationTrack* Track;
        Switch* Target;
        std::vector<std::shared_ptr<void>> Values;
    };

    struct Binding {
        std::vector<GlidingTrack> Gliding;
        std::vector<JumpingTrack> Jumping;
        std::vector<std::pair<float, MethodCall>> Events;
    };

    struct KeyedField;

    SceneObject& FindTarget(const std::string& path) const;
    void BindGliding(const AnimationTrack& track, const KeyedField& keyed, Binding& binding);
    void BindJumping(const AnimationTrack& track, const KeyedField& keyed, Binding& binding);

    SceneObject& _root;
    std::map<float*, Channel> _channels;
    std::map<std::pair<const Referable*, void*>, Switch> _switches;
    std::map<const AnimationClip*, Binding> _bindings;
    const Binding* _current = nullptr;
    /// What earlier clips keyed and the current one doesn't, on its way back to rest.
    std::vector<Channel*> _releasedChannels;
    std::vector<Switch*> _releasedSwitches;
};

}  // namespace Kovra::Engine
