/*
 * Moves a gauge's two lines and its ozone level toward the game's counts and plays effects when a
 * count changes. Each frame Update takes the same step for all three: SpawnEffect compares the new
 * count with the stored one, Glide moves the shown value, and the count is stored. The stored
 * counts are thus exact, while Begin, End and Current may lag behind.
 */
#include "presentation/gauges/ClearHoleGaugeUI.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "presentation/effects/AnimatorEffectController.h"

namespace Kovra {

void ClearHoleGaugeUI::GaugeEffect::Describe(Fields& fields) {
    fields("TargetParam", TargetParam);
    fields("Timming", Timming);
    fields("Parent", Parent);
    fields("EffectController", EffectController);
}

void ClearHoleGaugeUI::Describe(Fields& fields) {
    RateGaugeUI::Describe(fields);
    fields("_gaugeEffect", _gaugeEffect);
    fields("_countText", _countText);
    fields("_glideTime", _glideTime);
}

void ClearHoleGaugeUI::Update() {
    const BaseGameData* game = CurrentGame::Data();
    if (!game) return;

    // Read once, before the first step overwrites the stored count, so that all three are treated
    // alike. While it is -1 the values jump to their counts and no effect plays.
    const bool isTracking = currentGameOverOzonCount != -1;
    const auto follow = [&](TargetParamType type, int& stored, float& shown, int count) {
        if (isTracking) {
            SpawnEffect(type, stored, count);
            Glide(shown, count);
        } else {
            shown = static_cast<float>(count);
        }
        stored = count;
    };
    using enum TargetParamType;
    follow(GameOverLine, currentGameOverOzonCount, Begin, game->GetGameOverOzonCount());
    follow(GameClearLine, currentGameClearOzonCount, End, game->GetGameClearOzonCount());
    follow(OzonCount, currentGameOzonCount, Current, game->GetOzonCount());
    Range = game->GetStageSize().x * game->GetStageSize().y;

    if (_countText) _countText->Value = std::to_string(currentGameOzonCount);
    RateGaugeUI::Update();
}

// Fast at first, and at a steady pace over the last cell, so that it does arrive.
void ClearHoleGaugeUI::Glide(float& shown, int count) const {
    constexpr float Haste = 4;
    const auto goal = static_cast<float>(count);
    const float gap = goal - shown;
    const float share = _glideTime > 0 ? Haste * Time::DeltaTime() / _glideTime : 1;
    // With a glide time of 0.4 and a frame of 0.02 the share is 0.2: a gap of 10 closes by 2, a
    // gap of 0.5 by 0.2, and one of 0.1 is closed outright.
    const float stride = share * std::max(std::abs(gap), 1.0f);
    shown = std::abs(gap) <= stride ? goal : shown + std::copysign(stride, gap);
}

void ClearHoleGaugeUI::SpawnEffect(TargetParamType type, int previous, int current) {
    if (current == previous) return;
    const TimmingType direction = current > previous ? TimmingType::Up : TimmingType::Down;
    for (GaugeEffect& effect : _gaugeEffect) {
        if (effect.TargetParam != type || !effect.EffectController) continue;
        // A change from 12 to 9 is Down: it plays the Down and Move effects, not the Up ones.
        if (effect.Timming != TimmingType::Move && effect.Timming != direction) continue;
        // Made at its first use and kept for later changes.
        if (!effect.Instance) {
            effect.Instance = Instantiate(effect.EffectController, effect.Parent)
                                  ->GetComponent<AnimatorEffectController>();
        }
        effect.Instance->Play();
    }
}

}  // namespace Kovra
