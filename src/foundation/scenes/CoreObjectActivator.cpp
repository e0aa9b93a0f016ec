/*
 * Switches the core object off when the component starts, polls the loader once a frame, and
 * switches the object on when loading is over. Without a scene loader the object keeps the state
 * it has.
 */
#include "foundation/scenes/CoreObjectActivator.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"

namespace Kovra {

void CoreObjectActivator::Describe(Fields& fields) {
    fields("_coreObject", _coreObject);
}

void CoreObjectActivator::Start() {
    if (Main::Instance()->SceneLoader) StartRoutine(ActivateAfterLoad());
}

// If the loader is already past its Load state, both switches happen in the same step.
Routine CoreObjectActivator::ActivateAfterLoad() {
    const SceneLoader& loader = *Main::Instance()->SceneLoader;
    SetActivate(false);
    while (loader.LoadState == SceneLoader::LoadStateType::Load) co_await NextFrame{};
    SetActivate(true);
}

}  // namespace Kovra
