#pragma once

#include "actors/emotion/IMotionStateListner.h"
#include "actors/status/ActorBehaviourCharactor.h"

namespace Kovra {

/// The heroine beside the board. She plays the emotion that she is told to, and drifts against a
/// marker that her animations move.
class EmotionActor : public ActorBehaviourCharactor, public IMotionStateListner {
public:
    /// Each but `None` is the animation state of its name.
    enum class EmotionType {
        Idel0,
        Idel1,
        Idel2,
        Combo1,
        Combo2,
        Combo3,
        SpecialAttack,
        BeforeTimeUp,
        BeforeGameOver0,
        BeforeGameOver1,
        BeforeGameClear0,
        BeforeGameClear1,
        TimeUp,
        GameOver,
        GameClear,
        None,
    };

    void Describe(Fields& fields) override;

    /// The emotion that is playing already goes on where it is.
    void ChangeEmotionState(EmotionType type);
    /// Whether the emotion has played once.
    bool IsFnishAnimation() const { return GetCurrentAnimatorState(0).NormalizedTime > 1; }
    AnimatorStateInfo GetCurrentAnimatorState(int layer) const;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override {}
    void OnStateExit(Animator&, const AnimatorStateInfo&, int) override {}
    void OnStateMove(Animator&, const AnimatorStateInfo&, int) override {}
    void OnStateIK(Animator&, const AnimatorStateInfo&, int) override {}

    EmotionType Emotion = EmotionType::None;

protected:
    void Start() override;
    void Update() override;

private:
    void ListenToRelay();

    Ref<SceneObject> _nullObject;
    Ref<Animator> _emotionAnimator;
    bool _randomInverseMotion = false;
    bool _inverseMove = false;
    Vector3 _lastNullPosition;
};

}  // namespace Kovra
