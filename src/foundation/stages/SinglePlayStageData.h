#pragma once

#include "foundation/stages/GimmickData.h"

namespace Kovra {

/// An enemy that is on the board from the start.
struct SinglePlayZevirData {
    std::string ID;  ///< A row of the enemy table.
    int Index = -1;  ///< Its cell; -1 for a random one.

    void Describe(Fields& fields);
};

/// A stage of single play, as its file holds it. Per-cell lists are in row order.
struct SinglePlayStageData {
    float PlayTime = 90;
    int GameClearOzonCount = 80;
    int GameOverOzonCount = 0;
    int Width = 0;
    int Height = 0;
    std::vector<int> HoleTypes = {0};  ///< 0 plain, 1 to 3 a hole of that level, -1 no cell.
    std::vector<int> PlayerTypes = {0};
    std::vector<SinglePlayZevirData> ZevirData = std::vector<SinglePlayZevirData>(1);
    std::vector<Kovra::GimmickData> GimmickData =
        std::vector<Kovra::GimmickData>(GimmickLayerCount);

    /// The built-in stage, played when a scene is given none.
    static SinglePlayStageData CreateDebugStageData();
    static std::string DebugString();

    const std::vector<GimmickRangeData>* GetGimmickRange(const std::string& id) const {
        return FindGimmickRange(GimmickData, id);
    }
    void Describe(Fields& fields);
};

}  // namespace Kovra
