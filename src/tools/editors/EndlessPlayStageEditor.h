#pragma once

#include <array>

#include "foundation/stages/EndlessPlayStageData.h"
#include "tools/editors/BoardStageEditor.h"

namespace Kovra::Debug::StageEditor {

/// Sets the size and the game-over line of an endless stage, and copies into its twin the level
/// table and the three gimmick tables that were chosen on the file server, or keeps those of the
/// twin that was loaded. It paints nothing.
class EndlessPlayStageEditor
    : public BoardStageEditor<EndlessPlayStageData, EndlessPlayGameFieldData,
                              EndlessPlayGameFieldUI> {
public:
    static const Names DROP_DOWN_FIELD_NAMES;
    /// Its own; the base's come before them.
    static const Names INPUT_FIELD_NAMES;

    /// Refreshes the lists of tables too.
    void UpDateStageFileList() override;
    EndlessPlayStageData CreateStageSaveData() const override;

protected:
    Names GetDropDownFieldNames() const override { return DROP_DOWN_FIELD_NAMES; }
    Names GetInputFieldNames() const override;
    std::string GetSaveParentDirectoryName() const override { return "Endless"; }
    void _OnCreateTile(EndlessPlayStageData stage) override;
    void ShowStage(EndlessPlayStageData stage) override;
    void _OnLoadDebugData(const DebugStageEditorData* debugStageData) override;
    DebugStageEditorData CreateDebugStageSaveData(std::vector<AwaitedTable>* awaited) override;

private:
    using FileList = std::vector<ServerFileInfo>;

    /// The level table, then the three gimmick layers: each has its list of files and its place
    /// in the twin.
    static constexpr int SlotCount = 1 + GimmickLayerCount;
    /// Where a slot's drop-down offers the table that the loaded twin holds: after "None".
    static constexpr int LoadedPlace = 1;
    /// What follows the name of a loaded table that the twin names but doesn't hold, such as one
    /// that a save went without.
    static constexpr std::string_view WithoutContent = " (content missing)";

    static std::string GetLevelFileParentDirectoryName() { return "EndlessLevel"; }
    static std::string GetLayerFileParentDirectoryName() { return "EndlessGimmickTimeLayer"; }

    static constexpr const char* SlotDropDowns[SlotCount] = {
        "LevelFileListDropDown", "Layer0FileListDropDown", "Layer1FileListDropDown",
        "Layer2FileListDropDown"};

    Dropdown& LevelFileDropdwonList() const { return DropDownNamed(SlotDropDowns[0]); }
    Dropdown& Layer0FileDropdwonList() const { return DropDownNamed(SlotDropDowns[1]); }
    Dropdown& Layer1FileDropdwonList() const { return DropDownNamed(SlotDropDowns[2]); }
    Dropdown& Layer2FileDropdwonList() const { return DropDownNamed(SlotDropDowns[3]); }

    FileList& SlotFiles(int slot);
    static std::string SlotFolder(int slot);
    /// What messages call its table, such as "level table".
    static std::string SlotKind(int slot);
    /// Its options: "None", then its files, around the loaded table if it offers one.
    void ShowTableOptions(int slot);
    /// Has a save read the slot's table from that file into its twin.
    static void AwaitTable(std::vector<AwaitedTable>& awaited, int slot, ServerFileInfo file);

    Routine _UpdateLevelAndLayerFileList();
    Routine UpdateTableList(int slot, std::string folder);

    /// The files behind the options that follow "None", beside the loaded table.
    FileList _levelFileInfoList;
    std::array<FileList, GimmickLayerCount> _layerFileInfoLists;
    /// The tables' names and contents as the twin that was loaded last holds them, so that they
    /// are written back as they were, whatever the file server has now.
    DebugStageEditorData _loadedTables;
    /// Which of them the twin names but doesn't hold: a save reads those anew.
    std::array<bool, SlotCount> _lacksContent{};
};

}  // namespace Kovra::Debug::StageEditor
