#include "presentation/shutters/StatusShutters.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"

namespace Kovra {

float TetriminoWaitTimeShutterUI::GetShutterOpenRate() const {
    const Ref<ActorPlayer> player = CurrentGame::User(UserType);
    if (!player) return 1;
    // Reading the wait time would spend this buff before the player's update could apply it.
    if (player->StatusController()->HasBuff(ActorStatusBuff::BuffType::NextWaitTimeZero)) return 1;

    ActorStatus& status = player->Status();
    const float coolTime = status.MaxWaitTime();
    return coolTime > 0 ? 1 - status.WaitTime() / coolTime : 1;
}

float SpecialTetriminoExpShutterUI::Exp() const {
    const Ref<ActorPlayer> player = CurrentGame::User(UserType);
    return player ? player->Status().SpAttackExp() : 0;
}

}  // namespace Kovra
