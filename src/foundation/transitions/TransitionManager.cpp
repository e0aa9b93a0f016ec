/*
 * Runs a transition as one routine: a covering pass, the hidden work, then an uncovering pass,
 * with listeners told around them. Steps are awaited through a wrapper that logs exceptions, so a
 * failed step still lets the later ones run and the running flag clear.
 */
#include "foundation/transitions/TransitionManager.h"

#include "engine/core/Fields.h"
#include "foundation/transitions/Transition.h"

namespace Kovra {
namespace {

Routine LogFailureOf(Routine step) {
    try {
        co_await std::move(step);
    } catch (const std::exception& failure) {
        Log::Error("A step of the screen transition failed: {}", failure.what());
    }
}

Routine PlayReversed(Ref<Transition> effect) {
    // The flag is toggled before each pass, so an effect must rest with IsFlip false: the first
    // pass then covers with true, and the second uncovers and restores false.
    effect->IsFlip = !effect->IsFlip;
    co_await effect->Play();
}

}  // namespace

void TransitionManager::Describe(Fields& fields) {
    fields("_transitions", _transitions);
}

Ref<Transition> TransitionManager::GetTransition(TransitionType type) const {
    for (const Ref<Transition>& effect : _transitions) {
        // Empty references are skipped, and the first of several effects with the same type wins.
        if (effect && effect->TransitionType == type) return effect;
    }
    return nullptr;
}

void TransitionManager::StartTransition(ITransitionMainProcess& mainProcess, ExtraData data) {
    if (_isRunning || !_current) return;
    // The effect is handed over by value, so choosing another type during the run affects only the
    // next start.
    StartRoutine(RunTransition(_current, &mainProcess, std::move(data)));
}

Routine TransitionManager::RunTransition(Ref<Transition> effect,
                                         ITransitionMainProcess* mainProcess, ExtraData data) {
    _isRunning = true;
    Notify(&ITransitionListener::StartTransition);
    co_await NextFrame{};
    co_await LogFailureOf(PlayReversed(effect));

    Notify(&ITransitionListener::StartMainProcess);
    co_await LogFailureOf(mainProcess->Run(std::move(data)));
    Notify(&ITransitionListener::FinishMainProcess);

    co_await NextFrame{};
    co_await LogFailureOf(PlayReversed(effect));
    Notify(&ITransitionListener::FinishTransition);
    _isRunning = false;
}

void TransitionManager::Notify(void (ITransitionListener::*moment)()) const {
    // Walks a copy, so a listener may add another during its call; the new one hears from the next
    // moment on.
    for (ITransitionListener* listener : std::vector(_listeners)) {
        try {
            (listener->*moment)();
        } catch (const std::exception& failure) {
            Log::Error("A transition listener failed: {}", failure.what());
        }
    }
}

}  // namespace Kovra
