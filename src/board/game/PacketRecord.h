#pragma once

#include <memory>
#include <string_view>

#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"

namespace Kovra {

/// What the pending scene packet holds under a key; null unless it is a record of that class.
template <class Record>
std::shared_ptr<Record> FindPacketRecord(std::string_view key) {
    const SceneLoader& loader = *Main::Instance()->SceneLoader;
    return loader.GetParameterFromPrevScenePacket(std::shared_ptr<Record>(), key);
}

/// The stage to play: the previous scene's, else the given one, else the built-in one.
template <class Stage>
std::shared_ptr<Stage> ChooseStage(std::shared_ptr<Stage> given) {
    if (auto handed = FindPacketRecord<Stage>("STAGE_DATA")) return handed;
    return given ? given : std::make_shared<Stage>(Stage::CreateDebugStageData());
}

}  // namespace Kovra
