/*
 * Declares the five animator state callbacks as pure virtual, so an implementer writes an empty
 * body for those it ignores.
 */
#pragma once

#include "engine/animation/Animator.h"

namespace Kovra {

/// Hears of an animator's states through a `DefaultStateMachineRelay`.
class IMotionStateListner {
public:
    virtual ~IMotionStateListner() = default;

    // All five share one signature, which lets the relay pass them through a single member pointer
    // type.
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateMove(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
    virtual void OnStateIK(Animator& animator, const AnimatorStateInfo& state, int layer) = 0;
};

}  // namespace Kovra
