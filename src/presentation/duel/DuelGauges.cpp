/*
 * Drives three duel gauges, each of which reads its value anew in its Update and hands it to
 * ShowRate as a share of 1. Two take versus play's duel manager as their source, the third the
 * status of the side's player.
 */
#include "presentation/duel/DuelGauges.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "modes/duel/DuelManager.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

namespace {

void ShowRate(RateGaugeUI& gauge, float rate) {
    gauge.Current = rate;
    gauge.Range = 1;
    gauge.SetRateGageSign();
}

}  // namespace

void DuelMatchingAcceptTimeGaugeUI::Update() {
    const MultiPlayProcessor* game = MultiPlayProcessor::Current();
    // Outside versus play Current and Range keep their last values.
    if (!game) return SetRateGageSign();
    const GameTimer& clock = game->DuelManagerInstance().MatchingTimer();
    // With 3 left of a limit of 12 the gauge stands at 0.25.
    ShowRate(*this, clock.RemainingTime() / clock.LimitTime);
}

void DuelCurrentPowerGaugeUI::Describe(Fields& fields) {
    RateGaugeUI::Describe(fields);
    fields("_player", _player);
}

void DuelCurrentPowerGaugeUI::Update() {
    if (const auto player = CurrentGame::User(_player)) ShowRate(*this, player->Status().DuelPower);
}

void DuelTotalPowerGaugeUI::Describe(Fields& fields) {
    RateGaugeUI::Describe(fields);
    fields("_player", _player);
}

void DuelTotalPowerGaugeUI::Update() {
    if (const MultiPlayProcessor* game = MultiPlayProcessor::Current()) {
        ShowRate(*this, game->DuelManagerInstance().GetResultAnimationNumbervalue(_player));
    }
}

}  // namespace Kovra
