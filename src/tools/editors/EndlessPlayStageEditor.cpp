#include "tools/editors/EndlessPlayStageEditor.h"

#include "engine/ui/controls/Dropdown.h"

namespace Kovra::Debug::StageEditor {
namespace {

const NumberProperties<EndlessPlayStageData> StageNumbers = {
    {"GameOverOzonCount", &EndlessPlayStageData::GameOverOzonCount, ""},
};

}  // namespace

const Names EndlessPlayStageEditor::DROP_DOWN_FIELD_NAMES = {
    "StageFileListDropDown", "LevelFileListDropDown", "Layer0FileListDropDown",
    "Layer1FileListDropDown", "Layer2FileListDropDown"};

const Names EndlessPlayStageEditor::INPUT_FIELD_NAMES = WithInputsOf({}, StageNumbers);

Names EndlessPlayStageEditor::GetInputFieldNames() const {
    return Joined(BASE_INPUT_FIELD_NAMES, INPUT_FIELD_NAMES);
}

void EndlessPlayStageEditor::_OnCreateTile(EndlessPlayStageData stage) {
    SetTileSize(stage, Width(), Height());
    const int cellCount = stage.Width * stage.Height;
    if (std::ssize(stage.HoleTypes) != cellCount) stage.HoleTypes.assign(cellCount, 0);
    _gameFieldUI->DebugCreatePlayField(stage, _gameField);
    _gameField.StartAnimation();
}

EndlessPlayStageData EndlessPlayStageEditor::CreateStageSaveData() const {
    EndlessPlayStageData stage = CreateSizedStage();
    ReadNumbers(StageNumbers, stage);
    return stage;
}

void EndlessPlayStageEditor::ShowStage(EndlessPlayStageData stage) {
    StageCheck::CheckSize(stage.Width, stage.Height);
    GimmickLayer::CheckLayerCount(stage.GimmickData);

    ShowNumbers(StageNumbers, stage);
    ShowSize(stage.Width, stage.Height);
    _OnCreateTile(std::move(stage));
}

void EndlessPlayStageEditor::UpDateStageFileList() {
    BaseStageEditor::UpDateStageFileList();
    Attempt("LIST", _UpdateLevelAndLayerFileList());
}

Routine EndlessPlayStageEditor::_UpdateLevelAndLayerFileList() {
    if (!IsTcpConnect()) co_return;
    co_await UpdateTableList(&LevelFileDropdwonList(), &_levelFileInfoList,
                             GetLevelFileParentDirectoryName());
    for (int layer = 0; layer < GimmickLayerCount; ++layer) {
        Dropdown* dropDown = LayerDropDowns()[layer];
        co_await UpdateTableList(dropDown, &_layerFileInfoLists[layer],
                                 GetLayerFileParentDirectoryName());
    }
}

Routine EndlessPlayStageEditor::UpdateTableList(Dropdown* dropDown, FileList* files,
                                                std::string folder) {
    *files = co_await ListServerFiles(folder);

    const std::string chosen = GetDropDownSelectText(*dropDown);
    Names options(1, "None");
    for (const ServerFileInfo& file : *files) options.push_back(file.filename);
    SetOptions(*dropDown, std::move(options));
    SetDropDownValueFromText(*dropDown, chosen);
}

void EndlessPlayStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    if (!debugStageData) return;
    BaseStageEditor::_OnLoadDebugData(debugStageData);

    SetDropDownValueFromText(LevelFileDropdwonList(), debugStageData->EndlessPlayLevelDataFileName);
    const Names& names = debugStageData->EndlessGimmickTimeDataFileNameArray;
    for (int layer = 0; layer < GimmickLayerCount && layer < std::ssize(names); ++layer) {
        SetDropDownValueFromText(*LayerDropDowns()[layer], names[layer]);
    }
}

template <class Table>
Routine EndlessPlayStageEditor::ReadChosenTable(const Dropdown* dropDown, const FileList* files,
                                                std::string kind, std::string* name, Table* table,
                                                Names* lacks) {
    *name = GetDropDownSelectText(*dropDown);
    if (NamesNothing(*name)) co_return;

    try {
        const std::optional<std::string> text =
            co_await _LoadSync(files->at(dropDown->Value() - 1));
        if (!text || text->empty()) throw Error("nothing could be read");
        *table = FromJson<Table>(*text);
    } catch (const Error& error) {
        // Such as `NoAnswer`. The save goes on, and tells of it when it is done.
        lacks->push_back(fmt::format("its {} {}: {}", kind, *name, error.what()));
    }
}

RoutineOf<DebugStageEditorData> EndlessPlayStageEditor::CreateDebugStageSaveData(Names* lacks) {
    DebugStageEditorData twin = co_await BaseStageEditor::CreateDebugStageSaveData(lacks);
    co_await ReadChosenTable(&LevelFileDropdwonList(), &_levelFileInfoList, "level table",
                             &twin.EndlessPlayLevelDataFileName, &twin.EndlessPlayLevelData, lacks);
    for (int layer = 0; layer < GimmickLayerCount; ++layer) {
        const Dropdown* dropDown = LayerDropDowns()[layer];
        co_await ReadChosenTable(dropDown, &_layerFileInfoLists[layer],
                                 fmt::format("gimmick layer {} table", layer),
                                 &twin.EndlessGimmickTimeDataFileNameArray[layer],
                                 &twin.EndlessGimmickTimeDataArray[layer], lacks);
    }
    co_return twin;
}

std::string EndlessPlayStageEditor::GetDropDownSelectText(const Dropdown& dropdown) {
    return dropdown.Caption();
}

int EndlessPlayStageEditor::FindDropDownValueIndex(const Dropdown& dropDown,
                                                   const std::string& name) {
    const Names& options = dropDown.Options;
    return static_cast<int>(options.rend() - std::find(options.rbegin(), options.rend(), name)) - 1;
}

void EndlessPlayStageEditor::SetDropDownValueFromText(Dropdown& dropDown, const std::string& name) {
    const int index = FindDropDownValueIndex(dropDown, name);
    if (index >= 0) dropDown.ShowValue(index);
}

}  // namespace Kovra::Debug::StageEditor
