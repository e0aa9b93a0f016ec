/*
 * Picks the processor class for a game type and hands the new object to the caller, who owns it.
 * Each one gets the same process data and scene object manager.
 */
#include "modes/core/GameProcessorFactory.h"

#include "modes/battle/BattlePlayProcessor.h"
#include "modes/endless/EndlessPlayProcessor.h"
#include "modes/single/SinglePlayProcessor.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

std::unique_ptr<GameProcessorBase> GameProcessorFactory::CreateGameProcessor(
    AppDefine::GameType gameType, IProcessData* processData,
    SceneObjectContainerManager& containerManager) {
    switch (gameType) {
        case AppDefine::GameType::Single:
            return std::make_unique<SinglePlayProcessor>(processData, containerManager);
        case AppDefine::GameType::Endless:
            return std::make_unique<EndlessPlayProcessor>(processData, containerManager);
        case AppDefine::GameType::Multi:
            return std::make_unique<MultiPlayProcessor>(processData, containerManager);
        case AppDefine::GameType::Battle:
            return std::make_unique<BattlePlayProcessor>(processData, containerManager);
        // Also reached by a number cast to the enum that matches no case; the caller has to test
        // for null before use.
        default:
            return nullptr;
    }
}

}  // namespace Kovra
