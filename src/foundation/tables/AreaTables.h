#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// The resource paths of an area's opening and ending timelines.
struct AreaCutSceneParam {
    std::string OPTimelinePath;
    std::string EDTimelinePath;

    void Describe(Fields& fields);
};

using AreaCutSceneItem = DataItem<AreaCutSceneParam>;
using AreaCutSceneDatas = DataTable<AreaCutSceneItem>;

/// Cut scenes by area ID, such as "101".
class AreaCutSceneDataManager : public DataTableManager<AreaCutSceneDatas> {
public:
    static constexpr const char* CutSceneFilePath = "Data/CutScene/Area/AreaCutScene";

    AreaCutSceneDataManager();
};

/// The resource paths of an area map's background and name plate.
struct AreaMapParam {
    std::string BackGroundPath;
    std::string AreaNamePath;

    void Describe(Fields& fields);
};

using AreaMapItem = DataItem<AreaMapParam>;
using AreaMapDatas = DataTable<AreaMapItem>;

/// Area maps by their number in three digits, such as "001".
class AreaMapDataManager : public DataTableManager<AreaMapDatas> {
public:
    static constexpr const char* AreaMapDataFilePath = "Data/Area/AreaMap";

    AreaMapDataManager();
};

/// Where one stage button of the area map leads.
struct AreaMapChangeStageData {
    std::string SceneName;
    std::string StageID;
    bool IsGround = false;  ///< False for a stage among the clouds.
};

}  // namespace Kovra
