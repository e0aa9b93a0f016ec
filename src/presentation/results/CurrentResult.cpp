/*
 * Finds the result screen in the running scene and hands out its record by reference, or throws
 * when there is none.
 */
#include "presentation/results/CurrentResult.h"

#include "board/records/ResultData.h"
#include "engine/core/World.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuSceneKinds.h"
#include "presentation/results/EndlessPlayResultManager.h"

namespace Kovra::CurrentResult {

const BaseResultData& OfMenu() {
    const auto screen = Main::Instance()->CurrentMenuScene().As<GameResultManager>();
    if (!screen || !screen->ResultData) throw Error("The scene is no result screen");
    return *screen->ResultData;
}

const MultiPlayResultData& OfVersus() {
    // The cast gives null for a record of another kind, such as a single result.
    const auto* result = dynamic_cast<const MultiPlayResultData*>(&OfMenu());
    if (!result) throw Error("The scene shows no versus result");
    return *result;
}

const BaseResultData& OfEndless() {
    // The endless result lies inside a play scene, so it is searched for among the components
    // instead of through the menu scene.
    const auto screen = World::FindFirst<EndlessPlayResultManager>();
    if (!screen || !screen->ResultData()) throw Error("The scene shows no endless result");
    return *screen->ResultData();
}

}  // namespace Kovra::CurrentResult
