#pragma once

#include <string>

#include "foundation/tables/AreaTables.h"
#include "menus/cutscenes/CutSceneProcessorBase.h"

namespace Kovra {

/// Plays the opening or the ending of the area that the pending packet names.
class AreaCutSceneProcessor : public CutSceneProcessorBase {
public:
    static constexpr const char* CUT_SCENE_AREA_ID = "CUT_SCENE_AREA_ID";
    static constexpr const char* CUT_SCENE_TYPE = "CUT_SCENE_TYPE";
    static constexpr const char* _defaultID = "101";
    static constexpr const char* _defaultTypeOP = "OP";
    static constexpr const char* _defaultTypeED = "ED";

    AreaCutSceneProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

    /// Throws when the area has no row, or the row's timeline is missing.
    std::shared_ptr<const Timeline> GetTimeline() override;

    Routine ProcessAwake() override;
    /// Ends with the timeline.
    Routine ProcessStart() override;

private:
    std::string _ID;
    std::string _type;
    AreaCutSceneDataManager _cutSceneDataManager;
};

}  // namespace Kovra
