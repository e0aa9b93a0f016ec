#pragma once

#include "engine/core/Component.h"
#include "modes/core/ProgressEffectType.h"

namespace Kovra {

class AnimatorEffectController;

/// The announcements with which a game starts and ends.
class GameProgressEffectManager : public Component {
public:
    using ProgressEffectType = Kovra::ProgressEffectType;

    /// A scene sets those that its mode plays.
    struct ProgressEffect {
        Ref<AnimatorEffectController> GameStartEffect;
        Ref<AnimatorEffectController> GameWinEffect;
        Ref<AnimatorEffectController> GameLoseEffect;
        Ref<AnimatorEffectController> GameClearEffect;
        Ref<AnimatorEffectController> GameFailedEffect;
        Ref<AnimatorEffectController> GameOverEffect;
        Ref<AnimatorEffectController> StailmateEffect;
        Ref<AnimatorEffectController> TimeUpEffect;
        Ref<AnimatorEffectController> ContinueEffect;

        void Describe(Fields& fields);
        Ref<AnimatorEffectController> GetEffectFromProgressEffectType(
            ProgressEffectType type) const;
    };

    void Describe(Fields& fields) override;

    /// An announcement that the scene lacks is logged as an error, and never plays.
    void PlayEffect(ProgressEffectType type);
    bool IsPlayEffect(ProgressEffectType type) const;

private:
    ProgressEffect _effects;
};

}  // namespace Kovra
