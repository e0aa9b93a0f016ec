#include "menus/core/MenuProcessorFactory.h"

#include "menus/core/MenuProcessorBase.h"

namespace Kovra {

using AppDefine::MenuType;

template <class Processor>
void MenuProcessorFactory::Add(MenuType menuType) {
    _makers[menuType] = [](IProcessData* data, SceneObjectContainerManager& objects) {
        return std::unique_ptr<MenuProcessorBase>(std::make_unique<Processor>(data, objects));
    };
}

MenuProcessorFactory::MenuProcessorFactory() {
    // One line for each type: Add<Processor>(MenuType::Name).
}

std::unique_ptr<MenuProcessorBase> MenuProcessorFactory::CreateMenuProcessor(
    MenuType menuType, IProcessData* processData,
    SceneObjectContainerManager& objectContainerManager) const {
    const auto maker = _makers.find(menuType);
    return maker == _makers.end() ? nullptr : maker->second(processData, objectContainerManager);
}

}  // namespace Kovra
