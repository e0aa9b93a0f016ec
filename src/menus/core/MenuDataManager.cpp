/*
 * Picks the data record for a menu type and keeps it for the life of the component. Screens with
 * the same needs share a record class. The clock steps once per Update, from when the record
 * exists.
 */
#include "menus/core/MenuDataManager.h"

#include "menus/core/MenuData.h"

namespace Kovra {

namespace {

std::unique_ptr<BaseMenuData> MakeRecord(AppDefine::MenuType menuType) {
    switch (menuType) {
        using enum AppDefine::MenuType;
        case Title:
        case TitleForFairo:
        case VideoNetADSSample:
        case Bootstrap:
            return std::make_unique<TitleMenuData>();
        case StandAloneTitle:
            return std::make_unique<StandAloneTitleData>();
        case AreaMap:
            return std::make_unique<AreaMapMenuData>();
        case SinglePlayResult:
        case MultiPlayResult:
            return std::make_unique<ResultMenuData>();
        case Ending:
            return std::make_unique<EndingMenuData>();
        case MissionList:
            return std::make_unique<MissionListData>();
        case None:
            break;
    }
    return nullptr;
}

}  // namespace

BaseMenuData* MenuDataManager::CreateMenuType(AppDefine::MenuType menuType) {
    // An existing record is never replaced, so pointers to it stay valid. A call with None stores
    // nothing, and a later call with another type still works.
    if (_menuData) return nullptr;
    _menuData = MakeRecord(menuType);
    return _menuData.get();
}

void MenuDataManager::Update() {
    if (_menuData) _menuData->Update();
}

}  // namespace Kovra
