#pragma once

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

/// A menu that is all script: the title of the stages, and the advert sample.
class TitleProcessor : public MenuProcessorBase {
public:
    TitleProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : MenuProcessorBase("Lua/Menu/Title", processData, sceneObjects) {}

    Routine ProcessStart() override {
        InitUserData();
        return MenuProcessorBase::ProcessStart();
    }

    virtual void InitUserData() {}
};

}  // namespace Kovra
