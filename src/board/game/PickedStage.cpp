#include "board/game/PickedStage.h"

#include <charconv>

#include "engine/core/Log.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/tables/StageTables.h"

namespace Kovra {
namespace {

const StageDataItem* FindRow(const StageDatas& table, const std::string& id) {
    const char* const end = id.data() + id.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(id.data(), end, number);
    return error == std::errc() && rest == end ? table.FindItem(number) : nullptr;
}

}  // namespace

std::optional<std::string> FindPickedStagePath() {
    const auto& packet = Main::Instance()->SceneLoader->GetPrevScenePacket();
    const std::string* id = packet ? packet->Find<std::string>("STAGE_ID") : nullptr;
    if (std::any handed; !id || packet->GetPrameter(handed, "STAGE_DATA")) return std::nullopt;

    const StageDataManager stages;
    if (const StageDataItem* row = FindRow(stages.StageDatas, *id)) return row->Params.path;
    Log::Warning("{} has no stage \"{}\"; the built-in one is played", StageDataManager::filePath,
                 *id);
    return std::nullopt;
}

}  // namespace Kovra
