#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "menus/missions/IMission.h"

namespace Kovra {

/// Judges several missions at once.
class MissionChecker {
public:
    explicit MissionChecker(std::vector<std::unique_ptr<IMission>> missions)
        : Missions(std::move(missions)) {}

    std::vector<std::unique_ptr<IMission>> Missions;

    /// Whether at least one has succeeded.
    bool Check(const UserData& userData) const {
        return std::ranges::count_if(
                   Missions, [&](const auto& mission) { return mission->IsSuccess(userData); }) > 0;
    }
};

}  // namespace Kovra
