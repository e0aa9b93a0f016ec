/*
 * Loads the table of scenes for each screen and joins a row's two lists of added scenes into one.
 */
#include "foundation/tables/LoadSceneDataManager.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

std::vector<std::string> LoadSceneDataParam::AddedSceneNames() const {
    // Works on a copy, so the row keeps its lists: subs A, B and debug C give A, B, C.
    std::vector<std::string> names = SubSceneNames;
    names.insert(names.end(), DebugSceneNames.begin(), DebugSceneNames.end());
    return names;
}

void LoadSceneDataParam::Describe(Fields& fields) {
    fields("MainSceneName", MainSceneName);
    fields("SubSceneNames", SubSceneNames);
    fields("DebugSceneNames", DebugSceneNames);
}

LoadSceneDataManager::LoadSceneDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<LoadSceneDatas>(SettingFilePath)) {}

}  // namespace Kovra
