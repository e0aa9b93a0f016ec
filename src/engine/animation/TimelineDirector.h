#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace Kovra::Engine {

class Rig;

using Timeline = AnimationClip;

/// What happens at a timeline's end.
enum class WrapMode {
    /// Keeps playing its last moment.
    Hold,
    Loop,
    /// Stops and rewinds, leaving the last pose.
    None,
};

enum class PlayState { Paused, Playing };

/// Plays a timeline on its object's tree, on frame time.
class TimelineDirector : public Component {
public:
    Engine::WrapMode WrapMode = WrapMode::None;
    bool PlayOnAwake = false;

    void Describe(Fields& fields) override;

    const std::shared_ptr<const Engine::Timeline>& Timeline() const { return _timeline; }
    /// Stops what was playing.
    void SetTimeline(std::shared_ptr<const Engine::Timeline> timeline);

    /// Goes on from the current time. Without a timeline nothing plays.
    void Play();
    void Pause() { _state = PlayState::Paused; }
    /// Pauses and rewinds.
    void Stop();

    PlayState State() const { return _state; }
    float Time() const { return _time; }
    /// Jumps, without firing the events in between.
    void SetTime(float seconds);
    float Duration() const { return _timeline ? _timeline->Duration() : 0; }

protected:
    void Start() override;
    void Animate() override;

private:
    std::shared_ptr<const Engine::Timeline> _timeline;
    std::shared_ptr<Rig> _rig;
    PlayState _state = PlayState::Paused;
    float _time = 0;
    /// Events up to this time have fired.
    float _firedUntil = -1;
};

}  // namespace Kovra::Engine
