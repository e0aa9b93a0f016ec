/*
 * Edits the size and game-over number of an endless stage and lets four drop-downs pick the tables
 * for its twin. Slot 0 is the level table and slots 1 to 3 are the gimmick layers; the slot
 * helpers turn that number into a field, folder, file list or drop-down. Loading a twin keeps a
 * copy in `_loadedTables` and offers its tables as loaded choices. Saving either copies a slot
 * from there or queues the chosen file in `awaited`, whose callback later puts the content into
 * the twin.
 */
#include "tools/editors/EndlessPlayStageEditor.h"

#include "engine/ui/controls/Dropdown.h"

namespace Kovra::Debug::StageEditor {
namespace {

const NumberProperties<EndlessPlayStageData> StageNumbers = {
    {"GameOverOzonCount", &EndlessPlayStageData::GameOverOzonCount, ""},
};

/// Where the twin names the table of a slot.
std::string& SlotName(DebugStageEditorData& twin, int slot) {
    // Slot 1 is index 0 of the gimmick arrays. `at` throws when a twin has fewer entries, so a
    // loaded twin is brought to full length before its slots are used.
    return slot == 0 ? twin.EndlessPlayLevelDataFileName
                     : twin.EndlessGimmickTimeDataFileNameArray.at(slot - 1);
}

// Name and content travel together, so that the copy never pairs one table's name with another's
// content. `from` is only read; it isn't const because `SlotName` hands out a mutable reference.
void CopyTable(DebugStageEditorData& to, DebugStageEditorData& from, int slot) {
    SlotName(to, slot) = SlotName(from, slot);
    if (slot == 0) {
        to.EndlessPlayLevelData = from.EndlessPlayLevelData;
    } else {
        to.EndlessGimmickTimeDataArray.at(slot - 1) = from.EndlessGimmickTimeDataArray.at(slot - 1);
    }
}

/// Whether the twin holds the content of the slot's table. One saved without it, such as for want
/// of an answer from the file server, has no items.
bool HoldsTable(const DebugStageEditorData& twin, int slot) {
    return !(slot == 0 ? twin.EndlessPlayLevelData.Items.empty()
                       : twin.EndlessGimmickTimeDataArray.at(slot - 1).Items.empty());
}

// Fills in the content only: the slot's name is already set when its file is queued.
void ReplaceTable(DebugStageEditorData& twin, int slot, std::string_view text) {
    if (slot == 0) {
        twin.EndlessPlayLevelData = ReadAnswer<EndlessPlayLevelData>(text);
    } else {
        twin.EndlessGimmickTimeDataArray.at(slot - 1) = ReadAnswer<GimmickTimeData>(text);
    }
}

}  // namespace

const Names EndlessPlayStageEditor::DROP_DOWN_FIELD_NAMES =
    Joined({"StageFileListDropDown"}, Names(std::begin(SlotDropDowns), std::end(SlotDropDowns)));

// Has to stay below `StageNumbers`: globals of one source file are initialised in the order of
// their definitions, and this list is built from that table.
const Names EndlessPlayStageEditor::INPUT_FIELD_NAMES = WithInputsOf({}, StageNumbers);

Names EndlessPlayStageEditor::GetInputFieldNames() const {
    return Joined(BASE_INPUT_FIELD_NAMES, INPUT_FIELD_NAMES);
}

void EndlessPlayStageEditor::_OnCreateTile(EndlessPlayStageData stage) {
    SetTileSize(stage, Width(), Height());
    const int cellCount = stage.Width * stage.Height;
    // Hole entries that don't fit the size are replaced by zeros, one for each cell: 7 by 10 cells
    // need 70 entries. A list that already fits is kept.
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
    // The checks stand before the first change to a control, so that a stage which they refuse by
    // throwing leaves the screen as it was.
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

EndlessPlayStageEditor::FileList& EndlessPlayStageEditor::SlotFiles(int slot) {
    return slot == 0 ? _levelFileInfoList : _layerFileInfoLists.at(slot - 1);
}

std::string EndlessPlayStageEditor::SlotFolder(int slot) {
    return slot == 0 ? GetLevelFileParentDirectoryName() : GetLayerFileParentDirectoryName();
}

std::string EndlessPlayStageEditor::SlotKind(int slot) {
    // Slot 1 is called "gimmick layer 0 table", counted from 0 like the names of the drop-downs.
    return slot == 0 ? "level table" : fmt::format("gimmick layer {} table", slot - 1);
}

void EndlessPlayStageEditor::ShowTableOptions(int slot) {
    // "None" is option 0, so file `i` of the slot is option `i + 1`. A save takes that 1 off
    // again, so the two must change together.
    Names options(1, "None");
    for (const ServerFileInfo& file : SlotFiles(slot)) options.push_back(file.filename);
    SetChoiceOptions(SlotDropDowns[slot], std::move(options));
}

Routine EndlessPlayStageEditor::_UpdateLevelAndLayerFileList() {
    if (!IsTcpConnect()) co_return;
    for (int slot = 0; slot < SlotCount; ++slot) co_await UpdateTableList(slot, SlotFolder(slot));
}

Routine EndlessPlayStageEditor::UpdateTableList(int slot, std::string folder) {
    // The list and the options are replaced with no suspension between them, as a chosen option is
    // turned into a file by its index alone.
    SlotFiles(slot) = co_await ListServerFiles(folder);
    ShowTableOptions(slot);
}

void EndlessPlayStageEditor::_OnLoadDebugData(const DebugStageEditorData* debugStageData) {
    if (!debugStageData) return;
    BaseStageEditor::_OnLoadDebugData(debugStageData);

    _loadedTables = *debugStageData;
    // Gives both lists one entry for each gimmick layer: missing ones become "None" with an empty
    // table, surplus ones are dropped.
    _loadedTables.EndlessGimmickTimeDataFileNameArray.resize(GimmickLayerCount, "None");
    _loadedTables.EndlessGimmickTimeDataArray.resize(GimmickLayerCount);
    Names lacking;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const std::string& name = SlotName(_loadedTables, slot);
        _lacksContent[slot] = !NamesNothing(name) && !HoldsTable(_loadedTables, slot);
        if (NamesNothing(name)) {
            // Otherwise the table of the twin loaded before would stay on offer and could be saved
            // into this one.
            ForgetLoadedChoice(SlotDropDowns[slot]);
            continue;
        }
        ShowLoadedChoice(SlotDropDowns[slot], name,
                         LoadedWords(name, _lacksContent[slot] ? WithoutContent : AsLoaded),
                         LoadedPlace);
        if (_lacksContent[slot]) lacking.push_back(fmt::format("its {} {}", SlotKind(slot), name));
    }
    // What it means first, as the line may not show the names whole.
    if (!lacking.empty()) {
        Warn(
            fmt::format("Loaded {} without the content of {} that its twin names, which a save "
                        "reads anew from the file server: {}",
                        debugStageData->FileName, lacking.size() == 1 ? "a table" : "tables",
                        fmt::join(lacking, ", ")));
    }
}

void EndlessPlayStageEditor::AwaitTable(std::vector<AwaitedTable>& awaited, int slot,
                                        ServerFileInfo file) {
    // A braced list is evaluated from left to right, so the words are made from `file.filename`
    // before `file` is moved from. The callback holds `slot` by value, since it can outlive this
    // call.
    awaited.push_back({fmt::format("{} {}", SlotKind(slot), file.filename), std::move(file),
                       [slot](DebugStageEditorData& to, std::string_view text) {
                           ReplaceTable(to, slot, text);
                       }});
}

DebugStageEditorData EndlessPlayStageEditor::CreateDebugStageSaveData(
    std::vector<AwaitedTable>* awaited) {
    DebugStageEditorData twin = BaseStageEditor::CreateDebugStageSaveData(awaited);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (LoadedChoiceOf(SlotDropDowns[slot])) {
            CopyTable(twin, _loadedTables, slot);
            if (!_lacksContent[slot]) continue;
            // Its name is all that there is to write back, so it is read as a new choice is.
            const std::string& name = SlotName(twin, slot);
            // This name comes from the twin and not from a listing of the folder, so it is checked
            // before a path is built with it.
            if (!StaysInFolder(name)) {
                throw Error("Can't save: the {} {} that the loaded twin names lies outside {}",
                            SlotKind(slot), name, SlotFolder(slot));
            }
            AwaitTable(*awaited, slot, {Target::Server, "./" + SlotFolder(slot), name});
            continue;
        }
        // After "None".
        const int file = ChosenOption(SlotDropDowns[slot]) - 1;
        const FileList& files = SlotFiles(slot);
        // "None" gives -1 and leaves the slot as the base class made it; the option after it gives
        // 0, the first file.
        if (file < 0 || file >= std::ssize(files)) continue;
        SlotName(twin, slot) = files[file].filename;
        AwaitTable(*awaited, slot, files[file]);
    }
    return twin;
}

}  // namespace Kovra::Debug::StageEditor
