/*
 * Loads the word table when its manager is constructed, each row holding one word's text in both
 * languages.
 */
#include "foundation/tables/LocalizeWordDataManager.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void LocalizeWordDataParam::Describe(Fields& fields) {
    fields("Japan", Japan);
    fields("English", English);
}

LocalizeWordDataManager::LocalizeWordDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<LocalizeWordDatas>(SettingFilePath)) {}

}  // namespace Kovra
