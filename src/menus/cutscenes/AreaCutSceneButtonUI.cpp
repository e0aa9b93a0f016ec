#include "menus/cutscenes/AreaCutSceneButtonUI.h"

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/MenuScene.h"
#include "foundation/scenes/SceneLoader.h"
#include "menus/cutscenes/AreaCutSceneProcessor.h"

namespace Kovra {

void AreaCutSceneButtonUI::Describe(Fields& fields) {
    fields("_areaID", _areaID);
    fields.Method("Play", this, &AreaCutSceneButtonUI::Play);
}

void AreaCutSceneButtonUI::Play(const std::string& type) {
    auto packet = std::make_shared<ScenePacket>(SceneType::AreaMap);
    packet->SetPrameter(AreaCutSceneProcessor::CUT_SCENE_AREA_ID, _areaID);
    packet->SetPrameter(AreaCutSceneProcessor::CUT_SCENE_TYPE, type);
    Main::Instance()->SceneLoader->SetPrevScenePacket(std::move(packet));
    Main::Instance()->CurrentMenuScene()->RunCommand("LoadScene,s@AreaCutScene");
}

}  // namespace Kovra
