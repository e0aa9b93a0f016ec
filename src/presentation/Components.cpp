#include "engine/core/ComponentTypes.h"
#include "presentation/badges/SinglePlayItemCountBadgeUI.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/effects/TileEffect.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/reel/SlotReelUI.h"
#include "presentation/screen/GameFieldSizeManager.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/shutters/ItemShutters.h"
#include "presentation/shutters/StatusShutters.h"

namespace Kovra {

void RegisterPresentationComponents(ComponentTypes& types) {
    types.Add<AnimatorEffectController>();
    types.Add<ControllableShutterUI>();
    types.Add<CountBadgeUI>();
    types.Add<GameFieldSizeManager>();
    types.Add<GameProgressEffectManager>();
    types.Add<HolderShutterUI>();
    types.Add<ItemCountShutterUI>();
    types.Add<MainImageDisplayCanvas>();
    types.Add<ReelSymbolUI>();
    types.Add<ResumeAnimatorEffectController>();
    types.Add<SinglePlayItemCountBadgeUI>();
    types.Add<SituationShutterUI>();
    types.Add<SlotReelUI>();
    types.Add<SpecialTetriminoExpShutterUI>();
    types.Add<TetriminoWaitTimeShutterUI>();
    types.Add<TileEffect>();
    types.Add<TileEffectManager>();
}

}  // namespace Kovra
