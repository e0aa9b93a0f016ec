#pragma once

#include <string>
#include <vector>

namespace Kovra {

/// The kinds of reward.
enum class UnlockFeatureType {
    Illustation,
    SecondTetriminoBase,
    ThirdTetriminoBase,
    HalfCoolTime,
    ZeroCoolTime,
    HalfKovraExp,
    KovraExp,
};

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

}  // namespace Kovra
