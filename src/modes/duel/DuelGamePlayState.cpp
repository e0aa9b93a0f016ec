/*
 * Plays one duel round as a small state machine. Update first waits for the animator to reach the
 * clash, then advances the gauge each frame and copies its power to the player's status. A touch
 * or the end of the time hands over to DuelResultState.
 */
#include "modes/duel/DuelGamePlayState.h"

#include <cmath>

#include "actors/players/IActorController.h"
#include "actors/status/ActorStatus.h"
#include "engine/animation/Animator.h"
#include "modes/duel/DuelManager.h"
#include "modes/duel/DuelProgressEffectManager.h"
#include "modes/duel/DuelResultState.h"

namespace Kovra {

void DuelGamePlayState::GaugeStopDuelGame::Init(const DuelGameSettingParameter& settings) {
    FullGaugeCurve = settings.FullGaugeCurve();
    EmptyGaugeCurve = settings.EmptyGaugeCurve();
    ToFullTime = settings.ToFullTime();
    ToEmptyTime = settings.ToEmptyTime();
    ServiceTime = settings.ServiceTime();
    GameTime = settings.GameTime();
}

void DuelGamePlayState::GaugeStopDuelGame::Update(float deltaTime) {
    ElapsedTime += deltaTime;
    PowerRate = CalcPowerRate();
}

float DuelGamePlayState::GaugeStopDuelGame::CalcPowerRate() const {
    const float fallBegins = ToFullTime + ServiceTime;
    const float cycle = fallBegins + ToEmptyTime;
    if (IsOver() || cycle <= 0) return 0;

    const float time = std::fmod(ElapsedTime, cycle);
    // A filling time of 0 fails this test, so it is never divided by.
    if (time < ToFullTime) return FullGaugeCurve.Evaluate(time / ToFullTime);
    if (time < fallBegins) return 1;
    return EmptyGaugeCurve.Evaluate(Clamp01((time - fallBegins) / ToEmptyTime));
}

void DuelGamePlayState::Init(StateManager& manager) {
    DuelManager& duel = DuelOf(manager);
    _game.Init(duel.GameSettingParams());
    ++duel.CurrentDuelRound;
}

std::shared_ptr<StateBase> DuelGamePlayState::Update(StateManager& manager, float deltaTime) {
    const DuelManager& duel = DuelOf(manager);
    DuelProgressEffectManager& effects = *duel.ProgressEffectManager();
    if (_state == DuelGamePlayStateType::GameStart) {
        if (effects.Effect()->CurrentState().IsName("Bolrush")) {
            _state = DuelGamePlayStateType::PlayerInputWaiting;
            effects.ShowTapAnnouce();
        }
        // The gauge has not been updated yet, so the wait for the clash costs no playing time.
        return nullptr;
    }

    const IActorController& player = duel.PlayerActorController();
    _game.Update(deltaTime);
    // Written before the test for the end, so the result sees this frame's power; once time is up
    // that is 0.
    player.Status().DuelPower = _game.PowerRate;
    if (!_game.IsOver() && !player.IsTouchDown()) return nullptr;

    effects.HideTapAnnounce();
    return std::make_shared<DuelResultState>();
}

}  // namespace Kovra
