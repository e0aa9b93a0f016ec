#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// One level of endless play.
struct EndlessPlayLevelDataParam {
    float AscentOzonGauge = 3;  ///< The rise of the game-over line per second.
    float FinishTime = 0;       ///< The game time at which the level ends; negative for never.

    void Describe(Fields& fields);
};

using EndlessPlayLevelDataItem = DataItem<EndlessPlayLevelDataParam, int>;
using EndlessPlayLevelData = DataTable<EndlessPlayLevelDataItem>;

/// The endless levels. A row's position is its level, so the IDs run 0, 1, 2 and so on.
class EndlessLevelDataManager : public DataTableManager<EndlessPlayLevelData> {
public:
    static constexpr const char* SettingFilePath = "Data/EndlessLevel/Setting";

    EndlessLevelDataManager();

    int MaxLevel() const;
    const EndlessPlayLevelDataParam& GetEndlessPlayLevelDataParam(int level) const {
        return _table.GetParamAt(level);
    }
};

/// The lives that endless games cost.
struct StandAloneParam {
    int max_life = 0;
    float wait_time = 0;  ///< Seconds until one life comes back.

    void Describe(Fields& fields);
};

using StandAloneItem = DataItem<StandAloneParam>;
using StandAloneDatas = DataTable<StandAloneItem>;

/// The life settings, in the row "0".
class StandAloneDataManager : public DataTableManager<StandAloneDatas> {
public:
    static constexpr const char* StandAloneFilePath = "Data/StandAlone/Setting";

    StandAloneDataManager();

    const StandAloneParam* GetParam() const { return _table.GetParam("0"); }
};

}  // namespace Kovra
