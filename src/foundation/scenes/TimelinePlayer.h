#pragma once

#include "engine/animation/TimelineDirector.h"

namespace Kovra {

/// Plays a cut scene's timeline and notices its end.
class TimelinePlayer {
public:
    explicit TimelinePlayer(TimelineDirector* director) : _director(director) {}

    /// Once a frame; the questions below answer as of this call.
    void Update() { _previousState = std::exchange(_state, _director->State()); }

    void Play() { _director->Play(); }
    void Pause() { _director->Pause(); }
    void Stop() { _director->Stop(); }

    bool IsPlaying() const { return _state == PlayState::Playing; }
    bool IsPaused() const { return !IsPlaying() && _director->Time() > 0; }
    bool IsStoped() const { return !IsPlaying() && _director->Time() == 0; }
    /// A timeline that rewinds at its end reports this for one update only; a loop never does.
    bool IsPlayEnd() const;

private:
    Ref<TimelineDirector> _director;
    PlayState _previousState = PlayState::Paused;
    PlayState _state = PlayState::Paused;
};

}  // namespace Kovra
