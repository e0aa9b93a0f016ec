/*
 * Turns a row of a mission table into a ready mission object. The constructor fills a map from
 * each `MissionType` to a function that makes the matching class, and `CreateMission` looks up the
 * row's type, calls that function and hands the row's values to the new object.
 */
#include "menus/missions/MissionFactory.h"

#include "menus/missions/MissionKinds.h"

namespace Kovra {

namespace {

// Gives all the classes the same signature, so that plain function pointers fit into one map.
template <class Mission>
std::unique_ptr<IMission> Make() {
    return std::make_unique<Mission>();
}

}  // namespace

// A new kind of mission needs an entry here, or its rows make `CreateMission` throw.
MissionFactory::MissionFactory()
    : _facotryItemDictionary{
          {MissionType::Combo, Make<ComboMission>},
          {MissionType::Chain, Make<ChainMission>},
          {MissionType::SumChain, Make<SumChainMission>},
          {MissionType::PerfectSquare, Make<PerfectSquareMission>},
          {MissionType::SumScore, Make<SumScoreMission>},
          {MissionType::HighScore, Make<HighScoreMission>},
          {MissionType::PlayCount, Make<PlayCountMission>},
          {MissionType::PlayTime, Make<PlayTimeMission>},
          {MissionType::SumPlayTime, Make<SumPlayTimeMission>},
          {MissionType::Level, Make<LevelMission>},
          {MissionType::UnlockCount, Make<UnlockCountMission>},
          {MissionType::OneComboHighScore, Make<OneComboHighScore>},
          {MissionType::MaxComboFinishCount, Make<ComboFinishCount>},
          {MissionType::SumComboFinishCount, Make<SumComboFinishCount>},
          {MissionType::GameContinue, Make<GameContinueCount>},
          {MissionType::NotGameContinue, Make<NotGameContinueCount>},
          {MissionType::DeleteHoleCount, Make<DeleteHoleMission>},
      } {}

std::unique_ptr<IMission> MissionFactory::CreateMission(const MissionDataItem& row) const {
    const auto kind = _facotryItemDictionary.find(static_cast<MissionType>(row.Params.Type));
    if (kind == _facotryItemDictionary.end()) {
        throw Error("The mission {} has the unknown Type {}", row.ID, row.Params.Type);
    }
    // Each call makes a separate object that belongs to the caller.
    std::unique_ptr<IMission> mission = kind->second();
    // Until this call the mission has an empty ID and zero parameters. A `ComboMission` with a
    // `Value1` of 20 gets a goal of 20.
    mission->Inialize(row.ID, row.Params.Value1, row.Params.Value2);
    return mission;
}

}  // namespace Kovra
