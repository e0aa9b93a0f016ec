#pragma once

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

/// The end of the tour. Once its wait is over, a touch anywhere leads back to the tour's title.
class EndingProcessor : public MenuProcessorBase {
public:
    EndingProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : MenuProcessorBase("Lua/Menu/Title", processData, sceneObjects) {}

    void ProcessUpdate() override;

private:
    std::string _nextScene = "TitleForFairo";
    /// Seconds since the ending started.
    float _time = 0;
};

}  // namespace Kovra
