/*
 * Turns a button press into either a cut scene or a jump straight to the map. `Play` leaves the
 * area and the type in the loader's packet, where `AreaCutSceneProcessor` looks for them.
 */
#include "menus/cutscenes/AreaCutSceneButtonUI.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "menus/core/MenuProcessorBase.h"
#include "menus/cutscenes/AreaCutSceneProcessor.h"

namespace Kovra {

void AreaCutSceneButtonUI::Describe(Fields& fields) {
    fields("_areaID", _areaID);
    fields.Method("Play", this, &AreaCutSceneButtonUI::Play);
}

void AreaCutSceneButtonUI::Play(const std::string& type) {
    const Ref<MenuScene> menu = Main::Instance()->CurrentMenuScene();
    const MenuProcessorBase* processor = menu->MenuProcessor();
    // The packet is the next scene's; a menu that is already on its way elsewhere keeps its own.
    if (!processor || processor->HasChosenNextScene()) return;

    // Any type but "ED" counts as an opening, by the same test that the processor uses to record
    // one as played. An ending is thus played however often it has been seen.
    const bool isOpening = type != AreaCutSceneProcessor::_defaultTypeED;
    if (isOpening && Main::Instance()->PlayedAreaOpenings.contains(_areaID)) {
        return menu->RunCommand("LoadScene,s@AreaMap");
    }
    auto packet = std::make_shared<ScenePacket>(SceneType::AreaMap);
    packet->SetPrameter(AreaCutSceneProcessor::CUT_SCENE_AREA_ID, _areaID);
    packet->SetPrameter(AreaCutSceneProcessor::CUT_SCENE_TYPE, type);
    // Set before the command runs, because the next scene's processor reads the packet as it is
    // built.
    Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));
    menu->RunCommand("LoadScene,s@AreaCutScene");
}

}  // namespace Kovra
