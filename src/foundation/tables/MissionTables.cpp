/*
 * Gives the field names of the mission, unlock and picture rows, and loads the unlock and picture
 * tables when their managers are constructed. An unlock row names its picture by `IllustrationID`,
 * the ID under which the picture table holds the path.
 */
#include "foundation/tables/MissionTables.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void MissionDataParam::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Value1", Value1);
    fields("Value2", Value2);
    fields("Title", Title);
    fields("Text", Text);
    fields("IconFilePath", IconFilePath);
}

void UnlockFeatureParam::Describe(Fields& fields) {
    fields("MissionID", MissionID);
    fields("IllustrationID", IllustrationID);
    fields("SecondTetriminoBase", SecondTetriminoBase);
    fields("ThirdTetriminoBase", ThirdTetriminoBase);
    fields("HalfCoolTime", HalfCoolTime);
    fields("ZeroCoolTime", ZeroCoolTime);
    fields("HalfKovraExp", HalfKovraExp);
    fields("KovraExp", KovraExp);
}

// The table is read once, here; `SetParam` later changes only this copy in memory, not the asset.
UnlockFeatureDataManager::UnlockFeatureDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<UnlockFeatureData>(SettingFilePath)) {}

void UnlockIllustParam::Describe(Fields& fields) {
    fields("IllustrationPath", IllustrationPath);
}

UnlockIllustDataManager::UnlockIllustDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<UnlockIllustDatas>(SettingFilePath)) {}

}  // namespace Kovra
