#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Kovra {

class AnimatorEffectController;

/// The scene's two duel animations: the duel itself, on whose states its rules wait, and the call
/// to tap.
class DuelProgressEffectManager : public Component {
public:
    enum class DuelProgressEffectType {
        CutIn,
        CutInThrough,
        BolrushSpawn,
        Bolrush,
        BolrushWin,
        End
    };

    void Describe(Fields& fields) override;

    void PlayAniamtion(DuelProgressEffectType type, std::function<void()> callback = nullptr);
    void SetTrigger(std::string_view triggerKey);
    void ShowTapAnnouce();
    void HideTapAnnounce();

    /// The duel's animator.
    Ref<Animator> Effect() const;

private:
    /// State names, by `DuelProgressEffectType`.
    std::array<std::string, 6> _animationKeys{"CutInSpawn", "CutInThrough", "BolrushSpawn",
                                              "Bolrush",    "BolrushWin",   "End"};
    Ref<AnimatorEffectController> _duelAnimation;
    Ref<AnimatorEffectController> _tapAnnounce;
};

}  // namespace Kovra
