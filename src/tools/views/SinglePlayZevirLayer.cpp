/*
 * Shows a stage's Zevirs as marks on a grid, one per cell, and collects them again from the marks'
 * IDs.
 */
#include "tools/views/SinglePlayZevirLayer.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "tools/stages/DebugStageEditorData.h"

namespace Kovra::Debug::StageEditor {

void SinglePlayZevirLayer::Describe(Fields& fields) {
    fields("_zevirTile", _zevirTile);
}

void SinglePlayZevirLayer::CreateLayer(const SinglePlayStageData& stageData,
                                       const GameFieldUI& gameFieldUI) {
    _zevirLayer.Create(_zevirTile, stageData.Width, stageData.Height, gameFieldUI);
    for (const SinglePlayZevirData& entry : stageData.ZevirData) {
        // An entry whose index is off the board, or -1, has no mark and is skipped; of two on one
        // cell the later ID stays.
        if (const auto tile = _zevirLayer.FindTile(entry.Index).As<SinglePlayZevirTile>()) {
            tile->EnableTile = true;
            tile->ID = entry.ID;
        }
    }
}

void SinglePlayZevirLayer::SetTileColor(const std::string& targetID, Color targetColor,
                                        Color otherColor) const {
    for (const Ref<SceneObject>& object : _zevirLayer.Tiles) {
        SinglePlayZevirTile& tile = *object->GetComponent<SinglePlayZevirTile>();
        // Marks that are off get a colour too, which shows once they are enabled.
        tile.Color = tile.ID == targetID ? targetColor : otherColor;
    }
}

std::vector<SinglePlayZevirData> SinglePlayZevirLayer::CreateZevirData() const {
    std::vector<SinglePlayZevirData> entries;
    for (int i = 0; i < std::ssize(_zevirLayer.Tiles); ++i) {
        const std::string& id = _zevirLayer.Tiles[i]->GetComponent<SinglePlayZevirTile>()->ID;
        // The ID decides here, not EnableTile: a mark named "none" gives no entry.
        if (!NamesNothing(id)) entries.push_back({id, i});
    }
    return entries;
}

}  // namespace Kovra::Debug::StageEditor
