#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

/// Shows a ripple wherever a finger comes down, in scenes that have a UI camera.
class InputManagerEffect : public Component {
public:
    static constexpr const char* EFFECT_PATH = "Effect/Common/Template/TapEffect";

    /// One ripple.
    struct InputManagerEffectData {
        Ref<SceneObject> Effect;
        Ref<Animator> EffectAnimator;

        /// False when there is no such template, or it has no animator.
        bool LoadEffect(SceneObject& owner, std::string_view effectResourcesPath);
        void PlayEffect(Vector3 worldPosition) const;
        /// Hides the ripple once it has ended.
        void Update() const;
        /// It has run out and is still shown.
        bool IsEnd() const;
        /// A ripple goes with its owner.
        bool DestoryEffect(std::string_view /*path*/) const { return true; }
    };

    void Describe(Fields& fields) override;
    /// Takes a ripple that has just ended, or else the oldest.
    void PlayInputManagerEffect(Vector3 tartgetPosition);

protected:
    void Awake() override;
    void Update() override;

private:
    int _cacheCountMax = 2;
    std::vector<InputManagerEffectData> _effectDataList;
    int _lastPlayIndex = 0;
};

}  // namespace Kovra
