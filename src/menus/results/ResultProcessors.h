#pragma once

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

/// The base of the result screens, whose root is a `GameResultManager`. It doesn't call the
/// script's Update.
class ResultProcessorBase : public MenuProcessorBase {
public:
    ResultProcessorBase(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : MenuProcessorBase("Lua/Menu/Title", processData, sceneObjects) {}

    void ProcessUpdate() override;

    /// Finishes the menu. A tour goes on to its next stage; any other game to the named scene.
    void LoadNextSceneOnlyOnFairo(SceneType sceneType, const std::string& nextSceneName);
};

/// Gives the screen the record of the single game that has just ended.
class SinglePlayResultProcessor : public ResultProcessorBase {
public:
    SinglePlayResultProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
};

/// Gives the screen the record of the versus game that has just ended.
class MultiPlayResultProcessor : public ResultProcessorBase {
public:
    MultiPlayResultProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
};

}  // namespace Kovra
