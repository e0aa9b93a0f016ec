#pragma once

#include <string>
#include <vector>

#include "foundation/tables/MissionTables.h"

namespace Kovra {

/// Whether one mission has been achieved.
struct SuccessFlagData {
    std::string ID;
    bool Success = false;

    void Describe(Fields& fields);
};

/// The missions of one mode that have succeeded at least once.
struct MissionSuccessFladDataParam {
    std::vector<SuccessFlagData> Params;

    void Describe(Fields& fields);
};

/// The success flags of all missions, a list for each `MissionModeType`.
struct MissionSuccessFladDatas {
    std::vector<MissionSuccessFladDataParam> Datas =
        std::vector<MissionSuccessFladDataParam>(MissionModeCount);

    void Describe(Fields& fields);
};

}  // namespace Kovra
