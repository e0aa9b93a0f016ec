#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// The scenes that make up one screen, each by its `SceneType` name.
struct LoadSceneDataParam {
    std::string MainSceneName;                 ///< Replaces everything that is loaded.
    std::vector<std::string> SubSceneNames;    ///< Added to it, in order.
    std::vector<std::string> DebugSceneNames;  ///< Added after those.

    /// The sub scenes, then the debug scenes.
    std::vector<std::string> AddedSceneNames() const;
    void Describe(Fields& fields);
};

using LoadSceneDataItem = DataItem<LoadSceneDataParam>;
using LoadSceneDatas = DataTable<LoadSceneDataItem>;

/// What to load for each `SceneType` name. It needs only `Main::InitStorage`, so the host
/// can open the first screen with it.
class LoadSceneDataManager : public DataTableManager<LoadSceneDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/LoadSceneData/Setting";

    LoadSceneDataManager();
};

}  // namespace Kovra
