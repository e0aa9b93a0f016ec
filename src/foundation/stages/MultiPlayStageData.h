#pragma once

#include <string>
#include <vector>

#include "engine/core/Fwd.h"

namespace Kovra {

/// A stage of versus and linked play, as its file holds it. The fields after `PlayTime` are only
/// stored.
struct MultiPlayStageData {
    int Width = 0;
    int Height = 0;
    std::vector<int> TilePlayerTypes = {0};  ///< In row order: 0 free, 1 ours, 2 the opponent's.
    float PlayTime = 90;
    float CoolTime = 1;
    float MoveDelay = 0.2f;
    float MoveScale = 1;
    float MoveOffset = 0;
    float MoveFixRate = 1;
    float FirstComboTime = 4;

    static MultiPlayStageData CreateStageDataFromJson(const std::string& jsonString);
    /// The built-in stage, played when a scene is given none.
    static MultiPlayStageData CreateDebugStageData();
    static std::string DebugJsonString();

    /// Shows the layout from the other side: turned by half a circle, with the owners exchanged.
    static void InversePlayerTile(MultiPlayStageData& target);

    void Describe(Fields& fields);
};

}  // namespace Kovra
