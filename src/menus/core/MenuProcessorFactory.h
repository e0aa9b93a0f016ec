#pragma once

#include <map>
#include <memory>

#include "foundation/application/AppDefine.h"

namespace Kovra {

class IProcessData;
class MenuProcessorBase;
class SceneObjectContainerManager;

/// Picks the processor of a menu scene by its type.
class MenuProcessorFactory {
public:
    MenuProcessorFactory();

    /// Null for a type without a processor.
    std::unique_ptr<MenuProcessorBase> CreateMenuProcessor(
        AppDefine::MenuType menuType, IProcessData* processData,
        SceneObjectContainerManager& objectContainerManager) const;

private:
    using Maker = std::unique_ptr<MenuProcessorBase> (*)(IProcessData*,
                                                         SceneObjectContainerManager&);

    template <class Processor>
    void Add(AppDefine::MenuType menuType);

    std::map<AppDefine::MenuType, Maker> _makers;
};

}  // namespace Kovra
