/*
 * Keeps a table from menu types to functions that build a processor. The constructor fills it
 * through `Add`, and `CreateMenuProcessor` only reads it, so one factory can serve many scenes;
 * the caller owns what it gets.
 */
#include "menus/core/MenuProcessorFactory.h"

#include "menus/core/MenuProcessorBase.h"
#include "menus/map/AreaMapProcessor.h"
#include "menus/missionlist/MissionListProcessor.h"
#include "menus/results/ResultProcessors.h"
#include "menus/title/BootstrapProcessor.h"
#include "menus/title/StandAloneTitleProcessor.h"
#include "menus/title/TitleProcessor.h"
#include "menus/tour/EndingProcessor.h"
#include "menus/tour/TitleForFairoProcessor.h"

namespace Kovra {

using AppDefine::MenuType;

template <class Processor>
void MenuProcessorFactory::Add(MenuType menuType) {
    // `Maker` is a plain function pointer, so this lambda may capture nothing. A second `Add` for
    // the same type would replace the first.
    _makers[menuType] = [](IProcessData* data, SceneObjectContainerManager& objects) {
        // The conversion to the base pointer is spelled out because the lambda's return type has
        // to match `Maker` exactly.
        return std::unique_ptr<MenuProcessorBase>(std::make_unique<Processor>(data, objects));
    };
}

MenuProcessorFactory::MenuProcessorFactory() {
    Add<BootstrapProcessor>(MenuType::Bootstrap);
    Add<StandAloneTitleProcessor>(MenuType::StandAloneTitle);
    Add<MissionListProcessor>(MenuType::MissionList);
    Add<TitleProcessor>(MenuType::Title);
    Add<TitleProcessor>(MenuType::VideoNetADSSample);
    Add<AreaMapProcessor>(MenuType::AreaMap);
    Add<SinglePlayResultProcessor>(MenuType::SinglePlayResult);
    Add<MultiPlayResultProcessor>(MenuType::MultiPlayResult);
    Add<TitleForFairoProcessor>(MenuType::TitleForFairo);
    Add<EndingProcessor>(MenuType::Ending);
}

std::unique_ptr<MenuProcessorBase> MenuProcessorFactory::CreateMenuProcessor(
    MenuType menuType, IProcessData* processData,
    SceneObjectContainerManager& objectContainerManager) const {
    // Unlike `operator[]`, `find` adds no entry for an unregistered type.
    const auto maker = _makers.find(menuType);
    return maker == _makers.end() ? nullptr : maker->second(processData, objectContainerManager);
}

}  // namespace Kovra
