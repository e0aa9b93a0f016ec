/*
 * Runs a controller's state machine and poses a rig from it. Play, a transition or a deactivation
 * only marks a state through Switch. Advance tries the transitions, then enters a marked state,
 * which selects its clip in the rig and tells the behaviours, and then moves the time, poses and
 * fires events. Callbacks may call Play in the middle of this, so _needsEntering is checked again
 * before the pose and before the events.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Kovra::Engine {

int AnimatorStateInfo::NameHash() const {
    return Animator::StringToHash(Name);
}

Animator::Animator() = default;
Animator::~Animator() = default;

// std::hash promises equal results only within one run of the program, so the number must not be
// stored. Names may collide; Play then takes the first match.
int Animator::StringToHash(std::string_view name) {
    return static_cast<int>(std::hash<std::string_view>()(name));
}

void Animator::Describe(Fields& fields) {
    fields("controller", _controller);
    fields("speed", Speed);
    // Play is overloaded and a member pointer carries no default arguments, hence the wrapper with
    // one parameter.
    fields.Method("Play", this, &Animator::PlayByName);
    fields.Method("Restart", this, &Animator::Restart);
    fields.Method("SetTrigger", this, &Animator::SetTrigger);
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    const AnimatorState* found =
        state.empty() || !_controller ? State() : _controller->FindState(state);
    if (!found || layer > 0) {
        Log::Error("{}: there is no state \"{}\" on layer {}", Path(), state, layer);
    } else if (normalizedTime || found != State()) {
        Switch(*found, normalizedTime.value_or(0));
    }
}

void Animator::Play(int stateHash, int layer, std::optional<float> normalizedTime) {
    if (_controller) {
        for (const AnimatorState& state : _controller->States) {
            if (StringToHash(state.Name) == stateHash)
                return Play(state.Name, layer, normalizedTime);
        }
    }
    Log::Error("{}: there is no state with the hash {}", Path(), stateHash);
}

bool Animator::HasState(std::string_view state) const {
    return _controller && _controller->FindState(state);
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    const AnimatorState* state = State();
    if (!state || layer > 0) return {};
    return {state->Name,     state->Tag,
            _normalizedTime, _needsEntering ? state->Duration() : _duration,
            state->Speed,    state->Loop};
}

void Animator::SetTrigger(std::string_view trigger) {
    if (std::ranges::find(_triggers, trigger) == _triggers.end()) _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(_triggers, trigger);
}

void Animator::SetFloat(std::string_view parameter, float value) {
    _floats.insert_or_assign(std::string(parameter), value);
}

float Animator::GetFloat(std::string_view parameter, float fallback) const {
    const auto found = _floats.find(parameter);
    return found == _floats.end() ? fallback : found->second;
}

void Animator::Advance(float seconds) {
    if (!State()) return;
    // At most one transition is taken per call. It can leave a state that Play has set but that
    // was never entered, and the behaviours don't hear of that state.
    if (!TryTransition(_controller->Transitions)) TryTransition(State()->Transitions);

    // Just before the start, so that an event at the very start fires too.
    const float before = _needsEntering ? _normalizedTime - 1e-4f : _normalizedTime;
    if (_needsEntering) EnterState();
    // A behaviour called Play while it heard of the exit or the enter; that state waits for the
    // next call.
    if (_needsEntering) return;

    const AnimatorState& state = *State();
    const float factor = state.SpeedParameter.empty() ? 1 : GetFloat(state.SpeedParameter, 1);
    // The fade follows the animator's speed alone, and moves forwards even when that speed is
    // negative.
    _secondsInState += seconds * std::abs(Speed);
    _normalizedTime += seconds * Speed * state.Speed * factor / _duration;
    _entered->NormalizedTime = _normalizedTime;

    Notify(&IStateBehaviour::OnStateUpdate, *_entered);
    // After a Play in OnStateUpdate, State() is the new state while the rig still holds the old
    // clip, so the pose waits.
    if (!_needsEntering) Pose();
    Notify(&IStateBehaviour::OnStateMove, *_entered);
    Notify(&IStateBehaviour::OnStateIK, *_entered);
    if (!_needsEntering && !state.Events.empty()) FireEvents(before);
}

void Animator::Validate() {
    if (!State()) throw Error("{}: it has no states", Path());
    for (const AnimatorState& state : _controller->States) {
        try {
            Bound().Bind(state);
            for (const auto& transition : state.Transitions) Destination(transition);
            for (const auto& transition : _controller->Transitions) Destination(transition);
        } catch (const Error& error) {
            throw Error("{}: state {}: {}", Path(), state.Name, error.what());
        }
    }
}

void Animator::Awake() {
    _behaviours = Object().GetComponents<IStateBehaviour>();
}

void Animator::OnDisable() {
    // Disabling just the component keeps the state. The reset only marks the first state, so the
    // behaviours hear of the exit at the next Advance.
    if (Object().IsActiveInHierarchy() || !State()) return;
    _triggers.clear();
    Switch(_controller->States.front(), 0);
}

void Animator::Animate() {
    Advance(Time::DeltaTime());
}

const AnimatorState* Animator::State() const {
    if (_state) return _state;
    return _controller && !_controller->States.empty() ? &_controller->States.front() : nullptr;
}

const AnimatorState& Animator::Destination(const AnimatorTransition& transition) const {
    const AnimatorState* state = _controller->FindState(transition.To);
    if (!state) throw Error("a transition leads to the unknown state \"{}\"", transition.To);
    return *state;
}

Rig& Animator::Bound() {
    if (!_rig) _rig = std::make_unique<Rig>(Object());
    return *_rig;
}

void Animator::Switch(const AnimatorState& state, float normalizedTime) {
    _state = &state;
    _normalizedTime = normalizedTime;
    _needsEntering = true;
}

bool Animator::TryTransition(const std::vector<AnimatorTransition>& transitions) {
    for (const AnimatorTransition& transition : transitions) {
        // The exit time is checked first, so that a transition that isn't due leaves its trigger
        // set: with an exit time of 0.9, a state at 0.85 keeps it.
        if (transition.ExitTime && _normalizedTime < *transition.ExitTime) continue;
        if (!transition.Trigger.empty() && std::erase(_triggers, transition.Trigger) == 0) continue;
        Switch(Destination(transition), 0);
        return true;
    }
    return false;
}

void Animator::EnterState() {
    const AnimatorState& state = *State();
    // CurrentState must run while _needsEntering is still set, or it would give the length of the
    // state being left.
    const std::optional<AnimatorStateInfo> left = std::exchange(_entered, CurrentState());
    _needsEntering = _isSettled = false;
    _duration = _entered->Length;
    // There is nothing to fade from before the first state.
    _secondsInState = left ? 0 : state.Fade;
    Bound().Select(state);
    if (left) Notify(&IStateBehaviour::OnStateExit, *left);
    Notify(&IStateBehaviour::OnStateEnter, *_entered);
}

void Animator::FireEvents(float before) {
    const float after = _normalizedTime;
    const int lastLap = State()->Loop ? static_cast<int>(after) : 0;
    // Each lap sees the range relative to its own start. From 0.9 to 1.2 in a loop of 2 seconds,
    // lap 0 gets 1.8 to 2.4 and lap 1 gets -0.2 to 0.4, so events at the end and at the start both
    // fire.
    for (int lap = State()->Loop ? static_cast<int>(before) : 0; lap <= lastLap; ++lap) {
        _rig->FireEvents((before - lap) * _duration, (after - lap) * _duration);
    }
}

void Animator::Pose() {
    const AnimatorState& state = *State();
    // A fade of 0 gives weight 1 without being divided by.
    const float weight = _secondsInState < state.Fade ? _secondsInState / state.Fade : 1;
    const bool isOver = weight >= 1 && !state.Loop && _normalizedTime >= 1;
    // The final pose is set once; while the state stays over, its fields are left alone.
    if (std::exchange(_isSettled, isOver) && isOver) return;

    float phase = Clamp01(_normalizedTime);
    if (state.Loop) {
        phase =
            _normalizedTime + (state.OffsetParameter.empty() ? 0 : GetFloat(state.OffsetParameter));
        // Keeps the fraction, below zero too: 2.8 becomes 0.8 and -0.25 becomes 0.75.
        phase -= std::floor(phase);
    }
    _rig->Pose(phase * _duration, ApplyEase(Ease::Smooth, weight));
}

void Animator::Notify(Callback callback, const AnimatorStateInfo& state) {
    for (const Ref<IStateBehaviour>& behaviour : _behaviours) {
        if (behaviour) (behaviour.Get()->*callback)(*this, state, 0);
    }
}

}  // namespace Kovra::Engine
