#pragma once

#include "foundation/tables/StageTables.h"

namespace Kovra {

/// The statistics of one play mode. Times are whole seconds.
struct GamePlayData {
    int HighScore = 0;
    int SumScore = 0;
    int MaxCombo = 0;
    int SumComboCount = 0;
    int SumComboFinishCount = 0;
    int OneComboHighScore = 0;
    int MaxChain = 0;
    int SumChain = 0;
    int Create3x3SquareCount = 0;
    int Create4x4SquareCount = 0;
    int Create5x5SquareCount = 0;
    int Create6x6SquareCount = 0;
    int PlayCount = 0;
    int MaxPlayTime = 0;
    int SumPlayTime = 0;
    int GameContinueCount = 0;
    int NotGameContinueCount = 0;
    int DeleteHoleCount = 0;

    void Describe(Fields& fields);
};

/// The statistics of endless play, by which missions are judged.
struct EndlessModePlayData : GamePlayData {
    int MaxLevel = 0;

    void Describe(Fields& fields);
};

/// The statistics of single play.
struct SinglePlayModeData : GamePlayData {
    StageDatas StageClearData;

    void Describe(Fields& fields);
};

/// The statistics of versus play.
struct MultiPlayModeData : GamePlayData {
    StageDatas StageClearData;

    void Describe(Fields& fields);
};

/// The statistics of linked play.
struct ButtleDataPlayModeData : GamePlayData {};

}  // namespace Kovra
