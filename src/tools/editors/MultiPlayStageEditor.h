#pragma once

#include "foundation/stages/MultiPlayStageData.h"
#include "tools/editors/BoardStageEditor.h"

namespace Kovra::Debug::StageEditor {

/// Paints the tiles that a versus game starts with, and tunes the opponent.
class MultiPlayStageEditor
    : public BoardStageEditor<MultiPlayStageData, MultiPlayGameFieldData, MultiPlayGameFieldUI> {
public:
    /// The paint tools, in the order of their drop-down.
    enum class FillType { None, UserPiece, EnemyPiece, EmptyTile };

    static const Names DROP_DOWN_FIELD_NAMES;
    /// Its own; the base's come before them.
    static const Names INPUT_FIELD_NAMES;

    void Describe(Fields& fields) override;

    void onFillTypeChange();
    MultiPlayStageData CreateStageSaveData() const override;

protected:
    void Paint(const SceneObject& object) override;

    Names GetDropDownFieldNames() const override { return DROP_DOWN_FIELD_NAMES; }
    Names GetInputFieldNames() const override;
    std::string GetSaveParentDirectoryName() const override { return "MultiStage"; }
    void ShowStage(MultiPlayStageData stage) override;
    void _OnLoadDebugData(const DebugStageEditorData* debugStageData) override;
    DebugStageEditorData CreateDebugStageSaveData(std::vector<AwaitedTable>* awaited) override;

private:
    FillType fillType_ = FillType::None;
};

}  // namespace Kovra::Debug::StageEditor
