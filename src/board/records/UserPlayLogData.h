#pragma once

#include <vector>

#include "board/game/RandomSeeds.h"
#include "board/input/GamePadData.h"
#include "engine/core/Math.h"
#include "foundation/application/AppDefine.h"
#include "foundation/stages/EndlessPlayStageData.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"

namespace Kovra {

/// What it takes to play a game again exactly: its seeds, its stage and every frame's pad input.
struct UserPlayLogData {
    /// The screen in pixels, which the pad records' positions refer to.
    Vector2 DisplaySize{0};
    AppDefine::GameType GameType = AppDefine::GameType::None;
    std::uint64_t GameRandomSeed = 0;
    RandomSeeds UserRandomSeedArray{};
    RandomSeeds EnemyRandomSeedArray{};
    // All three are written; the two of other modes keep their defaults.
    Kovra::SinglePlayStageData SinglePlayStageData;
    Kovra::MultiPlayStageData MultiPlayStageData;
    Kovra::EndlessPlayStageData EndlessPlayStageData;
    std::vector<GamePadData> PadDataList;
    std::vector<GamePadData> OtherPadDataList;

    void Describe(Fields& fields);
};

}  // namespace Kovra
