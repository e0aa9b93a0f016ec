/*
 * Works out from the pending scene packet which stage file to load and which score fills the
 * gauge. A stage handed over directly comes before a stage id, and an id without a row yields the
 * empty result.
 */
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
    // The whole id must be a number that fits an int: "12" is looked up, while "12a", an empty id
    // or an overflowing one gives null.
    const auto [rest, error] = std::from_chars(id.data(), end, number);
    return error == std::errc() && rest == end ? table.FindItem(number) : nullptr;
}

}  // namespace

PickedStage PickedStage::Find() {
    const auto& packet = Main::Instance()->SceneLoader->GetPrevScenePacket();
    if (!packet) return {};
    // Path stays empty here, so no stage file is loaded for a packet that brings its own stage.
    if (std::any handed; packet->GetPrameter(handed, "STAGE_DATA")) {
        const int* score = packet->Find<int>(DesiredScoreKey);
        return {.DesiredScore = score ? *score : 0};
    }
    const std::string* id = packet->Find<std::string>("STAGE_ID");
    if (!id) return {};

    const StageDataManager stages;
    if (const StageDataItem* row = FindRow(stages.StageDatas, *id)) {
        return {.Path = row->Params.path, .DesiredScore = row->Params.gauge_point};
    }
    Log::Warning("{} has no stage \"{}\"; the built-in one is played", StageDataManager::filePath,
                 *id);
    return {};
}

}  // namespace Kovra
