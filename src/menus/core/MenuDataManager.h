#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "foundation/application/AppDefine.h"
#include "menus/core/BaseMenuData.h"

namespace Kovra {

/// Owns a menu scene's data record and steps its clock.
class MenuDataManager : public Component {
public:
    /// Makes the record, once. Null when there already is one, or the type has none.
    BaseMenuData* CreateMenuType(AppDefine::MenuType menuType);
    /// Null until it is made.
    BaseMenuData* MenuData() const { return _menuData.get(); }

protected:
    void Update() override;

private:
    std::unique_ptr<BaseMenuData> _menuData;
};

}  // namespace Kovra
