#pragma once

#include <span>

#include "board/game/UnlockFeatureParams.h"
#include "foundation/tables/MissionTables.h"

namespace Kovra {

struct UserData;

/// Works out what the achieved missions have unlocked.
class UnlockFeatureMissionChecker {
public:
    using FeatureType = UnlockFeatureType;
    using UnlockFeatureParams = Kovra::UnlockFeatureParams;

    /// For the application's save record and unlock table, as they are now.
    static UnlockFeatureParams CheckUnlockFeatureParams();
    static UnlockFeatureParams CheckUnlockFeatureParams(
        const UserData& userData, std::span<const UnlockFeatureParamItem> rows);
};

}  // namespace Kovra
