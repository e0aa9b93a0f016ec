#pragma once

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

/// The mission list's menu. It keeps the screen's banner up; the list builds itself.
class MissionListProcessor : public MenuProcessorBase {
public:
    MissionListProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

    Routine ProcessStart() override;
    Routine ProcessClose() override;
};

}  // namespace Kovra
