#include "engine/core/ComponentTypes.h"
#include "presentation/badges/SinglePlayItemCountBadgeUI.h"
#include "presentation/controls/ToggleSwitch.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/effects/TileEffect.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/reel/SlotReelUI.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/RenderTargetCamera.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/FadeAnimationEvent.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/HolderShutterEffect.h"
#include "presentation/effects/InputManagerEffect.h"
#include "presentation/effects/OzonRangeBlick.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/effects/TileEffect.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/gauges/GaugeGuideIconUI.h"
#include "presentation/listeners/ComboListeners.h"
#include "presentation/listeners/GameContinueEventListener.h"
#include "presentation/listeners/PutListeners.h"
#include "presentation/listeners/SoundListeners.h"
#include "presentation/metaball/HoleSeedRenderer.h"
#include "presentation/metaball/MetaBall2D.h"
#include "presentation/metaball/MetaBallParamterManager.h"
#include "presentation/screen/AreaFitters.h"
#include "presentation/screen/CameraFitters.h"
#include "presentation/screen/GameFieldSizeManager.h"
#include "presentation/screen/GameTypeAutoColorChanger.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/shutters/ItemShutters.h"
#include "presentation/shutters/StatusShutters.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPlayers.h"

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
    types.Add<BGMPlayer>();
    types.Add<CameraFollower>();
    types.Add<CameraSetter>();
    types.Add<CameraShake>();
    types.Add<CameraShakeManager>();
    types.Add<ComboResultEvaluteEventListener>();
    types.Add<ComboSoundEventListener>();
    types.Add<ControllableShutterUI>();
    types.Add<FadeAnimationEvent>();
    types.Add<FitCameraToImage>();
    types.Add<FitCanvas>();
    types.Add<FitScreen>();
    types.Add<FixAspectRatio>();
    types.Add<GameContinueEventListener>();
    types.Add<GameFieldSizeManager>();
    types.Add<GameFieldSizeSetter>();
    types.Add<GameProgressEffectManager>();
    types.Add<GameTypeAutoColorChanger>();
    types.Add<GaugeGuideIconUI>();
    types.Add<HolderShutterEffect>();
    types.Add<HolderShutterUI>();
    types.Add<HolderSoundEventListener>();
    types.Add<HoleSeedRenderer>();
    types.Add<InputManagerEffect>();
    types.Add<MainImageDisplayCanvas>();
    types.Add<MetaBall2D>();
    types.Add<MetaBallParamterManager>();
    types.Add<MetaBallSeedBlur>();
    types.Add<MultiSERequestArgument>();
    types.Add<OzonRangeBlick>();
    types.Add<OzonToKovraGaugeEffectEventListener>();
    types.Add<PutTetriminoCameraShakeEventListener>();
    types.Add<PuttetriminoEffectEventListener>();
    types.Add<RenderTargetCamera>();
    types.Add<RenderTargetImage>();
    types.Add<ResumeAnimatorEffectController>();
    types.Add<ResumeController>();
    types.Add<RouletteSoundEventListener>();
    types.Add<SEPlayer>();
    types.Add<SERequestArgument>();
    types.Add<SERequestArgumentBase>();
    types.Add<SequenceBGMEventListener>();
    types.Add<SequenceSEEventListener>();
    types.Add<SetCanvasAreaSize>();
    types.Add<SoundAnimationEvent>();
    types.Add<SoundManager>();
    types.Add<SpecialTetriminoExpShutterUI>();
    types.Add<TetriminoHolderShutterEffect>();
    types.Add<TetriminoWaitTimeShutterUI>();
    types.Add<TileEffect>();
    types.Add<TileEffectManager>();
    types.Add<TileSoundEventListener>();
    types.Add<VirtualTouchAreaUI>();
    types.Add<ToggleSwitch>();
    types.Add<SoundManager>();
    types.Add<BGMPlayer>();
}

}  // namespace Kovra
