/*
 * Settles a duel round in two phases. Init adjusts the powers and fixes the result once; Update
 * then runs the count of the numbers until it ends, fires the win trigger and hands over to
 * ShowResult. That waits for a win's animation, gives both sides their effects and finishes the
 * duel.
 */
#include "modes/duel/DuelResultState.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "modes/duel/DuelGamePlayState.h"
#include "modes/duel/DuelManager.h"
#include "modes/duel/DuelProgressEffectManager.h"

namespace Kovra {

namespace {

constexpr float LeastPower = 0.01f;

// Local and Opponent dereference without a check, so both players must exist for as long as this
// state runs.
ActorPlayer& Local() {
    return *CurrentGame::User(PlayerType::I);
}

ActorPlayer& Opponent() {
    return *CurrentGame::User(PlayerType::Other);
}

}  // namespace

// The result is the first argument's: swapping the arguments swaps Winner and Loser. Only exactly
// equal powers make a draw.
DuelResultState::DuelResultType DuelResultState::GetResultType(const ActorPlayer& player,
                                                               const ActorPlayer& enemy) {
    const float lead = player.Status().DuelPower - enemy.Status().DuelPower;
    if (lead == 0) return DuelResultType::Drow;
    return lead > 0 ? DuelResultType::Winner : DuelResultType::Loser;
}

void DuelResultState::Init(StateManager& manager) {
    DuelManager& duel = DuelOf(manager);
    duel.OffenceUser()->Status().DuelPower = LeastPower;
    duel.StartResultAnimation();

    // Side I is never the weaker: the gauge only decides by how much it wins.
    float& power = Local().Status().DuelPower;
    const float against = Opponent().Status().DuelPower;
    if (power <= against) power = against + LeastPower;
    _duelReuslt = GetResultType(Local(), Opponent());
}

std::shared_ptr<StateBase> DuelResultState::Update(StateManager& manager, float) {
    DuelManager& duel = DuelOf(manager);
    if (_state == DuelResultStateType::ShowResult) return ShowResult(duel);

    duel.UpdateResultAnimationNumber();
    if (duel.IsEndResultAnimationNumber()) {
        // This frame only switches the phase; ShowResult is first asked on the next Update.
        _state = DuelResultStateType::ShowResult;
        duel.ProgressEffectManager()->SetTrigger("ToBolrushWin");
    }
    return nullptr;
}

std::shared_ptr<StateBase> DuelResultState::ShowResult(DuelManager& duel) {
    using enum DuelResultType;
    if (_duelReuslt == Drow) {
        if (duel.CurrentDuelRound < duel.MaxDuelRound) {
            Log::Info("DuelResult - Offence Winer!");
            return std::make_shared<DuelGamePlayState>();
        }
        _duelReuslt = Local().Status().DuelRoll == ActorStatus::Roll::Offence ? Winner : Loser;
    }

    // The name is checked along with the time, because until the trigger has taken effect the
    // animator may report another state that has itself played past 1. A loss waits for nothing.
    const AnimatorStateInfo shown = duel.ProgressEffectManager()->Effect()->CurrentState();
    if (_duelReuslt == Winner && !(shown.IsName("BolrushWin") && shown.NormalizedTime >= 1))
        return nullptr;

    ApplyBuff();
    duel.FinishDuelGame();
    Log::Info("DuelResult - {}", _duelReuslt == Winner ? "Win!" : " Lose...");
    return nullptr;
}

void DuelResultState::ApplyBuff() const {
    // Whatever isn't Winner counts as a win for the opponent, so a draw has to be settled before
    // this call.
    const bool hasWon = _duelReuslt == DuelResultType::Winner;
    WinBuff(hasWon ? Local() : Opponent());
    LoseBuff(hasWon ? Opponent() : Local());
}

void DuelResultState::WinBuff(ActorPlayer& player) {
    player.Status().DuelWinnerChance = true;
    player.Status().LandingTime = 0;
}

void DuelResultState::LoseBuff(ActorPlayer& player) {
    player.Status().SetSpAttackExp(0);
}

}  // namespace Kovra
