#pragma once

#include <vector>

#include "actors/emotion/IMotionStateListner.h"

namespace Kovra {

/// Passes the state callbacks of the animator on its object on to its listeners, in their order.
class DefaultStateMachineRelay : public Component, public IStateBehaviour {
public:
    /// A listener that is added twice hears everything twice.
    void AddListner(IMotionStateListner* listner) { _listnerList.emplace_back(listner); }
    void RemoveListner(const IMotionStateListner* listner);
    bool IsExistListner(const IMotionStateListner* listner) const;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    using Callback = void (IMotionStateListner::*)(Animator&, const AnimatorStateInfo&, int);

    void Relay(Callback callback, Animator& animator, const AnimatorStateInfo& state, int layer);

    std::vector<Ref<IMotionStateListner>> _listnerList;
};

}  // namespace Kovra
