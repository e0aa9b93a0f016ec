/*
 * Loads the piece-control settings when the manager is constructed and gives the field names of a
 * row.
 */
#include "foundation/tables/TetriminoControlParam.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void TetriminoControlParam::Describe(Fields& fields) {
    fields("Scale", Scale);
    fields("Offset", Offset);
    fields("TileFixRate", TileFixRate);
    fields("Delay", Delay);
    fields("LeftRotate", LeftRotate);
    fields("ControllerSize", ControllerSize);
    fields("LandingTime", LandingTime);
    fields("UseLandingTime", UseLandingTime);
    fields("GridLock", GridLock);
}

// Loading doesn't check for the row "Default"; without it, `GetParam` gives null.
TetriminoControlDataManager::TetriminoControlDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<TetriminoControlDatas>(SettingFilePath)) {}

}  // namespace Kovra
