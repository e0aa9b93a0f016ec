/*
 * Enters the presentation layer's component classes into the `ComponentTypes` registry that the
 * caller passes in. The code is one flat run of `Add` calls, with no condition and no state of its
 * own, and a class is identified by its template argument alone. Since the types are named
 * directly, the header of a new component has to be included here before its entry compiles.
 */
#include "engine/core/ComponentTypes.h"
#include "presentation/badges/SinglePlayItemCountBadgeUI.h"
#include "presentation/camera/CameraShake.h"
#include "presentation/camera/RenderTargetCamera.h"
#include "presentation/combos/ComboCounters.h"
#include "presentation/combos/ComboFrameUI.h"
#include "presentation/combos/ComboPopups.h"
#include "presentation/combos/MovingScoreManager.h"
#include "presentation/controls/ControlAddOns.h"
#include "presentation/controls/ToggleSwitch.h"
#include "presentation/duel/DuelAcceptUI.h"
#include "presentation/duel/DuelGauges.h"
#include "presentation/duel/DuelPowerNumberUI.h"
#include "presentation/effects/AnimatorEffectController.h"
#include "presentation/effects/FadeAnimationEvent.h"
#include "presentation/effects/GameProgressEffectManager.h"
#include "presentation/effects/HolderShutterEffect.h"
#include "presentation/effects/InputManagerEffect.h"
#include "presentation/effects/LimitWording.h"
#include "presentation/effects/OzonRangeBlick.h"
#include "presentation/effects/ResumeAnimatorEffectController.h"
#include "presentation/effects/TileEffect.h"
#include "presentation/effects/TileEffectManager.h"
#include "presentation/gauges/ClearHoleGaugeUI.h"
#include "presentation/gauges/GaugeGuideIconUI.h"
#include "presentation/gauges/RelativeScoreGaugeUI.h"
#include "presentation/gauges/RenderTargetImageUI.h"
#include "presentation/gauges/RepetitionRateGaugeUI.h"
#include "presentation/listeners/ComboListeners.h"
#include "presentation/listeners/GameContinueEventListener.h"
#include "presentation/listeners/PutListeners.h"
#include "presentation/listeners/SoundListeners.h"
#include "presentation/metaball/HoleSeedRenderer.h"
#include "presentation/metaball/MetaBall2D.h"
#include "presentation/metaball/MetaBallParamterManager.h"
#include "presentation/numbers/OneDigitNumberImageUI.h"
#include "presentation/reel/SlotReelUI.h"
#include "presentation/results/ContinueUIController.h"
#include "presentation/results/EndlessPlayResultManager.h"
#include "presentation/results/MissionSuccessUI.h"
#include "presentation/results/ResultNumberTexts.h"
#include "presentation/results/ResultPointMeterUI.h"
#include "presentation/results/ResultUIController.h"
#include "presentation/scores/ScoreReadouts.h"
#include "presentation/scores/SpriteScores.h"
#include "presentation/screen/AreaFitters.h"
#include "presentation/screen/CameraFitters.h"
#include "presentation/screen/GameFieldSizeManager.h"
#include "presentation/screen/GameTypeAutoColorChanger.h"
#include "presentation/screen/MainImageDisplayCanvas.h"
#include "presentation/shutters/FeatureLockUI.h"
#include "presentation/shutters/ItemShutters.h"
#include "presentation/shutters/ItemStockRowUI.h"
#include "presentation/shutters/StatusShutters.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPlayers.h"
#include "presentation/status/Counters.h"
#include "presentation/status/EmotionActorUI.h"
#include "presentation/status/EnemyIndicators.h"
#include "presentation/windows/PauseWindows.h"
#include "presentation/windows/TutorialUI.h"

namespace Kovra {

// The entries are sorted by name, capitals before small letters, and a new one goes in its sorted
// place. The sorting pays no heed to inheritance or to which header declares a class, so a derived
// class may come before its base. A type listed here must be complete and visible from namespace
// `Kovra`.
void RegisterPresentationComponents(ComponentTypes& types) {
    types.Add<AnimationScoreUI>();
    types.Add<AnimatorEffectController>();
    types.Add<BGMPlayer>();
    // Declared beside `RenderTargetCamera`, as is `ResumeController`; a header may bring several
    // components, so look for the class and not for a header of its name.
    types.Add<CameraFollower>();
    types.Add<CameraSetter>();
    // Sits on the shake templates. `CameraShakeManager::Play` looks for it on the copy that it
    // makes, and throws away a copy that has none.
    types.Add<CameraShake>();
    // Belongs on the object of the camera itself, because it fetches the `Camera` from its own
    // object.
    types.Add<CameraShakeManager>();
    types.Add<ChainNumberUI>();
    types.Add<ClearHoleGaugeUI>();
    types.Add<CloseButtonUI>();
    types.Add<ColorGroup>();
    types.Add<ComboChainUI>();
    types.Add<ComboCountUI>();
    // Has no field for the board's view: it finds the `GameFieldUI` through `PlayState` when it
    // starts.
    types.Add<ComboFrameUI>();
    types.Add<ComboResultEvaluteEventListener>();
    // Extends `NumberImageUI`, which follows much further down, and describes the inherited fields
    // along with its own.
    types.Add<ComboScoreUI>();
    types.Add<ComboScoreUIEventLithtener>();
    types.Add<ComboSoundEventListener>();
    types.Add<ComboTimeGaugeUI>();
    types.Add<ComboTimeNumberUI>();
    types.Add<ComboUIController>();
    types.Add<ComboUIManager>();
    types.Add<ContinueUIController>();
    types.Add<ControllableShutterUI>();
    // A concrete base class: used by itself it shows 0, as its `GetCount` returns that until a
    // subclass overrides it.
    types.Add<CountBadgeUI>();
    types.Add<CountDownOzonUI>();
    types.Add<DirectionTimerUI>();
    types.Add<DuelAcceptUI>();
    types.Add<DuelCurrentPowerGaugeUI>();
    types.Add<DuelMatchingAcceptTimeGaugeUI>();
    types.Add<DuelPowerNumberUI>();
    types.Add<DuelTotalPowerGaugeUI>();
    types.Add<EmotionActorUI>();
    types.Add<EndlessPlayResultManager>();
    types.Add<EndlessPlayResultNumberTextUI>();
    types.Add<EnemyCountBadgeUI>();
    types.Add<EnemyCounterShutterUI>();
    types.Add<FadeAnimationEvent>();
    // Lives in another namespace, so it is the one entry that has to be qualified. It is sorted
    // under that namespace, and is a different type from `TutorialUI` near the end.
    types.Add<Fairo::Tutorial>();
    types.Add<FeatureLockUI>();
    types.Add<FitCameraToImage>();
    types.Add<FitCanvas>();
    types.Add<FitScreen>();
    types.Add<FixAspectRatio>();
    types.Add<ForecastScoreUI>();
    types.Add<GameContinueEventListener>();
    types.Add<GameFieldSizeManager>();
    types.Add<GameFieldSizeSetter>();
    types.Add<GameProgressEffectManager>();
    types.Add<GameRecordeScoreUI>();
    types.Add<GameTypeAutoColorChanger>();
    types.Add<GaugeGuideIconUI>();
    types.Add<HighScoreSpriteUI>();
    types.Add<HighScoreTextUI>();
    types.Add<HolderShutterEffect>();
    types.Add<HolderShutterUI>();
    types.Add<HolderSoundEventListener>();
    types.Add<HoleSeedRenderer>();
    types.Add<ImmediateNumberUI>();
    types.Add<InputManagerEffect>();
    types.Add<ItemCountShutterUI>();
    types.Add<ItemStockRowUI>();
    types.Add<LerpNumberUI>();
    types.Add<LevelCounterUI>();
    types.Add<LimitWording>();
    types.Add<MainImageDisplayCanvas>();
    types.Add<MetaBall2D>();
    types.Add<MetaBallParamterManager>();
    types.Add<MetaBallSeedBlur>();
    types.Add<MissionSuccessUI>();
    types.Add<MissionSuccessUIController>();
    types.Add<MovingScoreManager>();
    types.Add<MovingScoreUIContorller>();
    types.Add<MultiPlayResultNumberTextUI>();
    types.Add<MultiPlayResultScoreMeterUI>();
    types.Add<MultiPlayScoreUI>();
    types.Add<MultiSERequestArgument>();
    types.Add<NumberAnimationUI>();
    types.Add<NumberImageUI>();
    types.Add<NumberSpriteUI>();
    types.Add<NumberTextUI>();
    types.Add<OneDigitNumberAnmationUI>();
    types.Add<OneDigitNumberImageUI>();
    types.Add<OzonRangeBlick>();
    types.Add<OzonToKovraGaugeEffectEventListener>();
    types.Add<PausePopUpWindowUI>();
    types.Add<PauseUI>();
    types.Add<PlayTimeTextUI>();
    types.Add<PutTetriminoCameraShakeEventListener>();
    // Spelled with a small "t" after "Put", unlike the entry before it, which is why it sorts
    // second. The class name has to be written exactly so.
    types.Add<PuttetriminoEffectEventListener>();
    types.Add<RateGaugeUI>();
    types.Add<ReelSymbolUI>();
    types.Add<RelativeScoreGaugeUI>();
    // Works on a camera given as a field, which may sit on another object, unlike
    // `CameraFollower`, which uses the one on its own.
    types.Add<RenderTargetCamera>();
    types.Add<RenderTargetImageUI>();
    types.Add<RepetitionRateGaugeUI>();
    types.Add<ResultPointMeterUI>();
    types.Add<ResultUIController>();
    types.Add<ResumeAnimatorEffectController>();
    // An empty class without fields or behaviour, which still gets its entry as a component type.
    types.Add<ResumeController>();
    types.Add<RetireUI>();
    types.Add<RouletteSoundEventListener>();
    // The two capitals put this and the next two entries ahead of `ScoreSpriteUI`.
    types.Add<SEPlayer>();
    types.Add<SERequestArgument>();
    types.Add<SERequestArgumentBase>();
    types.Add<ScoreSpriteUI>();
    types.Add<SequenceBGMEventListener>();
    types.Add<SequenceSEEventListener>();
    types.Add<SetCanvasAreaSize>();
    // Inherits `CountBadgeUI::Describe`, which names the text alone. Its `UserType` and `ItemType`
    // are no described fields, so they stay `Unknown` and `None` until code sets them.
    types.Add<SinglePlayItemCountBadgeUI>();
    types.Add<SinglePlayResultNumberTextUI>();
    types.Add<SinglePlayResultScoreMeterUI>();
    types.Add<SituationShutterUI>();
    types.Add<SliderText>();
    types.Add<SlotReelUI>();
    types.Add<SnapSlider>();
    types.Add<SoundAnimationEvent>();
    types.Add<SoundManager>();
    types.Add<SpecialTetriminoExpShutterUI>();
    types.Add<SumScoreUI>();
    types.Add<TetriminoHolderShutterEffect>();
    types.Add<TetriminoWaitTimeShutterUI>();
    types.Add<TileEffect>();
    types.Add<TileEffectManager>();
    types.Add<TileSoundEventListener>();
    types.Add<TimerUI>();
    types.Add<ToggleImage>();
    types.Add<ToggleSwitch>();
    types.Add<TutorialUI>();
    types.Add<UserStatusScoreUI>();
    types.Add<VirtualTouchAreaUI>();
    types.Add<ZevirCountUI>();
}

}  // namespace Kovra
