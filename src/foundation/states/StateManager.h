#pragma once

#include <memory>

namespace Kovra {

class StateManager;

/// One state of a `StateManager`. Shared, so that a state may name itself or a kept state as the
/// next one.
class StateBase : public std::enable_shared_from_this<StateBase> {
public:
    virtual ~StateBase() = default;

    /// Called when a transition makes this state current.
    virtual void Init(StateManager& /*manager*/) {}
    /// Called when a transition leaves this state.
    virtual void Destroy() {}
    /// One step. Returns the next state, or null to stay.
    virtual std::shared_ptr<StateBase> Update(StateManager& /*manager*/, float /*deltaTime*/) {
        return nullptr;
    }
};

/// A minimal state machine in which the current state's update names the next state.
class StateManager {
public:
    /// The first state is current at once, without its `Init`.
    explicit StateManager(std::shared_ptr<StateBase> firstState = nullptr)
        : State(std::move(firstState)) {}
    virtual ~StateManager() = default;

    void Update(float deltaTime);

    /// Setting it directly runs neither `Destroy` nor `Init`.
    std::shared_ptr<StateBase> State;
};

}  // namespace Kovra
