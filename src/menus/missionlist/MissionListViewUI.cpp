/*
 * Builds the mission list when the component starts, by making one row from the template for each
 * item of two mission tables. Each row receives its mission and the canvas for its pop-ups
 * straight after it is made.
 */
#include "menus/missionlist/MissionListViewUI.h"

#include "engine/core/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "foundation/application/Main.h"
#include "menus/missionlist/MissionListContentUI.h"
#include "menus/missions/MissionDataManager.h"

namespace Kovra {

void MissionListViewUI::Describe(Fields& fields) {
    fields("_template", _template);
    fields("_missionCanvas", _missionCanvas);
}

void MissionListViewUI::Start() {
    const MissionDataManager& missions = *Main::Instance()->MissionDataManager;
    // The order here is the order in which rows are added: endless missions first, then the
    // game-wide ones. An empty table adds none.
    for (const auto mode : {MissionModeType::EndlessPlay, MissionModeType::GamePlay}) {
        for (const MissionDataItem& item : missions.GetMissionItems(mode)) {
            CreateMissionContentUI(item, Object());
        }
    }
}

Ref<SceneObject> MissionListViewUI::CreateMissionContentUI(const MissionDataItem& item,
                                                           SceneObject& parent) {
    const Ref<SceneObject> row = Instantiate(_template, &parent);
    // The template must carry a `MissionListContentUI`, as the component is used unchecked.
    row->GetComponent<MissionListContentUI>()->Initialize(item, _missionCanvas);
    return row;
}

}  // namespace Kovra
