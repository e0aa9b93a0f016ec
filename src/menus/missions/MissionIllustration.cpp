/*
 * Finds a mission's illustration in two steps, from the mission's ID to an unlock reward and from
 * the reward's illustration ID to its parameters.
 */
#include "menus/missions/MissionIllustration.h"

#include "foundation/application/Main.h"
#include "foundation/tables/MissionTables.h"

namespace Kovra {

const UnlockIllustParam* FindMissionIllustration(const std::string& missionID) {
    const Main& main = *Main::Instance();
    for (const auto& [id, reward] : main.UnlockFeatureDataManager->GetItems()) {
        if (reward.MissionID == missionID)
            return main.UnloclIllustDataManager->GetParam(reward.IllustrationID);
    }
    return nullptr;
}

}  // namespace Kovra
