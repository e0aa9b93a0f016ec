/*
 * Rejects a stage whose sizes, per-cell lists or cell indices don't fit its board, by throwing at
 * the first fault found. Each stage check begins with the size and the main cell list, because the
 * later steps rely on a valid cell count.
 */
#include "board/game/StageCheck.h"

#include <algorithm>

#include "engine/core/Counted.h"
#include "engine/core/Error.h"
#include "foundation/stages/EndlessPlayStageData.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"

namespace Kovra::StageCheck {
namespace {

// Marks an entry that is placed on no cell. Enemy entries may have it, gimmick ranges only in a
// layer without an ID.
constexpr int NoCell = -1;

void CheckSide(std::string_view field, int side) {
    if (side < 1 || side > MaxSide) {
        throw Error("Stage: {} is {}, but must be from 1 to {}", field, side, MaxSide);
    }
}

void CheckIndex(std::string_view field, int index, int cellCount) {
    if (index < 0 || index >= cellCount) {
        throw Error("Stage: {}.Index {} is off the board of {}", field, index,
                    Counted(cellCount, "cell", "cells"));
    }
}

void CheckGimmicks(const std::vector<GimmickData>& layers, int cellCount) {
    for (size_t i = 0; i < layers.size(); ++i) {
        // An empty ID excuses only the placeholder: an index of 5 in such a layer is still
        // checked, and -1 in a layer with an ID throws.
        for (const GimmickRangeData& entry : layers[i].Range) {
            // A layer that is not in use keeps its placeholder.
            if (layers[i].ID.empty() && entry.Index == NoCell) continue;
            CheckIndex(fmt::format("GimmickData[{}].Range", i), entry.Index, cellCount);
        }
    }
}

}  // namespace

void CheckSize(int width, int height) {
    CheckSide("Width", width);
    CheckSide("Height", height);
}

void CheckCells(std::string_view field, std::span<const int> cells, int width, int height) {
    // With both sides limited first, the product is at most 50 x 50 = 2500 and can't overflow.
    CheckSize(width, height);
    if (std::ssize(cells) != width * height) {
        throw Error("Stage: {} has {}, but a {} x {} board needs {}", field,
                    Counted(cells.size(), "entry", "entries"), width, height, width * height);
    }
}

void Check(const SinglePlayStageData& stage) {
    CheckCells("HoleTypes", stage.HoleTypes, stage.Width, stage.Height);
    // A list of one entry or none counts as left out and is accepted on a board of any size; a
    // longer one must cover the board exactly.
    if (!IsLeftOut(stage.PlayerTypes)) {
        CheckCells("PlayerTypes", stage.PlayerTypes, stage.Width, stage.Height);
    }
    const int cellCount = stage.Width * stage.Height;
    for (size_t i = 0; i < stage.ZevirData.size(); ++i) {
        const int index = stage.ZevirData[i].Index;
        if (index != NoCell) CheckIndex(fmt::format("ZevirData[{}]", i), index, cellCount);
    }
    CheckGimmicks(stage.GimmickData, cellCount);
}

void Check(const EndlessPlayStageData& stage) {
    CheckCells("HoleTypes", stage.HoleTypes, stage.Width, stage.Height);
    const int cellCount = stage.Width * stage.Height;
    CheckGimmicks(stage.GimmickData, cellCount);

    // CheckCells has made the list as long as cellCount, so the cut stays inside it: 25 cells on a
    // 5 x 5 board, the first 100 of 144 on a 12 x 12 one.
    const auto candidates = std::span(stage.HoleTypes).first(std::min(cellCount, InitialHoleRange));
    const auto plainCount = std::ranges::count(candidates, 0);
    // With 25 candidates of which 3 are not 0, 22 initial holes pass and 23 throw.
    if (stage.InitHoleCount > plainCount) {
        throw Error("Stage: InitHoleCount is {}, but only {} can take an initial hole",
                    stage.InitHoleCount, Counted(plainCount, "cell", "cells"));
    }
}

void Check(const MultiPlayStageData& stage) {
    CheckCells("TilePlayerTypes", stage.TilePlayerTypes, stage.Width, stage.Height);
}

}  // namespace Kovra::StageCheck
