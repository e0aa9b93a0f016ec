#include "tools/editors/EndlessPlayStageEditor.h"

#include "engine/ui/controls/Dropdown.h"

namespace Kovra::Debug::StageEditor {
namespace {

const NumberProperties<EndlessPlayStageData> StageNumbers = {
    {"GameOverOzonCount", &EndlessPlayStageData::GameOverOzonCount, ""},
};

/// Where the twin names the table of a slot.
std::string& SlotName(DebugStageEditorData& twin, int slot) {
    return slot == 0 ? twin.EndlessPlayLevelDataFileName
                     : twin.EndlessGimmickTimeDataFileNameArray.at(slot - 1);
}

void CopyTable(DebugStageEditorData& to, DebugStageEditorData& from, int slot) {
    SlotName(to, slot) = SlotName(from, slot);
    if (slot == 0) {
        to.EndlessPlayLevelData = from.EndlessPlayLevelData;
    } else {
        to.EndlessGimmickTimeDataArray.at(slot - 1) = from.EndlessGimmickTimeDataArray.at(slot - 1);
    }
}

void ReplaceTable(DebugStageEditorData& twin, int slot, std::string_view text) {
    if (slot == 0) {
        twin.EndlessPlayLevelData = ReadAnswer<EndlessPlayLevelData>(text);
    } else {
        twin.EndlessGimmickTimeDataArray.at(slot - 1) = ReadAnswer<GimmickTimeData>(text);
    }
}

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

Dropdown& EndlessPlayStageEditor::SlotDropDown(int slot) const {
    return slot == 0 ? LevelFileDropdwonList() : *LayerDropDowns().at(slot - 1);
}

EndlessPlayStageEditor::FileList& EndlessPlayStageEditor::SlotFiles(int slot) {
    return slot == 0 ? _levelFileInfoList : _layerFileInfoLists.at(slot - 1);
}

std::string EndlessPlayStageEditor::SlotKind(int slot) {
    return slot == 0 ? "level table" : fmt::format("gimmick layer {} table", slot - 1);
}

void EndlessPlayStageEditor::ShowTableOptions(int slot) {
    Names options(1, "None");
    if (_keepsLoaded[slot]) options.push_back(SlotName(_loadedTables, slot) + " (as loaded)");
    for (const ServerFileInfo& file : SlotFiles(slot)) options.push_back(file.filename);
    SetOptions(SlotDropDown(slot), std::move(options));
}

Routine EndlessPlayStageEditor::_UpdateLevelAndLayerFileList() {
    if (!IsTcpConnect()) co_return;
    co_await UpdateTableList(0, GetLevelFileParentDirectoryName());
    for (int slot = 1; slot < SlotCount; ++slot)
        co_await UpdateTableList(slot, GetLayerFileParentDirectoryName());
}

Routine EndlessPlayStageEditor::UpdateTableList(int slot, std::string folder) {
    FileList files = co_await ListServerFiles(folder);

    Dropdown& dropDown = SlotDropDown(slot);
    const bool isKeptChosen = _keepsLoaded[slot] && dropDown.Value() == KeptOption;
    const std::string chosen = GetDropDownSelectText(dropDown);
    SlotFiles(slot) = std::move(files);
    ShowTableOptions(slot);
    if (isKeptChosen) {
        dropDown.ShowValue(KeptOption);
    } else {
        SetDropDownValueFromText(dropDown, chosen);
    }
}

void EndlessPlayStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    if (!debugStageData) return;
    BaseStageEditor::_OnLoadDebugData(debugStageData);

    _loadedTables = *debugStageData;
    _loadedTables.EndlessGimmickTimeDataFileNameArray.resize(GimmickLayerCount, "None");
    _loadedTables.EndlessGimmickTimeDataArray.resize(GimmickLayerCount);
    for (int slot = 0; slot < SlotCount; ++slot) {
        _keepsLoaded[slot] = !NamesNothing(SlotName(_loadedTables, slot));
        ShowTableOptions(slot);
        if (_keepsLoaded[slot]) SlotDropDown(slot).ShowValue(KeptOption);
    }
}

DebugStageEditorData EndlessPlayStageEditor::CreateDebugStageSaveData(
    std::vector<AwaitedTable>* awaited) {
    DebugStageEditorData twin = BaseStageEditor::CreateDebugStageSaveData(awaited);
    for (int slot = 0; slot < SlotCount; ++slot) {
        const int chosen = SlotDropDown(slot).Value();
        if (_keepsLoaded[slot] && chosen == KeptOption) {
            CopyTable(twin, _loadedTables, slot);
            continue;
        }
        const int file = chosen - (_keepsLoaded[slot] ? KeptOption + 1 : 1);
        const FileList& files = SlotFiles(slot);
        if (chosen <= 0 || file < 0 || file >= std::ssize(files)) continue;
        SlotName(twin, slot) = files[file].filename;
        awaited->push_back({fmt::format("{} {}", SlotKind(slot), files[file].filename), files[file],
                            [slot](DebugStageEditorData& to, std::string_view text) {
                                ReplaceTable(to, slot, text);
                            }});
    }
    return twin;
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
