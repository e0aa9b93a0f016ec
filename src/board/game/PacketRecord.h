#pragma once

#include <any>
#include <memory>
#include <string>

namespace Kovra {

/// What the scene loader's pending packet holds under a key; empty when there is nothing.
std::any FindPacketValue(const std::string& key);

/// The same, or null unless it is a record of exactly that class.
template <class Record>
std::shared_ptr<Record> FindPacketRecord(const std::string& key) {
    const std::any value = FindPacketValue(key);
    const auto* record = std::any_cast<std::shared_ptr<Record>>(&value);
    return record ? *record : nullptr;
}

/// The stage to play: the previous scene's, else the given one, else the built-in one.
template <class Stage>
std::shared_ptr<Stage> ChooseStage(std::shared_ptr<Stage> given) {
    if (auto handed = FindPacketRecord<Stage>("STAGE_DATA")) return handed;
    return given ? given : std::make_shared<Stage>(Stage::CreateDebugStageData());
}

}  // namespace Kovra
