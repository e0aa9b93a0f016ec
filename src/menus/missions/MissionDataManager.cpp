/*
 * Loads the mission table of each mode and answers lookups by mode or by ID. One index ties
 * everything together: the enum value, the file name, the first ID and the slot in both arrays.
 * The tables are read in the constructor, and the getters return references or pointers into them,
 * which must not outlive the manager.
 */
#include "menus/missions/MissionDataManager.h"

#include <algorithm>
#include <charconv>

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

namespace {

using StartID = MissionDataManager::MissionStartID;

// The order must match `MissionModeType` and `MissionModeTypeFileNames`, because the constructor
// reads them all with the same index.
constexpr std::array<int, MissionModeCount> StartIDs = {StartID::SinglePlay, StartID::MultiPlay,
                                                        StartID::ButtlePlay, StartID::EndlessPlay,
                                                        StartID::GamePlay};

int ParseID(std::string_view missionID) {
    int number = 0;
    const char* end = missionID.data() + missionID.size();
    const auto [stop, error] = std::from_chars(missionID.data(), end, number);
    // `from_chars` stops at the first character that doesn't fit, so "4000x1" would pass as 4000
    // without the check of `stop`. Empty text and a number too large for an `int` are reported
    // through `error`.
    if (error != std::errc() || stop != end) {
        throw Error("The mission ID \"{}\" is not a number", missionID);
    }
    return number;
}

}  // namespace

MissionDataManager::MissionDataManager() {
    for (int mode = 0; mode < MissionModeCount; ++mode) {
        const std::string_view fileName = MissionModeTypeFileNames[mode];
        _missionEnvArray[mode] = {static_cast<MissionModeType>(mode), fileName, StartIDs[mode]};
        _missionDatasArray[mode] = LocalStorage::LoadLocalAsset<MissionDatas>(
            std::string(SettingFilePath).append(fileName));
    }
}

const MissionDatas& MissionDataManager::GetMissionDatas(MissionModeType mode) const {
    // `at` throws for a value that is none of the modes, such as one that `GetMissionModeFromID`
    // made from an ID outside the ranges.
    return _missionDatasArray.at(static_cast<std::size_t>(mode));
}

const std::vector<MissionDataItem>& MissionDataManager::GetMissionItems(
    MissionModeType mode) const {
    return GetMissionDatas(mode).Items;
}

const MissionDataItem* MissionDataManager::GetMissionItem(MissionModeType mode,
                                                          const std::string& missionID) const {
    return GetMissionDatas(mode).GetItem(missionID);
}

MissionModeType MissionDataManager::GetMissionModeFromID(std::string_view missionID) {
    // "400012" / 100000 is 4, and minus 1 gives 3, the index of `EndlessPlay`.
    return static_cast<MissionModeType>(ParseID(missionID) / StartID::SplitRange - 1);
}

bool MissionDataManager::IsInvalidMissionID(MissionModeType mode) const {
    const int first = _missionEnvArray.at(static_cast<std::size_t>(mode)).StartID;
    // True means that a bad ID was found; an empty table gives false. A row whose ID isn't a
    // number makes `ParseID` throw.
    return std::ranges::any_of(GetMissionItems(mode), [&](const MissionDataItem& row) {
        const int id = ParseID(row.ID);
        return id < first || id > first + StartID::SplitRange;
    });
}

}  // namespace Kovra
