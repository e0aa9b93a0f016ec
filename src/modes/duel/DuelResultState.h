#pragma once

#include "modes/duel/DuelStateManager.h"

namespace Kovra {

class ActorPlayer;

/// The end of a round: both powers count up, the winner is shown, and the sides get their reward
/// and their penalty.
class DuelResultState : public DuelStateBase {
public:
    /// As side I sees it.
    enum class DuelResultType { WillDigit, Drow, Winner, Loser };
    enum class DuelResultStateType { ReadyResult, ShowResult };

    static DuelResultType GetResultType(const ActorPlayer& player, const ActorPlayer& enemy);

    void Init(StateManager& manager) override;
    std::shared_ptr<StateBase> Update(StateManager& manager, float deltaTime) override;

private:
    std::shared_ptr<StateBase> ShowResult(DuelManager& duel);
    void ApplyBuff() const;
    static void WinBuff(ActorPlayer& player);
    static void LoseBuff(ActorPlayer& player);

    DuelResultType _duelReuslt = DuelResultType::Drow;
    DuelResultStateType _state = DuelResultStateType::ReadyResult;
};

}  // namespace Kovra
