/*
 * Loads the settings of an endless stage and completes them for its grid. `PostInitialize` must
 * run after the fields are read, as in `CreateDebugStageData`, because it sizes the lists from
 * `Width` and `Height`.
 */
#include "foundation/stages/EndlessPlayStageData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void EndlessPlayStageData::Describe(Fields& fields) {
    fields("GameOverOzonCount", GameOverOzonCount);
    fields("Width", Width);
    fields("Height", Height);
    fields("InitHoleCount", InitHoleCount);
    fields("HoleTypes", HoleTypes);
    fields("GimmickData", GimmickData);
}

EndlessPlayStageData EndlessPlayStageData::CreateDebugStageData() {
    auto stage = FromJson<EndlessPlayStageData>(DebugString());
    stage.PostInitialize();
    return stage;
}

std::string EndlessPlayStageData::DebugString() {
    return R"({
  "GameOverOzonCount": 0, "Width": 10, "Height": 10, "InitHoleCount": 20,
  "GimmickData": [{"ID": "1000", "Range": []},
                  {"ID": "1000", "Range": []},
                  {"ID": "1000", "Range": []}]
})";
}

void EndlessPlayStageData::PostInitialize() {
    constexpr float EvenWeight = 0.5f;
    if (Width < 0 || Height < 0) throw Error("A stage cannot be {} x {} cells", Width, Height);
    const int cellCount = Width * Height;

    // Whatever range a layer came with gives way to one entry per cell: in the 10 x 10 debug
    // stage, each layer gets cells 0 to 99 at 0.5.
    for (Kovra::GimmickData& layer : GimmickData) {
        layer.Range.clear();
        for (int cell = 0; cell < cellCount; ++cell) layer.Range.push_back({cell, EvenWeight});
    }
    // A list of another length is replaced whole: 99 entries for 100 cells become 100 zeros.
    if (std::ssize(HoleTypes) != cellCount) HoleTypes.assign(cellCount, 0);
}

float EndlessPlayStageData::FailedPercent() const {
    // The casts avoid integer division: 25 of 100 cells gives 0.25, a fraction and not 25.
    return static_cast<float>(GameOverOzonCount) / static_cast<float>(Width * Height);
}

}  // namespace Kovra
