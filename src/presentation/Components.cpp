#include "engine/core/ComponentTypes.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/effects/TileEffect.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/screen/GameFieldSizeManager.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/shutters/StatusShutters.h"

namespace Kovra {

void RegisterPresentationComponents(ComponentTypes& types) {
    types.Add<AnimatorEffectController>();
    types.Add<GameFieldSizeManager>();
    types.Add<GameProgressEffectManager>();
    types.Add<MainImageDisplayCanvas>();
    types.Add<ResumeAnimatorEffectController>();
    types.Add<ControllableShutterUI>();
    types.Add<HolderShutterUI>();
    types.Add<SpecialTetriminoExpShutterUI>();
    types.Add<TetriminoWaitTimeShutterUI>();
    types.Add<TileEffect>();
    types.Add<TileEffectManager>();
}

}  // namespace Kovra
