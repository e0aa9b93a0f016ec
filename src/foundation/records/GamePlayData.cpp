/*
 * Passes the statistics of each play mode to a Fields under their names, the shared ones first and
 * a mode's own after them. Linked play adds none and uses the shared Describe as it is.
 */
#include "foundation/records/GamePlayData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void GamePlayData::Describe(Fields& fields) {
    fields("HighScore", HighScore);
    fields("SumScore", SumScore);
    fields("MaxCombo", MaxCombo);
    fields("SumComboCount", SumComboCount);
    fields("SumComboFinishCount", SumComboFinishCount);
    fields("OneComboHighScore", OneComboHighScore);
    fields("MaxChain", MaxChain);
    fields("SumChain", SumChain);
    fields("Create3x3SquareCount", Create3x3SquareCount);
    fields("Create4x4SquareCount", Create4x4SquareCount);
    fields("Create5x5SquareCount", Create5x5SquareCount);
    fields("Create6x6SquareCount", Create6x6SquareCount);
    fields("PlayCount", PlayCount);
    fields("MaxPlayTime", MaxPlayTime);
    fields("SumPlayTime", SumPlayTime);
    fields("GameContinueCount", GameContinueCount);
    fields("NotGameContinueCount", NotGameContinueCount);
    fields("DeleteHoleCount", DeleteHoleCount);
}

void EndlessModePlayData::Describe(Fields& fields) {
    // Describe is not virtual and this one hides the base's, so the shared statistics need the
    // qualified call; without the qualifier the function would call itself forever.
    GamePlayData::Describe(fields);
    fields("MaxLevel", MaxLevel);
}

void SinglePlayModeData::Describe(Fields& fields) {
    GamePlayData::Describe(fields);
    fields("StageClearData", StageClearData);
}

void MultiPlayModeData::Describe(Fields& fields) {
    GamePlayData::Describe(fields);
    fields("StageClearData", StageClearData);
}

}  // namespace Kovra
