/*
 * Registers the foundation's component types with the `ComponentTypes` it is handed. Nothing is
 * registered until `RegisterFoundationComponents` runs, so it has to be called before these types
 * are looked up there. Each type is a template argument, which is why the headers that define them
 * are included here.
 */
#include "engine/core/ComponentTypes.h"
#include "foundation/application/FixFrameChecker.h"
#include "foundation/cameras/CameraContainer.h"
#include "foundation/clocks/PauseManager.h"
#include "foundation/resources/CacheResourceBase.h"
#include "foundation/resources/CacheResourceManager.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/routines/TheadDispacther.h"
#include "foundation/scenes/CoreObjectActivator.h"
#include "foundation/scenes/DontDestroyObject.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "foundation/scenes/SceneObjectContainer.h"
#include "foundation/screen/HeaderFooterManager.h"
#include "foundation/screen/ScreenCapture.h"
#include "foundation/transitions/Transition.h"
#include "foundation/transitions/TransitionManager.h"

namespace Kovra {

// The calls are kept in alphabetical order by type, which makes a gap or a duplicate easy to spot.
// A type added here also needs its header above.
void RegisterFoundationComponents(ComponentTypes& types) {
    types.Add<AreaMapManager>();
    types.Add<CacheResourceBase>();
    types.Add<CacheResourceManager>();
    types.Add<CameraContainer>();
    types.Add<CoreObjectActivator>();
    types.Add<DontDestroyObject>();
    types.Add<EndingManager>();
    types.Add<FixFrameChecker>();
    types.Add<GamePlayScene>();
    types.Add<GameResultManager>();
    types.Add<HeaderFooterManager>();
    types.Add<MenuScene>();
    types.Add<PauseManager>();
    types.Add<ResourceManager>();
    types.Add<SceneObjectContainer>();
    types.Add<ScreenCapture>();
    types.Add<TheadDispacther>();
    types.Add<Transition>();
    types.Add<TransitionManager>();
}

}  // namespace Kovra
