#include "foundation/records/UserData.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "foundation/application/Main.h"
#include "foundation/records/Ranges.h"
#include "menus/missions/MissionDataManager.h"

namespace Kovra {
namespace {

/// A save file may hold too few lists; a missing one reads as empty.
std::span<const SuccessFlagData> FlagsOf(const UserData& user, MissionModeType mode) {
    const auto& lists = user.MissionSuccessFlagsDatas.Datas;
    const auto index = static_cast<std::size_t>(mode);
    if (index >= lists.size()) return {};
    return lists[index].Params;
}

const SuccessFlagData* FindFlag(const UserData& user, MissionModeType mode, const std::string& id) {
    const auto flags = FlagsOf(user, mode);
    const auto found = std::ranges::find(flags, id, &SuccessFlagData::ID);
    return found == flags.end() ? nullptr : &*found;
}

}  // namespace

void UserData::Describe(Fields& fields) {
    fields("Life", Life);
    fields("LastTime", LastTime);
    fields("EndlessModePlayData", EndlessModePlayData);
    fields("SinglePlayModeData", SinglePlayModeData);
    fields("MultiPlayModeData", MultiPlayModeData);
    fields("ButtleDataPlayModeData", ButtleDataPlayModeData);
    fields("MissionSuccessFlagsDatas", MissionSuccessFlagsDatas);
    fields("ItemStocks", ItemStocks);
}

std::vector<std::string> UserData::HoldInRange(double presentTime, double waitTime) {
    RangeNotes notes;
    notes.Hold("Life", Life, 0, MAX_LIFE);
    // The next life is set only when a full stock is spent, one wait after the present. Further
    // ahead, a clock that ran ahead set it, and the lives would be lost for as long as it ran so.
    notes.HoldAtMost("LastTime", LastTime, presentTime + waitTime);
    return notes.Lines();
}

void UserData::RecoverLife(int recoverLifeCount) {
    const std::int64_t sum = std::int64_t{Life} + recoverLifeCount;
    Life = recoverLifeCount == -1 || sum > MAX_LIFE ? MAX_LIFE : static_cast<int>(sum);
    Main::Instance()->SaveUserData();
}

int UserData::GetItemStockNum(StockItemType type) const {
    const ItemStock* entry = GetItemStock(type);
    return entry ? entry->Stock : 0;
}

const SuccessFlagData* UserData::GetMissionSuccessFlagData(const std::string& missionID) const {
    const MissionModeType mode = MissionDataManager::GetMissionModeFromID(missionID);
    if (static_cast<std::size_t>(mode) >= MissionModeCount) {
        throw Error("The mission ID {} belongs to no mode", missionID);
    }
    const SuccessFlagData* flag = FindFlag(*this, mode, missionID);
    // The endless close files every success under its own mode, those of general missions too.
    if (!flag && mode == MissionModeType::GamePlay) {
        return FindFlag(*this, MissionModeType::EndlessPlay, missionID);
    }
    return flag;
}

void UserData::SetSuccessMission(MissionModeType mode, const std::string& missionID) {
    auto& lists = MissionSuccessFlagsDatas.Datas;
    if (lists.size() < MissionModeCount) lists.resize(MissionModeCount);

    auto& flags = lists.at(static_cast<std::size_t>(mode)).Params;
    const auto found = std::ranges::find(flags, missionID, &SuccessFlagData::ID);
    if (found != flags.end()) {
        found->Success = true;
    } else {
        flags.push_back({missionID, true});
    }
}

void UserData::AllClearMission_Debug(MissionModeType mode) {
    for (const auto& mission : Main::Instance()->MissionDataManager->GetMissionItems(mode)) {
        SetSuccessMission(mode, mission.ID);
    }
}

int UserData::GetSccesMissionCount(MissionModeType mode) const {
    return static_cast<int>(FlagsOf(*this, mode).size());
}

}  // namespace Kovra
