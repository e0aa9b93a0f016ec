#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/MissionTables.h"

namespace Kovra {

/// The mission tables, one for each mode, loaded once.
class MissionDataManager {
public:
    using MissionModeType = Kovra::MissionModeType;

    /// Where each mode's six-digit IDs begin.
    struct MissionStartID {
        static constexpr int SinglePlay = 100000;
        static constexpr int MultiPlay = 200000;
        static constexpr int ButtlePlay = 300000;
        static constexpr int EndlessPlay = 400000;
        static constexpr int GamePlay = 500000;
        static constexpr int SplitRange = 100000;
    };

    struct MissionEnv {
        MissionModeType ModeType{};
        std::string_view FileName;
        int StartID = -1;
    };

    static constexpr std::string_view SettingFilePath = "Data/Mission/";
    static constexpr std::array<std::string_view, MissionModeCount> MissionModeTypeFileNames = {
        "SinglePlay", "MultiPlay", "ButtlePlay", "EndlessPlay", "GamePlay"};

    MissionDataManager();

    const MissionDatas& GetMissionDatas(MissionModeType mode) const;
    const std::vector<MissionDataItem>& GetMissionItems(MissionModeType mode) const;
    /// Null when the mode's table has no such row.
    const MissionDataItem* GetMissionItem(MissionModeType mode, const std::string& missionID) const;

    /// The mode that the ID's first digit stands for, which is none of the five for an ID outside
    /// 100000 to 599999. Throws for a text that is not a number.
    static MissionModeType GetMissionModeFromID(std::string_view missionID);
    /// Whether a row of the mode's table has an ID outside the mode's range.
    bool IsInvalidMissionID(MissionModeType mode) const;

private:
    std::array<MissionEnv, MissionModeCount> _missionEnvArray;
    std::array<MissionDatas, MissionModeCount> _missionDatasArray;
};

}  // namespace Kovra
