/*
 * Paints the starting cells of a versus board and edits its play time and the opponent's numbers,
 * which go into the twin and not into the stage. `CellKinds` ties three views of a cell together:
 * the tool by its index, the code in the stage file and the state on the board. Painting goes from
 * tool to state, saving from state to code and loading from code to state, so its rows must keep
 * the order of `FillType`.
 */
#include "tools/editors/MultiPlayStageEditor.h"

#include "board/cells/Tile.h"
#include "engine/ui/controls/Dropdown.h"

namespace Kovra::Debug::StageEditor {
namespace {

// With the default suffix, "AICombo" here is the input named "AIComboInput".
const NumberProperties<MultiPlayAIParam> AINumbers = {
    {"AIChangeEnemyTile", &MultiPlayAIParam::ChangeEnemyTile},
    {"AIConnectEmptyTile", &MultiPlayAIParam::ConnectEmptyTile},
    {"AICombo", &MultiPlayAIParam::Combo},
    {"AIBrokenEnemyCombo", &MultiPlayAIParam::BrokenEnemyCombo},
    {"AIMaxThinkingTime", &MultiPlayAIParam::MaxThinkingTime},
    {"AIMinThinkingTime", &MultiPlayAIParam::MinThinkingTime},
    {"AIMaxMoveSpeed", &MultiPlayAIParam::MaxMoveSpeed},
    {"AIMinMoveSpeed", &MultiPlayAIParam::MinMoveSpeed},
};

/// What a cell can be: its entry in a stage file, and its state on the board.
struct CellKind {
    int Code;
    TileStateFlag State;
};

/// By `FillType`. The first also stands for anything unknown.
constexpr CellKind CellKinds[] = {
    {0, TileStateFlag::BackGound},
    {1, TileStateFlag::BackGound | TileStateFlag::Player},
    {2, TileStateFlag::BackGound | TileStateFlag::Enemy},
    {-1, TileStateFlag::Empty},
};

// Compares whole values, not single bits: `BackGound | Player` gives code 1, but with `Enemy`
// added it matches no row and gives the first, code 0. A cell must therefore be cleared before it
// is painted.
template <class T>
const CellKind& KindWith(T CellKind::*member, T value) {
    const CellKind* found = std::ranges::find(CellKinds, value, member);
    return found == std::end(CellKinds) ? CellKinds[0] : *found;
}

void PaintCell(Tile& tile, const CellKind& kind) {
    tile.ClearState();
    tile.SetStateFlag(kind.State);
    tile.StartAnimation();
}

}  // namespace

const Names MultiPlayStageEditor::DROP_DOWN_FIELD_NAMES = {"FillTypeDropDown",
                                                           "StageFileListDropDown"};

const Names MultiPlayStageEditor::INPUT_FIELD_NAMES = WithInputsOf({}, AINumbers);

void MultiPlayStageEditor::Describe(Fields& fields) {
    BoardStageEditor::Describe(fields);
    fields.Method("onFillTypeChange", this, &MultiPlayStageEditor::onFillTypeChange);
}

Names MultiPlayStageEditor::GetInputFieldNames() const {
    return Joined(BASE_INPUT_FIELD_NAMES, INPUT_FIELD_NAMES);
}

void MultiPlayStageEditor::onFillTypeChange() {
    fillType_ = static_cast<FillType>(DropDownNamed("FillTypeDropDown").Value());
}

void MultiPlayStageEditor::Paint(const SceneObject& object) {
    const Ref<Tile> tile = object.GetComponent<Tile>();
    const auto tool = static_cast<std::size_t>(fillType_);
    // An index past the table paints nothing. A negative one turns into a huge `size_t` and fails
    // the same test.
    if (tile && tool < std::size(CellKinds)) PaintCell(*tile, CellKinds[tool]);
}

MultiPlayStageData MultiPlayStageEditor::CreateStageSaveData() const {
    MultiPlayStageData stage = CreateSizedStage();
    ReadNumber("PlayTime", stage.PlayTime);
    // The codes are stored in the order of `Tiles()` and read back by `Index1D()`, so the two must
    // number the cells alike.
    stage.TilePlayerTypes.clear();
    for (const ITile* cell : _gameField.Tiles()) {
        stage.TilePlayerTypes.push_back(KindWith(&CellKind::State, cell->State()).Code);
    }
    return stage;
}

void MultiPlayStageEditor::ShowStage(MultiPlayStageData stage) {
    // A list of one entry is swapped for the debug stage. This comes first, so that the check and
    // the screen both get the replacement.
    if (stage.TilePlayerTypes.size() == 1) stage = MultiPlayStageData::CreateDebugStageData();
    StageCheck::Check(stage);

    ShowNumber("PlayTime", stage.PlayTime);
    ShowSize(stage.Width, stage.Height);
    // The tiles must exist before they can be painted, and `stage` isn't moved from because its
    // codes are still read below.
    _OnCreateTile(stage);
    for (const Ref<Tile>& tile : _gameField.ActorTiles()) {
        PaintCell(*tile, KindWith(&CellKind::Code, stage.TilePlayerTypes[tile->Index1D()]));
    }
}

void MultiPlayStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    BaseStageEditor::_OnLoadDebugData(debugStageData);
    if (debugStageData) ShowNumbers(AINumbers, debugStageData->AIParam);
}

DebugStageEditorData MultiPlayStageEditor::CreateDebugStageSaveData(
    std::vector<AwaitedTable>* awaited) {
    DebugStageEditorData twin = BaseStageEditor::CreateDebugStageSaveData(awaited);
    // A number that doesn't parse throws from here, so no twin is returned with only some of the
    // numbers read.
    ReadNumbers(AINumbers, twin.AIParam);
    return twin;
}

}  // namespace Kovra::Debug::StageEditor
