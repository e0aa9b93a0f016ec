#pragma once

#include "foundation/stages/GimmickData.h"

namespace Kovra {

/// A stage of endless play, as its file holds it. Per-cell lists are in row order.
struct EndlessPlayStageData {
    int GameOverOzonCount = 0;
    int Width = 0;
    int Height = 0;
    int InitHoleCount = 20;            ///< Holes opened at random when the game starts.
    std::vector<int> HoleTypes = {0};  ///< 1 a level-1 hole, anything else plain.
    std::vector<Kovra::GimmickData> GimmickData =
        std::vector<Kovra::GimmickData>(GimmickLayerCount);

    /// The built-in stage, played when a scene is given none.
    static EndlessPlayStageData CreateDebugStageData();
    static std::string DebugString();

    /// Completes a loaded stage: every layer covers every cell evenly, and a hole list of the wrong
    /// length is replaced by a plain board.
    void PostInitialize();
    float FailedPercent() const;
    const std::vector<GimmickRangeData>* GetGimmickRange(const std::string& id) const {
        return FindGimmickRange(GimmickData, id);
    }
    void Describe(Fields& fields);
};

}  // namespace Kovra
