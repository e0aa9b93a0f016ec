/*
 * Builds and clears the boards that the stage editors show. Each DebugCreatePlayField() creates
 * the cells first and then, where the board has them, the overlays. DebugClearField() takes both
 * away and has to run before the next build, since new overlays are appended to the old.
 */
#include "tools/views/EditorGameFieldUI.h"

#include "board/cells/Tile.h"
#include "board/field/SinglePlayGameFieldData.h"
#include "engine/core/Fields.h"
#include "foundation/stages/EndlessPlayStageData.h"

namespace Kovra::Debug::StageEditor {

void EditorGameFieldUI::Describe(Fields& fields) {
    GameFieldUI::Describe(fields);
    fields("_viewSize", _viewSize);
}

void EditorGameFieldUI::DebugClearField(const SinglePlayGameFieldData& gameField) {
    if (gameField.ActorTiles().empty()) return;
    for (const Ref<Kovra::Tile>& tile : gameField.ActorTiles()) Destroy(&tile->Object());
    // Virtual, so that each kind of board removes the overlays it has.
    DestroyOverlays();
}

void EditorGameFieldUI::LateUpdate() {
    const float side = std::max(BoardSize().x, BoardSize().y);
    // One factor for both axes keeps the proportions, and the longer side sets it: 1000 by 500 in
    // a view of 500 is scaled by 0.5. A side of 0 can't be divided by and is left alone.
    if (side > 0) Object().LocalScale = {_viewSize / side, _viewSize / side, 1};
}

void MultiPlayGameFieldUI::DebugCreatePlayField(const MultiPlayStageData& stageData,
                                                SinglePlayGameFieldData& gameField) {
    CreateMultiPlayField(stageData, gameField, false);
}

void GimmickGameFieldUI::Describe(Fields& fields) {
    EditorGameFieldUI::Describe(fields);
    fields("_gimmickLayer", _gimmickLayer);
}

void EndlessPlayGameFieldUI::DebugCreatePlayField(const EndlessPlayStageData& stageData,
                                                  SinglePlayGameFieldData& gameField) {
    CreateEndlessPlayField(stageData, gameField, false);
    _gimmickLayer->CreateLayer(stageData.Width, stageData.Height, stageData.GimmickData, *this);
}

void SinglePlayGameFieldUI::Describe(Fields& fields) {
    GimmickGameFieldUI::Describe(fields);
    fields("_zevirLayer", _zevirLayer);
}

void SinglePlayGameFieldUI::DebugCreatePlayField(const SinglePlayStageData& stageData,
                                                 SinglePlayGameFieldData& gameField) {
    CreateSignlePlayField(stageData, gameField, false);
    _gimmickLayer->CreateLayer(stageData.Width, stageData.Height, stageData.GimmickData, *this);
    _zevirLayer->CreateLayer(stageData, *this);
}

void SinglePlayGameFieldUI::DestroyOverlays() {
    // The base class removes the gimmick overlays, which would stay behind without this call.
    GimmickGameFieldUI::DestroyOverlays();
    _zevirLayer->DestoryLayer();
}

}  // namespace Kovra::Debug::StageEditor
