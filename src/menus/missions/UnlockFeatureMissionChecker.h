#pragma once

#include <span>
#include <string>
#include <vector>

#include "foundation/tables/MissionTables.h"

namespace Kovra {

struct UserData;

/// The rewards that the achieved missions have earned.
struct UnlockFeatureParams {
    /// In table order, once for each row that unlocks one.
    std::vector<std::string> IllustationIDList;
    bool SecondTetriminoBase = false;
    bool ThirdTetriminoBase = false;
    bool HalfCoolTime = false;
    bool ZeroCoolTime = false;
    bool HalfKovraExp = false;
    bool KovraExp = false;
};

/// Works out what the achieved missions have unlocked.
class UnlockFeatureMissionChecker {
public:
    /// The kinds of reward.
    enum class FeatureType {
        Illustation,
        SecondTetriminoBase,
        ThirdTetriminoBase,
        HalfCoolTime,
        ZeroCoolTime,
        HalfKovraExp,
        KovraExp,
    };

    using UnlockFeatureParams = Kovra::UnlockFeatureParams;

    /// For the application's save record and unlock table, as they are now.
    static UnlockFeatureParams CheckUnlockFeatureParams();
    static UnlockFeatureParams CheckUnlockFeatureParams(
        const UserData& userData, std::span<const UnlockFeatureParamItem> rows);
};

}  // namespace Kovra
