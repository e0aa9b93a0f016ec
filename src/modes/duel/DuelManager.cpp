/*
 * Carries a duel from offer to end through _duelState: StartMathcing opens the offer, and then
 * either UpdateMatching withdraws it when its timer runs out or StartDuelGame turns it into a
 * duel. FinishDuelGame returns the state to None. The rounds themselves run in _duelStateManager,
 * and the flags on the two players are kept in step with the state here.
 */
#include "modes/duel/DuelManager.h"

#include "actors/players/ActorPlayer.h"
#include "engine/core/Fields.h"
#include "modes/duel/DuelProgressEffectManager.h"

namespace Kovra {

DuelManager::DuelManager(DuelProgressEffectManager* progressEffectManager,
                         IActorController& playerActorController)
    : _progressEffectManager(progressEffectManager),
      _gameSettingParam(
          Resources::Load<DuelGameSettingParameter>(DuelGameSettingParameterResourcePath)),
      _playerActorController(playerActorController) {}

void DuelManager::StartMathcing(ActorPlayer& offenceUser, ActorPlayer& difenceUser) {
    _offenceUser = &offenceUser;
    // Has to precede the roll, because UserInit resets it to None.
    UserInit(&offenceUser);
    offenceUser.Status().DuelRoll = ActorStatus::Roll::Offence;
    offenceUser.IsAcceptDuel = true;

    _difenceUser = &difenceUser;
    UserInit(&difenceUser);
    difenceUser.Status().DuelRoll = ActorStatus::Roll::Defense;
    difenceUser.Status().IsDuelMathingWait = true;

    _duelState = DuelStateType::Matching;
    // The clock has stopped itself at its limit; left so, no offer would ever run out.
    _matchingTimer.Reset();
    _matchingTimer.Play();
    if (difenceUser.PlayerType == PlayerType::I) {
        _progressEffectManager->PlayAniamtion(
            DuelProgressEffectManager::DuelProgressEffectType::CutIn);
    }
}

void DuelManager::UserInit(ActorPlayer* player) {
    if (!player) return;
    player->Status().DuelPower = 0;
    player->Status().DuelRoll = ActorStatus::Roll::None;
}

void DuelManager::UpdateMatching(float deltaTime) {
    _matchingTimer.Update(deltaTime);
    // The timer is not stopped when an offer is accepted, so the state is tested too; otherwise a
    // duel under way would be withdrawn once 5 seconds had passed.
    if (IsMatching() && _matchingTimer.IsTimeOver()) WithdrawOffer();
}

void DuelManager::WithdrawOffer() {
    _duelState = DuelStateType::None;
    // UserInit clears power and roll but not these two waiting flags, so they are dropped
    // separately.
    _offenceUser->IsAcceptDuel = false;
    _difenceUser->Status().IsDuelMathingWait = false;
    UserInit(_offenceUser);
    UserInit(_difenceUser);
}

void DuelManager::StartDuelGame() {
    // A second accept finds the state at Duel and returns, so a running duel is not restarted. An
    // open offer also guarantees that both users are set.
    if (!IsMatching()) return;
    CurrentDuelRound = 0;
    // FinishDuelGame left this true after the previous duel, and IsPlayDuelGame would stay false.
    _isEndGame = false;
    _duelState = DuelStateType::Duel;
    _duelStateManager.Start();
    _difenceUser->Status().IsDuelMathingWait = false;
    _progressEffectManager->SetTrigger("ToBolrushSpawn");
}

void DuelManager::FinishDuelGame() {
    _isEndGame = true;
    _duelState = DuelStateType::None;
}

void DuelManager::StartResultAnimation() {
    _enemyResultAniamtionNumber.Start();
    _playerResultAniamtionNumber.Start();
}

void DuelManager::UpdateResultAnimationNumber() {
    _enemyResultAniamtionNumber.Update();
    _playerResultAniamtionNumber.Update();
}

bool DuelManager::IsEndResultAnimationNumber() const {
    return _playerResultAniamtionNumber.IsDirectionEnd &&
           _enemyResultAniamtionNumber.IsDirectionEnd;
}

float DuelManager::GetResultAnimationNumbervalue(PlayerType type) const {
    return (type == PlayerType::I ? _playerResultAniamtionNumber : _enemyResultAniamtionNumber)
        .Current;
}

}  // namespace Kovra
