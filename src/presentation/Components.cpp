#include "engine/core/ComponentTypes.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/screen/GameFieldSizeManager.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/shutters/StatusShutters.h"

namespace Kovra {

void RegisterPresentationComponents(ComponentTypes& types) {
    types.Add<AnimatorEffectController>();
    types.Add<GameFieldSizeManager>();
    types.Add<MainImageDisplayCanvas>();
    types.Add<ResumeAnimatorEffectController>();
    types.Add<ControllableShutterUI>();
    types.Add<HolderShutterUI>();
    types.Add<SpecialTetriminoExpShutterUI>();
    types.Add<TetriminoWaitTimeShutterUI>();
}

}  // namespace Kovra
