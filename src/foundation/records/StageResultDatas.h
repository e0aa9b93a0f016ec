#pragma once

#include "foundation/records/MissionSuccessFladDatas.h"

namespace Kovra {

/// The best that the player has done on one stage.
struct StageResultParam {
    std::string Rank;
    bool Clear = false;
    int MaxCombo = 0;
    int HightScore = 0;
    std::vector<SuccessFlagData> MissionFlagsDatas;

    void Describe(Fields& fields);
};

using StageResultItem = DataItem<StageResultParam>;

/// Stage results by stage ID.
struct StageResultDatas : DataTable<StageResultItem> {
    /// Sets the rank of every row with that ID.
    void SetStatus(const std::string& id, const std::string& rank);
};

}  // namespace Kovra
