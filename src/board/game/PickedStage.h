#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

/// The file of the stage that was picked on the map. There is none when the pending packet has no
/// "STAGE_ID" or brings a stage of its own, or when the stage table has no such row.
std::optional<std::string> FindPickedStagePath();

/// That stage, or null.
template <class Stage>
std::shared_ptr<Stage> LoadPickedStage() {
    const std::optional<std::string> path = FindPickedStagePath();
    return path ? std::make_shared<Stage>(LocalStorage::LoadLocalAsset<Stage>(*path)) : nullptr;
}

}  // namespace Kovra
