#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

/// What a game takes from its stage's row of a stage table: the stage file, and the score at which
/// the result's gauge is full, the row's `gauge_point`. The map hands over only the row's
/// "STAGE_ID"; a screen that reads the stage itself hands it as "STAGE_DATA" and the score beside
/// it as `DesiredScoreKey`.
struct PickedStage {
    static constexpr const char* DesiredScoreKey = "DESIRED_SCORE";

    /// From the pending packet.
    static PickedStage Find();

    /// The stage of `Path`, or null.
    template <class Stage>
    std::shared_ptr<Stage> Load() const {
        return Path ? std::make_shared<Stage>(LocalStorage::LoadLocalAsset<Stage>(*Path)) : nullptr;
    }

    /// None when the packet has no "STAGE_ID" or brings a stage of its own, or when the stage table
    /// has no such row.
    std::optional<std::string> Path;
    /// 0 for a stage of no row.
    int DesiredScore = 0;
};

}  // namespace Kovra
