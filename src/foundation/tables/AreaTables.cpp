/*
 * Loads the area cut scene and area map tables, decrypting and parsing each in its manager's
 * constructor, which therefore needs the `AesCrypter` instance.
 */
#include "foundation/tables/AreaTables.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

// Only paths are stored; the timelines themselves are not loaded here.
void AreaCutSceneParam::Describe(Fields& fields) {
    fields("OPTimelinePath", OPTimelinePath);
    fields("EDTimelinePath", EDTimelinePath);
}

AreaCutSceneDataManager::AreaCutSceneDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<AreaCutSceneDatas>(CutSceneFilePath)) {}

void AreaMapParam::Describe(Fields& fields) {
    fields("BackGroundPath", BackGroundPath);
    fields("AreaNamePath", AreaNamePath);
}

AreaMapDataManager::AreaMapDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<AreaMapDatas>(AreaMapDataFilePath)) {}

}  // namespace Kovra
