/*
 * Enters the component types of the battle, duel, replay, single and touch modes into the table it
 * is given, with one Add per type. The types are named at compile time, so a renamed or removed
 * one stops the build here.
 */
#include "engine/core/ComponentTypes.h"
#include "modes/battle/BattleLink.h"
#include "modes/battle/BattleLobby.h"
#include "modes/battle/Server.h"
#include "modes/duel/DuelProgressEffectManager.h"
#include "modes/replay/ReplaySelector.h"
#include "modes/single/ClearGameBoardAnimationEvent.h"
#include "modes/touch/ActorStateUIEventActivator.h"
#include "modes/touch/ContinueEvents.h"
#include "modes/touch/DuelAcceptUIEvent.h"
#include "modes/touch/HolderEvents.h"
#include "modes/touch/PauseEvents.h"
#include "modes/touch/TetriminoEvents.h"

namespace Kovra {

// The list is kept in alphabetical order. A component left out of it still compiles, so a new one
// has to be added by hand, together with its header above.
void RegisterModesComponents(ComponentTypes& types) {
    types.Add<ActorStateUIEventActivator>();
    types.Add<BattleLink>();
    types.Add<BattleLobby>();
    types.Add<CancelTetriminoEvent>();
    types.Add<ClearGameBoardAnimationEvent>();
    types.Add<ContinueCancelEvent>();
    types.Add<ContinueEvent>();
    types.Add<DuelAcceptUIEvent>();
    types.Add<DuelProgressEffectManager>();
    types.Add<FactoryShutterEvent>();
    types.Add<ForcePutTetriminoEvent>();
    types.Add<HolderControllerEvent>();
    types.Add<LandingTetriminoEvent>();
    types.Add<PauseEvent>();
    types.Add<PauseReturnEvent>();
    types.Add<PauseWithCancelTetriminoEvent>();
    types.Add<ReplaySelector>();
    types.Add<RetireEvent>();
    types.Add<Server>();
}

}  // namespace Kovra
