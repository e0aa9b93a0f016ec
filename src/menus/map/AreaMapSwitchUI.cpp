/*
 * Forwards a button's choice of view to the map scene, found through `Main` at the moment of the
 * call.
 */
#include "menus/map/AreaMapSwitchUI.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuSceneKinds.h"

namespace Kovra {

void AreaMapSwitchUI::Describe(Fields& fields) {
    fields.Method("ShowGround", this, &AreaMapSwitchUI::ShowGround);
}

void AreaMapSwitchUI::ShowGround(bool isGround) {
    // Must run while the current menu scene is an `AreaMapManager`, since the result is used
    // without a check.
    const auto map = Main::Instance()->CurrentMenuScene().As<AreaMapManager>();
    isGround ? map->OnChangeGroundLocation() : map->OnChangeCloudLocation();
}

}  // namespace Kovra
