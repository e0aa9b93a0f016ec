#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "foundation/clocks/GameTimer.h"
#include "modes/duel/DuelResultAniamtionNumber.h"
#include "modes/duel/DuelStateManager.h"

namespace Kovra {

class ActorPlayer;
class DuelProgressEffectManager;
class IActorController;

/// The duels of one game, each from its offer to its end. The *defence* is the side whose put
/// raised the offer, and waits with the piece in its hand; the *offence* is the side that may
/// accept.
class DuelManager {
public:
    enum class DuelStateType { None, Matching, Duel };

    static constexpr const char* DuelGameSettingParameterResourcePath =
        "Data/Duel/DuelGameSettingParameter";
    /// Seconds of game time for which an offer stays open.
    static constexpr float MaxDuelMatchingTime = 5;

    /// The controller is side I's, and outlives the manager.
    DuelManager(DuelProgressEffectManager* progressEffectManager,
                IActorController& playerActorController);
    DuelManager(const DuelManager&) = delete;
    DuelManager& operator=(const DuelManager&) = delete;

    void StartMathcing(ActorPlayer& offenceUser, ActorPlayer& difenceUser);
    static void UserInit(ActorPlayer* player);
    /// An offer that runs out is withdrawn, and the defence stops waiting.
    void UpdateMatching(float deltaTime);
    bool IsMatching() const { return _duelState == DuelStateType::Matching; }
    void MathingComplite() { StartDuelGame(); }

    /// Does nothing unless an offer is open.
    void StartDuelGame();
    void UpdateDuelGame(float deltaTime) { _duelStateManager.Update(deltaTime); }
    void FinishDuelGame();
    bool IsPlayDuelGame() const { return _duelState == DuelStateType::Duel && !_isEndGame; }

    void StartResultAnimation();
    void UpdateResultAnimationNumber();
    bool IsEndResultAnimationNumber() const;
    float GetResultAnimationNumbervalue(PlayerType type) const;

    const DuelGameSettingParameter& GameSettingParams() const { return *_gameSettingParam; }
    /// The age of the open offer.
    const GameTimer& MatchingTimer() const { return _matchingTimer; }
    Ref<ActorPlayer> OffenceUser() const { return _offenceUser; }
    Ref<ActorPlayer> DifenceUser() const { return _difenceUser; }
    Ref<DuelProgressEffectManager> ProgressEffectManager() const { return _progressEffectManager; }
    IActorController& PlayerActorController() const { return _playerActorController; }

    int CurrentDuelRound = 0;
    int MaxDuelRound = 3;

private:
    void WithdrawOffer();

    GameTimer _matchingTimer{MaxDuelMatchingTime};
    DuelStateManager _duelStateManager{*this};
    Ref<ActorPlayer> _offenceUser;
    Ref<ActorPlayer> _difenceUser;
    Ref<DuelProgressEffectManager> _progressEffectManager;
    std::shared_ptr<const DuelGameSettingParameter> _gameSettingParam;
    DuelResultAniamtionNumber _playerResultAniamtionNumber{PlayerType::I};
    DuelResultAniamtionNumber _enemyResultAniamtionNumber{PlayerType::Other};
    IActorController& _playerActorController;
    DuelStateType _duelState = DuelStateType::None;
    bool _isEndGame = false;
};

}  // namespace Kovra
