#pragma once

#include "board/field/SinglePlayGameFieldData.h"
#include "board/game/PacketRecord.h"
#include "board/game/StageCheck.h"
#include "tools/editors/BaseStageEditor.h"
#include "tools/link/Messages.h"
#include "tools/views/EditorGameFieldUI.h"

namespace Kovra::Debug::StageEditor {

/// An editor of one kind of stage record, which it shows on a board of that kind.
template <class Stage, class Field, class View>
class BoardStageEditor : public BaseStageEditor {
public:
    void Describe(Fields& fields) override {
        BaseStageEditor::Describe(fields);
        fields("_gameFieldUI", _gameFieldUI);
        fields.Method("OnCreateTile", this, &BoardStageEditor::OnCreateTile);
    }

    /// Replaces the board with a blank one of the typed size.
    void OnCreateTile() {
        Attempt([this] { _OnCreateTile(Stage{}); });
    }

    /// The record of the board on screen, whatever size has been typed since it was built.
    virtual Stage CreateStageSaveData() const = 0;

protected:
    /// Throws for a faulty stage before it changes anything.
    virtual void ShowStage(Stage stage) = 0;

    /// Builds a board of the typed size, with the stage's overlays.
    virtual void _OnCreateTile(Stage stage) {
        SetTileSize(stage, Width(), Height());
        _gameFieldUI->DebugCreatePlayField(stage, _gameField);
    }

    /// Clears the board for one of that size, which the stage takes. Throws for a faulty size
    /// first.
    void SetTileSize(Stage& stage, int width, int height) {
        StageCheck::CheckSize(width, height);
        _gameFieldUI->DebugClearField(_gameField);
        _gameField = Field();
        stage.Width = width;
        stage.Height = height;
    }

    /// A default record of the size of the board on screen.
    Stage CreateSizedStage() const {
        Stage stage;
        stage.Width = _gameField.Width();
        stage.Height = _gameField.Height();
        return stage;
    }

    Ref<View> _gameFieldUI;
    Field _gameField;

private:
    void Start() final {
        PrepareScene();
        InitializationUI();
        OnCreateTile();

        const std::shared_ptr<Stage> handed = FindPacketRecord<Stage>("STAGE_DATA");
        if (handed) {
            const auto twin = FindPacketRecord<DebugStageEditorData>(
                DebugStageEditorData::DEBUG_STAGE_EDITOR_DATA);
            Attempt([&] { _OnLoad(*handed, twin.get()); });
        }
        if (handed || _autoConnect) {
            OnConnect();
            UpDateStageFileList();
        }
    }

    std::any CreateStageDataFromJsonText(const std::string& text) const final {
        return ReadFileRecord<Stage>(text);
    }

    void _OnLoad(const std::any& stageData, const DebugStageEditorData* debugStageData) final {
        ShowStage(std::any_cast<Stage>(stageData));
        // Without a twin, what a twin sets is as a new editor has it, not as the last stage left
        // it. The name stays: a load gives its own, and a stage that is handed over keeps the
        // screen's.
        DebugStageEditorData none = NewTwin();
        none.FileName = SaveFileName();
        _OnLoadDebugData(debugStageData ? debugStageData : &none);
    }

    void _SaveNativeStageData(const std::string& saveFilePath, Target type) final {
        _save(saveFilePath, CreateStageSaveData(), type);
    }
};

}  // namespace Kovra::Debug::StageEditor
