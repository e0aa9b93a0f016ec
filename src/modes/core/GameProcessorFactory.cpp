#include "modes/core/GameProcessorFactory.h"

#include "modes/endless/EndlessPlayProcessor.h"
#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

std::unique_ptr<GameProcessorBase> GameProcessorFactory::CreateGameProcessor(
    AppDefine::GameType gameType, IProcessData* processData,
    SceneObjectContainerManager& containerManager) {
    switch (gameType) {
        case AppDefine::GameType::Single:
            return std::make_unique<SinglePlayProcessor>(processData, containerManager);
        case AppDefine::GameType::Endless:
            return std::make_unique<EndlessPlayProcessor>(processData, containerManager);
        default:
            return nullptr;
    }
}

}  // namespace Kovra
