#pragma once

#include <memory>

#include "foundation/application/AppDefine.h"

namespace Kovra {

class GameProcessorBase;
class IProcessData;
class SceneObjectContainerManager;

/// Turns a play scene's game type into its processor.
class GameProcessorFactory {
public:
    /// Null for a type that has none.
    static std::unique_ptr<GameProcessorBase> CreateGameProcessor(
        AppDefine::GameType gameType, IProcessData* processData,
        SceneObjectContainerManager& containerManager);
};

}  // namespace Kovra
