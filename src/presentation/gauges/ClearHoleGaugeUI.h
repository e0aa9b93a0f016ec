#pragma once

#include "presentation/gauges/RateGaugeUI.h"

namespace Kovra {

class AnimatorEffectController;

/// The ozone gauge: the bar is the board's ozone, the markers the counts at which the game is lost
/// and won. Each of the three can play effects when it moves.
class ClearHoleGaugeUI : public RateGaugeUI {
public:
    enum class TargetParamType { GameOverLine, GameClearLine, OzonCount };
    enum class TimmingType { Move, Up, Down };

    struct GaugeEffect {
        TargetParamType TargetParam = TargetParamType::GameOverLine;
        TimmingType Timming = TimmingType::Move;
        Ref<SceneObject> Parent;
        std::shared_ptr<Template> EffectController;
        /// Made on first use.
        Ref<AnimatorEffectController> Instance;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void SpawnEffect(TargetParamType type, int previous, int current);

protected:
    void Update() override;

private:
    /// Moves a shown value this frame's part of the way to its count.
    void Glide(float& shown, int count) const;

    std::vector<GaugeEffect> _gaugeEffect;
    /// Optional; takes the ozone count.
    Ref<Text> _countText;
    /// About how many seconds the bar and the markers take to reach a new count; at 0 they jump.
    float _glideTime = 0;

    /// -1 until the first update.
    int currentGameOverOzonCount = -1;
    int currentGameClearOzonCount = -1;
    int currentGameOzonCount = -1;
};

}  // namespace Kovra
