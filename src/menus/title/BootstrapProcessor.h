#pragma once

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

/// The first menu. It has no script, and fades straight on to the stand-alone title.
class BootstrapProcessor : public MenuProcessorBase {
public:
    BootstrapProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

    Routine ProcessStart() override;
    Routine ProcessClose() override;
};

}  // namespace Kovra
