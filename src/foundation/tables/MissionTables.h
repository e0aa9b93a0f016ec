#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// Which mission table, and which list of success flags, a mission belongs to.
enum class MissionModeType { SinglePlay, MultiPlay, ButtlePlay, EndlessPlay, GamePlay };

inline constexpr int MissionModeCount = 5;

/// One mission: its kind, its goal and how it is shown.
struct MissionDataParam {
    int Type = 0;  ///< A `MissionType` value.
    int Value1 = 0;
    int Value2 = 0;
    std::string Title;  ///< A word ID.
    std::string Text;   ///< A word ID.
    std::string IconFilePath;

    void Describe(Fields& fields);
};

using MissionDataItem = DataItem<MissionDataParam>;
using MissionDatas = DataTable<MissionDataItem>;

/// What one mission's success unlocks. A feature is unlocked where its flag is 1.
struct UnlockFeatureParam {
    std::string MissionID;
    std::string IllustrationID;  ///< Empty for none.
    int SecondTetriminoBase = 0;
    int ThirdTetriminoBase = 0;
    int HalfCoolTime = 0;
    int ZeroCoolTime = 0;
    int HalfKovraExp = 0;
    int KovraExp = 0;

    void Describe(Fields& fields);
};

using UnlockFeatureParamItem = DataItem<UnlockFeatureParam>;
using UnlockFeatureData = DataTable<UnlockFeatureParamItem>;

/// The rewards of the missions.
class UnlockFeatureDataManager : public DataTableManager<UnlockFeatureData> {
public:
    static constexpr const char* SettingFilePath = "Data/UnlockFeature/Setting";

    UnlockFeatureDataManager();
};

/// One picture that a mission can unlock.
struct UnlockIllustParam {
    std::string IllustrationPath;

    void Describe(Fields& fields);
};

using UnlockIllustItem = DataItem<UnlockIllustParam>;
using UnlockIllustDatas = DataTable<UnlockIllustItem>;

/// Unlockable pictures by illustration ID.
class UnlockIllustDataManager : public DataTableManager<UnlockIllustDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/UnlockIllust/Setting";

    UnlockIllustDataManager();
};

}  // namespace Kovra
