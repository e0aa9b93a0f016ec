#include "modes/core/GameProcessorFactory.h"

#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

std::unique_ptr<GameProcessorBase> GameProcessorFactory::CreateGameProcessor(
    AppDefine::GameType gameType, IProcessData* processData,
    SceneObjectContainerManager& containerManager) {
    switch (gameType) {
        case AppDefine::GameType::Single:
            return std::make_unique<SinglePlayProcessor>(processData, containerManager);
        default:
            return nullptr;
    }
}

}  // namespace Kovra
