/*
 * Plays emotions on an animator and shifts its own object by the movement of a marker. The relay
 * reports when a state begins, which resets the marker's last position, and each update then turns
 * the marker's movement since the last one into a step.
 */
#include "actors/emotion/EmotionActor.h"

#include "actors/emotion/DefaultStateMachineRelay.h"
#include "engine/core/Fields.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra {

void EmotionActor::Describe(Fields& fields) {
    ActorBehaviourCharactor::Describe(fields);
    fields("_nullObject", _nullObject);
    fields("_emotionAnimator", _emotionAnimator);
    fields("_randomInverseMotion", _randomInverseMotion);
}

void EmotionActor::Start() {
    ListenToRelay();
    const int idle = RandomProvider::Instance()->GetThreadRandom().Range(0, 2);
    ChangeEmotionState(static_cast<EmotionType>(idle));
}

void EmotionActor::Update() {
    if (!_nullObject) return;
    // Repeated on each update, so a relay that appears after the start is still found.
    ListenToRelay();
    // Old minus new: a marker going from x 2 to x 5 moves the object by -3, or by 3 when
    // `_inverseMove` is set.
    const Vector3 step = _lastNullPosition - _nullObject->LocalPosition;
    _lastNullPosition = _nullObject->LocalPosition;
    Object().LocalPosition += _inverseMove ? -step : step;
}

void EmotionActor::ChangeEmotionState(EmotionType type) {
    Emotion = type;
    _emotionAnimator->Play(EnumName(type));
}

AnimatorStateInfo EmotionActor::GetCurrentAnimatorState(int layer) const {
    return _emotionAnimator->CurrentState(layer);
}

void EmotionActor::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    _lastNullPosition = Vector3(0);
    if (_randomInverseMotion) {
        _inverseMove = RandomProvider::Instance()->GetThreadRandom().Range(0, 100) % 2 == 0;
    }
}

void EmotionActor::ListenToRelay() {
    const auto relay = _emotionAnimator->GetComponent<DefaultStateMachineRelay>();
    if (relay && !relay->IsExistListner(this)) relay->AddListner(this);
}

}  // namespace Kovra
