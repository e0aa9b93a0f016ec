#pragma once

#include <vector>

#include "foundation/singletons/SingletonComponent.h"
#include "foundation/transitions/ITransitionListener.h"
#include "foundation/transitions/TransitionType.h"

namespace Kovra {

class Transition;

/// Covers the screen, runs a piece of work behind the cover and uncovers again, one at a time. What
/// a listener or the work throws is logged, and the transition goes on to its end.
class TransitionManager : public SingletonComponent<TransitionManager> {
public:
    void Describe(Fields& fields) override;

    /// Null when there is no effect of that type.
    Ref<Transition> GetTransition(TransitionType type) const;
    /// Chooses the effect of the next start.
    void SetTransitionType(TransitionType type) { _current = GetTransition(type); }
    /// Listeners are never removed.
    void AddListener(ITransitionListener& listener) { _listeners.push_back(&listener); }

    /// Does nothing while a transition runs, or when no effect is chosen. `mainProcess` must
    /// outlive the transition.
    void StartTransition(ITransitionMainProcess& mainProcess, ExtraData data);
    bool IsRunning() const { return _isRunning; }

protected:
    void Start() override { SetTransitionType(TransitionType::ScaleFade); }

private:
    Routine RunTransition(Ref<Transition> effect, ITransitionMainProcess* mainProcess,
                          ExtraData data);
    void Notify(void (ITransitionListener::*moment)()) const;

    std::vector<ITransitionListener*> _listeners;
    std::vector<Ref<Transition>> _transitions;
    Ref<Transition> _current;
    bool _isRunning = false;
};

}  // namespace Kovra
