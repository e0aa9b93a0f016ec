#pragma once

#include <string>

namespace Kovra {

struct UnlockIllustParam;

/// The picture that a mission unlocks, by the first row of the unlock table that names the mission.
/// Null when there is none.
const UnlockIllustParam* FindMissionIllustration(const std::string& missionID);

}  // namespace Kovra
