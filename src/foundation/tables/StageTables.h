#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// One entry of a list of stages.
struct StageDataParam {
    std::string area_id;
    std::string description;
    int gauge_point = 0;
    int money = 0;
    std::string path;  ///< The resource path of the stage file.
    int mission_id = 0;
    std::string tutorial_path;

    void Describe(Fields& fields);
};

/// A row of a stage table. The last two digits of its ID number the stage within its area.
struct StageDataItem : DataItem<StageDataParam, int> {
    int GetNum() const { return ID % 100; }
};

/// A list of stages, by area and number.
struct StageDatas : DataTable<StageDataItem> {
    const StageDataItem* FindItem(int id) const { return GetItem(id); }
    const StageDataItem* FindItem(const std::string& areaId, int stageNum) const;
    /// The highest stage number of the area; 0 when it has no stage.
    int GetStageMax(const std::string& areaId) const;
};

/// The stages of the area map.
class StageDataManager {
public:
    static constexpr const char* filePath = "Data/Stage/Stage";

    StageDataManager();

    Kovra::StageDatas StageDatas;
};

/// The stages of the tour, whose areas are "Solo" and "Multi".
class StageDataForFairoManager {
public:
    static constexpr const char* FILE_PATH = "Data/Fairo/FairoStage";

    StageDataForFairoManager();

    Kovra::StageDatas StageDatas;
};

}  // namespace Kovra
