#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra::Engine {

class Rig;
struct AnimatorController;
struct AnimatorState;
struct AnimatorTransition;

struct AnimatorStateInfo {
    std::string_view Name;
    std::string_view Tag;
    /// 1 at the state's end; it keeps rising, whether the state loops or not.
    float NormalizedTime = 0;
    float Length = 0;
    float Speed = 1;
    bool Loop = false;

    bool IsName(std::string_view name) const { return Name == name; }
    int NameHash() const;
};

/// A component that implements this hears of the states of the animator on its object. Each
/// frame brings update, then move (the pose is set), then IK (the last word on the pose).
class IStateBehaviour {
public:
    virtual ~IStateBehaviour() = default;
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
};

/// Runs a state machine on its object's tree, on frame time. It has the one layer 0. When its
/// object becomes inactive it forgets its triggers and returns to the first state.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name);

    float Speed = 1;

    void Describe(Fields& fields) override;

    /// Makes the state current at once; the pose follows in this frame's animation step. Without
    /// a time, a state that is current already goes on where it is. An empty name is the current
    /// state; an unknown one is logged as an error.
    void Play(std::string_view state, int layer = 0,
              std::optional<float> normalizedTime = std::nullopt);
    void Play(int stateHash, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    /// Plays the state from its beginning, even when it is current.
    void Restart(std::string_view state) { Play(state, 0, 0); }
    bool HasState(std::string_view state) const;
    AnimatorStateInfo CurrentState(int layer = 0) const;

    /// A trigger stays set until a transition takes it.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter, float fallback = 0) const;

    /// Moves on by `seconds` and sets the pose now; 0 only sets the pose.
    void Advance(float seconds);
    /// Throws unless every state's tracks, events and transitions lead somewhere.
    void Validate();

protected:
    void Awake() override;
    void OnDisable() override;
    void Animate() override;

private:
    using Callback = void (IStateBehaviour::*)(Animator&, const AnimatorStateInfo&, int);

    void PlayByName(std::string_view state) { Play(state); }
    const AnimatorState* State() const;
    const AnimatorState& Destination(const AnimatorTransition& transition) const;
    Rig& Bound();
    void Switch(const AnimatorState& state, float normalizedTime);
    bool TryTransition(const std::vector<AnimatorTransition>& transitions);
    void EnterState();
    void FireEvents(float before);
    void Pose();
    void Notify(Callback callback, const AnimatorStateInfo& state);

    std::shared_ptr<const AnimatorController> _controller;
    std::unique_ptr<Rig> _rig;
    std::vector<Ref<IStateBehaviour>> _behaviours;
    std::vector<std::string> _triggers;
    std::map<std::string, float, std::less<>> _floats;

    /// Null stands for the first state.
    const AnimatorState* _state = nullptr;
    /// The state that the rig and the behaviours know of, as it last stood.
    std::optional<AnimatorStateInfo> _entered;
    bool _needsEntering = true;
    float _duration = 1;
    float _normalizedTime = 0;
    float _secondsInState = 0;
    /// The last pose of a state that doesn't loop has been set.
    bool _isSettled = false;
};

}  // namespace Kovra::Engine
