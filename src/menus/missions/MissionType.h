#pragma once

namespace Kovra {

/// What a mission measures; the `Type` of a mission row.
enum class MissionType {
    Unknown,
    Combo,
    Chain,
    SumChain,
    PerfectSquare,
    SumScore,
    HighScore,
    PlayCount,
    PlayTime,
    SumPlayTime,
    Level,
    UnlockCount,
    OneComboHighScore,
    MaxComboFinishCount,
    SumComboFinishCount,
    GameContinue,
    NotGameContinue,
    DeleteHoleCount,
    kMax,
};

}  // namespace Kovra
