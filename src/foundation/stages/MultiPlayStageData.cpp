/*
 * Reads versus stages from JSON and turns a board round for the other side. The built-in stage
 * takes the same way as a stage's own text, through `CreateStageDataFromJson`, where the keys must
 * match the names in `Describe`. The turn changes the stage in place, so doing it twice restores
 * the layout.
 */
#include "foundation/stages/MultiPlayStageData.h"

#include <algorithm>

#include "engine/core/Counted.h"
#include "engine/core/Fields.h"

namespace Kovra {

void MultiPlayStageData::Describe(Fields& fields) {
    fields("Width", Width);
    fields("Height", Height);
    fields("TilePlayerTypes", TilePlayerTypes);
    fields("PlayTime", PlayTime);
    fields("CoolTime", CoolTime);
    fields("MoveDelay", MoveDelay);
    fields("MoveScale", MoveScale);
    fields("MoveOffset", MoveOffset);
    fields("MoveFixRate", MoveFixRate);
    fields("FirstComboTime", FirstComboTime);
}

MultiPlayStageData MultiPlayStageData::CreateStageDataFromJson(const std::string& jsonString) {
    return FromJson<MultiPlayStageData>(jsonString);
}

MultiPlayStageData MultiPlayStageData::CreateDebugStageData() {
    return CreateStageDataFromJson(DebugJsonString());
}

std::string MultiPlayStageData::DebugJsonString() {
    return R"({
  "Width": 10, "Height": 10, "PlayTime": 90,
  "TilePlayerTypes": [0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,1,2,0,0,0,0,
                      0,0,0,0,2,1,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0,
                      0,0,0,0,0,0,0,0,0,0]
})";
}

void MultiPlayStageData::InversePlayerTile(MultiPlayStageData& target) {
    std::vector<int>& owners = target.TilePlayerTypes;
    // Multiplied in 64 bits, as the product of two large sizes could overflow an int. The check
    // must come before the reversal, which would otherwise run past the list's end.
    const std::int64_t cellCount = std::int64_t{target.Width} * target.Height;
    if (cellCount < 0 || cellCount > std::ssize(owners)) {
        throw Error("TilePlayerTypes has {} for a board of {} x {}",
                    Counted(owners.size(), "entry", "entries"), target.Width, target.Height);
    }

    // In row order, a half turn is the list read backwards.
    std::reverse(owners.begin(), owners.begin() + cellCount);
    // On the built-in board, cells 44 and 55 trade places; both hold 1, so both end as 2. A free
    // cell stays 0.
    for (int& owner : owners) {
        if (owner == 1 || owner == 2) owner = 3 - owner;
    }
}

}  // namespace Kovra
