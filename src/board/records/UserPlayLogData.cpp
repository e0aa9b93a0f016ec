/*
 * Lists the parts of a play log for Fields, each under its member's name, so that seeds, stages
 * and both pad lists travel as one record. A new member takes part only once it is listed here.
 */
#include "board/records/UserPlayLogData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void UserPlayLogData::Describe(Fields& fields) {
    fields("DisplaySize", DisplaySize);
    fields("GameType", GameType);
    fields("GameRandomSeed", GameRandomSeed);
    fields("UserRandomSeedArray", UserRandomSeedArray);
    fields("EnemyRandomSeedArray", EnemyRandomSeedArray);
    fields("SinglePlayStageData", SinglePlayStageData);
    fields("MultiPlayStageData", MultiPlayStageData);
    fields("EndlessPlayStageData", EndlessPlayStageData);
    fields("PadDataList", PadDataList);
    fields("OtherPadDataList", OtherPadDataList);
}

}  // namespace Kovra
