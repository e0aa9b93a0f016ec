#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// A one-shot animation: it shows its animator's object, plays a state, hides the object again when
/// the state has run out, and calls back. Without an animator it does nothing.
class AnimatorEffectController : public Component {
public:
    static constexpr float NORMALIZED_TIME_MAX = 1;

    Ref<Animator> Effect;
    bool IsAutoStop = true;
    /// Destroys the controller's own object shortly after it has stopped by itself.
    bool IsAutoDestory = false;

    void Describe(Fields& fields) override;

    /// An empty name restarts the current state. Forgets the callbacks of an earlier play.
    void Play(std::string_view stateName = "", int layerIndex = 0, float normalizedTime = 0);
    /// Hides the effect without calling back.
    void Stop();
    bool IsPlay() const { return _isPlay; }

    /// For the next time that the effect stops by itself; add it after `Play`.
    void AddEndCallBackListener(std::function<void()> action);
    void SetTrigger(std::string_view triggerName) const;

    /// The normalised time of the current state.
    float GetLength(int layerIndex) const;
    /// Whether the current state is one that may end the effect.
    bool IsStopCheck(int layerIndex) const;

protected:
    void Update() override;

private:
    Routine DestroySoon();

    std::vector<std::string> _stopCheckStateName;
    bool _isPlay = false;
    std::vector<std::function<void()>> _endCallBack;
};

}  // namespace Kovra
