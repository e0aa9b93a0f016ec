#pragma once

#include "foundation/records/GamePlayData.h"
#include "foundation/records/ItemStocks.h"
#include "foundation/records/MissionSuccessFladDatas.h"

namespace Kovra {

/// The save record. A change reaches the disk with `Main::SaveUserData`.
struct UserData {
    static constexpr int MAX_LIFE = 5;

    int Life = MAX_LIFE;
    double LastTime = 0;  ///< The Unix time at which the next life comes back.
    Kovra::EndlessModePlayData EndlessModePlayData;
    Kovra::SinglePlayModeData SinglePlayModeData;
    Kovra::MultiPlayModeData MultiPlayModeData;
    Kovra::ButtleDataPlayModeData ButtleDataPlayModeData;
    MissionSuccessFladDatas MissionSuccessFlagsDatas;
    Kovra::ItemStocks ItemStocks;

    static UserData CreateDefaultUserData() { return {}; }

    /// Brings values within what the game can give, and says what it changed. The next life is
    /// never more than one wait, `waitTime` seconds, after `presentTime`, the Unix time now.
    std::vector<std::string> HoldInRange(double presentTime, double waitTime);

    bool CanRecoverLife() const { return Life != MAX_LIFE; }
    /// Adds lives up to the maximum, or refills them for -1, and saves the record.
    void RecoverLife(int recoverLifeCount);

    const ItemStock* GetItemStock(StockItemType type) const { return ItemStocks.GetStock(type); }
    void SetItemStock(StockItemType type, int stock) { ItemStocks.SetStock(type, stock); }
    int GetItemStockNum(StockItemType type) const;

    /// Ranks are not kept: every stage has the best one.
    std::string GetStageClearRank(const std::string& /*id*/) const { return "A"; }

    /// Looks in the list of the mode that the ID encodes; null when it has no such entry. Throws
    /// for a text that is not a mission ID.
    const SuccessFlagData* GetMissionSuccessFlagData(const std::string& missionID) const;
    void SetSuccessMission(MissionModeType mode, const std::string& missionID);
    void AllClearMission_Debug(MissionModeType mode);
    int GetSccesMissionCount(MissionModeType mode) const;

    void Describe(Fields& fields);
};

}  // namespace Kovra
