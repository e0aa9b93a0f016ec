#include "menus/map/AreaMapSwitchUI.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Button.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuSceneKinds.h"

namespace Kovra {

void AreaMapSwitchUI::Describe(Fields& fields) {
    fields.Method("ShowGround", this, &AreaMapSwitchUI::ShowGround);
}

void AreaMapSwitchUI::ShowGround(bool isGround) {
    const auto map = Main::Instance()->CurrentMenuScene().As<AreaMapManager>();
    isGround ? map->OnChangeGroundLocation() : map->OnChangeCloudLocation();
}

void AreaMapSwitchUI::LateUpdate() {
    // The map ignores a switch until its slide has ended, so till then the button doesn't look as
    // if it would take a tap.
    const auto map = Main::Instance()->CurrentMenuScene().As<AreaMapManager>();
    if (const Ref<Button> button = GetComponent<Button>(); button && map) {
        button->Interactable = !map->IsViewMoving();
    }
}

}  // namespace Kovra
