/*
 * Loads the two stage lists, which share one row type, and searches them by area and by the stage
 * number taken from the row's ID.
 */
#include "foundation/tables/StageTables.h"

#include <algorithm>

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void StageDataParam::Describe(Fields& fields) {
    fields("area_id", area_id);
    fields("description", description);
    fields("gauge_point", gauge_point);
    fields("money", money);
    fields("path", path);
    fields("mission_id", mission_id);
    fields("tutorial_path", tutorial_path);
}

const StageDataItem* StageDatas::FindItem(const std::string& areaId, int stageNum) const {
    for (const StageDataItem& item : Items) {
        // Both parts must match, as areas may share a number: ID 312 is stage 12, and so is 412.
        if (item.GetNum() == stageNum && item.Params.area_id == areaId) return &item;
    }
    return nullptr;
}

int StageDatas::GetStageMax(const std::string& areaId) const {
    // The highest number, not a count: stages 1, 2 and 5 give 5.
    int highest = 0;
    for (const StageDataItem& item : Items) {
        if (item.Params.area_id == areaId) highest = std::max(highest, item.GetNum());
    }
    return highest;
}

StageDataManager::StageDataManager()
    : StageDatas(LocalStorage::LoadLocalAsset<Kovra::StageDatas>(filePath)) {}

StageDataForFairoManager::StageDataForFairoManager()
    : StageDatas(LocalStorage::LoadLocalAsset<Kovra::StageDatas>(FILE_PATH)) {}

}  // namespace Kovra
