#pragma once

#include <string>
#include <vector>

#include "engine/core/Fwd.h"

namespace Kovra {

/// The slots of the three gimmick layers that single and endless stages hold.
enum class GimmickLayer { One, Two, Three, kMax };

inline constexpr int GimmickLayerCount = static_cast<int>(GimmickLayer::kMax);

/// A cell on which a gimmick may act, and its weight.
struct GimmickRangeData {
    int Index = -1;
    float Value = 0;

    void Describe(Fields& fields);
};

/// One gimmick layer of a stage.
struct GimmickData {
    std::string ID;  ///< A row of the gimmick table.
    std::vector<GimmickRangeData> Range = std::vector<GimmickRangeData>(1);

    void Describe(Fields& fields);
};

/// The range of the first layer with that ID, or null.
const std::vector<GimmickRangeData>* FindGimmickRange(const std::vector<GimmickData>& layers,
                                                      const std::string& id);

}  // namespace Kovra
