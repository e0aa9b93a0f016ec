/*
 * Measures missions by comparing a statistic with a goal, both supplied by virtual methods.
 * `GoalMission` derives success, ratio and text from that pair, and the other classes change only
 * the source, the format or an extra condition.
 */
#include "menus/missions/MissionKinds.h"

#include "presentation/numbers/Digits.h"

namespace Kovra {

std::string GoalMission::GetCheckTargetValue(const UserData& userData) const {
    return Format(Statistic(userData));
}

bool GoalMission::IsSuccess(const UserData& userData) const {
    return Statistic(userData) >= Goal();
}

float GoalMission::GetProgress(const UserData& userData) const {
    // Both sides become floats before the division: 15 of 20 gives 0.75, where integers would give
    // 0.
    return static_cast<float>(Statistic(userData)) / static_cast<float>(Goal());
}

std::string GoalMission::GetProgressString(const UserData& userData) const {
    return GetCheckTargetValue(userData) + " / " + Format(Goal());
}

bool TimeGoalMission::IsSuccess(const UserData& userData) const {
    // Without the first test a negative goal would be met at once, since a statistic of 0 is
    // already above it.
    return Time() >= 0 && GoalMission::IsSuccess(userData);
}

std::string TimeGoalMission::Format(int seconds) const {
    return Digits::ClockText(seconds);
}

int PerfectSquareMission::Statistic(const UserData& userData) const {
    const GamePlayData& played = userData.EndlessModePlayData;
    switch (Width()) {
        case 3:
            return played.Create3x3SquareCount;
        case 4:
            return played.Create4x4SquareCount;
        case 5:
            return played.Create5x5SquareCount;
        case 6:
            return played.Create6x6SquareCount;
        default:
            // A width outside 3 to 6 has no counter, so a positive goal stays out of reach.
            return 0;
    }
}

int UnlockCountMission::Statistic(const UserData& userData) const {
    return userData.GetSccesMissionCount(MissionModeType::EndlessPlay);
}

}  // namespace Kovra
