/*
 * Runs a one-shot effect from Play to its end. Play shows and starts it, and Update then watches
 * layer 0 each frame until the state has run its length and IsStopCheck lets it end. It then hides
 * the effect, calls the listeners and, if asked, destroys its own object.
 */
#include "presentation/effects/AnimatorEffectController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Kovra {

void AnimatorEffectController::Describe(Fields& fields) {
    fields("_effect", Effect);
    fields("IsAutoStop", IsAutoStop);
    fields("_isAutoDestory", IsAutoDestory);
    fields("_stopCheckStateName", _stopCheckStateName);
}

void AnimatorEffectController::Play(std::string_view stateName, int layerIndex,
                                    float normalizedTime) {
    if (!Effect) return;
    Object().SetActive(true);
    Effect->Object().SetActive(true);
    Effect->Play(stateName, layerIndex, normalizedTime);
    _isPlay = true;
    _endCallBack.clear();
}

void AnimatorEffectController::Stop() {
    if (!Effect) return;
    Effect->Object().SetActive(false);
    _isPlay = false;
}

void AnimatorEffectController::AddEndCallBackListener(std::function<void()> action) {
    _endCallBack.push_back(std::move(action));
}

void AnimatorEffectController::SetTrigger(std::string_view triggerName) const {
    Effect->SetTrigger(triggerName);
}

float AnimatorEffectController::GetLength(int layerIndex) const {
    return Effect->CurrentState(layerIndex).NormalizedTime;
}

// With no names listed any state may end the effect, a looping one included; otherwise only a
// listed state that doesn't loop.
bool AnimatorEffectController::IsStopCheck(int layerIndex) const {
    if (_stopCheckStateName.empty()) return true;
    const AnimatorStateInfo state = Effect->CurrentState(layerIndex);
    return !state.Loop && std::ranges::count(_stopCheckStateName, state.Name) > 0;
}

void AnimatorEffectController::Update() {
    if (!_isPlay || !IsAutoStop || GetLength(0) < NORMALIZED_TIME_MAX || !IsStopCheck(0)) return;
    // Stopping comes before the calls, so a listener already finds IsPlay false.
    Stop();
    // The list is emptied first, so a listener that calls Play or adds another listener doesn't
    // change the list being walked.
    for (const auto& callBack : std::exchange(_endCallBack, {})) callBack();
    if (!IsAutoDestory) return;

    // No routine runs on an object that `Stop` has just hidden.
    if (Object().IsActiveInHierarchy()) {
        StartRoutine(DestroySoon());
    } else {
        Destroy(&Object());
    }
}

Routine AnimatorEffectController::DestroySoon() {
    co_await WaitForSeconds{0.01f};
    Destroy(&Object());
}

}  // namespace Kovra
