#include "presentation/gauges/ClearHoleGaugeUI.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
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
}

void ClearHoleGaugeUI::Update() {
    const BaseGameData* game = CurrentGame::Data();
    if (!game) return;

    const bool isTracking = currentGameOverOzonCount != -1;
    const auto follow = [&](TargetParamType type, int& stored, int count) {
        if (isTracking) SpawnEffect(type, stored, count);
        stored = count;
        return static_cast<float>(count);
    };
    Begin = follow(TargetParamType::GameOverLine, currentGameOverOzonCount,
                   game->GetGameOverOzonCount());
    End = follow(TargetParamType::GameClearLine, currentGameClearOzonCount,
                 game->GetGameClearOzonCount());
    Current = follow(TargetParamType::OzonCount, currentGameOzonCount, game->GetOzonCount());
    Range = game->GetStageSize().x * game->GetStageSize().y;

    if (_countText) _countText->Value = std::to_string(currentGameOzonCount);
    RateGaugeUI::Update();
}

void ClearHoleGaugeUI::SpawnEffect(TargetParamType type, int previous, int current) {
    if (current == previous) return;
    const TimmingType direction = current > previous ? TimmingType::Up : TimmingType::Down;
    for (GaugeEffect& effect : _gaugeEffect) {
        if (effect.TargetParam != type || !effect.EffectController) continue;
        if (effect.Timming != TimmingType::Move && effect.Timming != direction) continue;
        if (!effect.Instance) {
            effect.Instance = Instantiate(effect.EffectController, effect.Parent)
                                  ->GetComponent<AnimatorEffectController>();
        }
        effect.Instance->Play();
    }
}

}  // namespace Kovra
