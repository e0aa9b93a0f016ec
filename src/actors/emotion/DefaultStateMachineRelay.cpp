/*
 * Keeps a list of listeners and forwards five animator callbacks to them. Each callback hands
 * `Relay` the listener method of the same name, and `Relay` calls it on one entry after another
 * with the arguments unchanged.
 */
#include "actors/emotion/DefaultStateMachineRelay.h"

namespace Kovra {

void DefaultStateMachineRelay::RemoveListner(const IMotionStateListner* listner) {
    // Compares the pointers that the refs hold and takes out the first match only, so a listener
    // that was added twice needs two removals. An unknown one changes nothing.
    const auto found = std::ranges::find(_listnerList, listner, &Ref<IMotionStateListner>::Get);
    if (found != _listnerList.end()) _listnerList.erase(found);
}

bool DefaultStateMachineRelay::IsExistListner(const IMotionStateListner* listner) const {
    return std::ranges::count(_listnerList, listner, &Ref<IMotionStateListner>::Get) > 0;
}

void DefaultStateMachineRelay::OnStateEnter(Animator& animator, const AnimatorStateInfo& state,
                                            int layer) {
    Relay(&IMotionStateListner::OnStateEnter, animator, state, layer);
}

void DefaultStateMachineRelay::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state,
                                             int layer) {
    Relay(&IMotionStateListner::OnStateUpdate, animator, state, layer);
}

void DefaultStateMachineRelay::OnStateExit(Animator& animator, const AnimatorStateInfo& state,
                                           int layer) {
    Relay(&IMotionStateListner::OnStateExit, animator, state, layer);
}

void DefaultStateMachineRelay::OnStateMove(Animator& animator, const AnimatorStateInfo& state,
                                           int layer) {
    Relay(&IMotionStateListner::OnStateMove, animator, state, layer);
}

void DefaultStateMachineRelay::OnStateIK(Animator& animator, const AnimatorStateInfo& state,
                                         int layer) {
    Relay(&IMotionStateListner::OnStateIK, animator, state, layer);
}

// The callback points to a virtual method, so the call reaches each listener's own override.
void DefaultStateMachineRelay::Relay(Callback callback, Animator& animator,
                                     const AnimatorStateInfo& state, int layer) {
    // By index, because a listener may change the list.
    for (std::size_t i = 0; i < _listnerList.size(); ++i) {
        // The size is read again on each round, so a listener added at the end during a callback
        // still hears that callback. An empty ref is passed over but stays in the list.
        if (IMotionStateListner* listner = _listnerList[i])
            (listner->*callback)(animator, state, layer);
    }
}

}  // namespace Kovra
