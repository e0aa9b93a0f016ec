/*
 * Folds the reward rows of achieved missions into one set of unlocks. It starts from nothing on
 * each call, so the result rests only on the save record and the table given to it. The overload
 * without arguments takes both from the running application.
 */
#include "menus/missions/UnlockFeatureMissionChecker.h"

#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"

namespace Kovra {

using UnlockFeatureParams = UnlockFeatureMissionChecker::UnlockFeatureParams;

UnlockFeatureParams UnlockFeatureMissionChecker::CheckUnlockFeatureParams() {
    const Main& main = *Main::Instance();
    return CheckUnlockFeatureParams(*main.UserData, main.UnlockFeatureDataManager->GetItems());
}

UnlockFeatureParams UnlockFeatureMissionChecker::CheckUnlockFeatureParams(
    const UserData& userData, std::span<const UnlockFeatureParamItem> rows) {
    UnlockFeatureParams unlocked;
    for (const auto& [id, reward] : rows) {
        const SuccessFlagData* flag = userData.GetMissionSuccessFlagData(reward.MissionID);
        // A mission with no flag record counts the same as one not yet achieved.
        if (!flag || !flag->Success) continue;

        if (!reward.IllustrationID.empty()) {
            unlocked.IllustationIDList.push_back(reward.IllustrationID);
        }
        // One achieved row is enough: a later row with 0 can't take a feature back.
        unlocked.SecondTetriminoBase |= reward.SecondTetriminoBase == 1;
        unlocked.ThirdTetriminoBase |= reward.ThirdTetriminoBase == 1;
        unlocked.HalfCoolTime |= reward.HalfCoolTime == 1;
        unlocked.ZeroCoolTime |= reward.ZeroCoolTime == 1;
        unlocked.HalfKovraExp |= reward.HalfKovraExp == 1;
        unlocked.KovraExp |= reward.KovraExp == 1;
    }
    return unlocked;
}

}  // namespace Kovra
