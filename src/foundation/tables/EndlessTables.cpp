/*
 * Loads the endless levels and the life settings from local assets while their managers are
 * constructed, and gives the field names of their rows.
 */
#include "foundation/tables/EndlessTables.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void EndlessPlayLevelDataParam::Describe(Fields& fields) {
    fields("AscentOzonGauge", AscentOzonGauge);
    fields("FinishTime", FinishTime);
}

EndlessLevelDataManager::EndlessLevelDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<EndlessPlayLevelData>(SettingFilePath)) {}

int EndlessLevelDataManager::MaxLevel() const {
    if (_table.Items.empty()) throw Error("{} has no rows", SettingFilePath);
    // Relies on the last row having the highest ID: rows 0, 1 and 2 give 2, not the row count 3.
    return _table.Items.back().ID;
}

void StandAloneParam::Describe(Fields& fields) {
    fields("max_life", max_life);
    fields("wait_time", wait_time);
}

StandAloneDataManager::StandAloneDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<StandAloneDatas>(StandAloneFilePath)) {}

}  // namespace Kovra
