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
    /// The option, after "None", of the table that the loaded twin holds.
    static constexpr int KeptOption = 1;

    static std::string GetLevelFileParentDirectoryName() { return "EndlessLevel"; }
    static std::string GetLayerFileParentDirectoryName() { return "EndlessGimmickTimeLayer"; }

    Dropdown& LevelFileDropdwonList() const { return DropDownNamed("LevelFileListDropDown"); }
    Dropdown& Layer0FileDropdwonList() const { return DropDownNamed("Layer0FileListDropDown"); }
    Dropdown& Layer1FileDropdwonList() const { return DropDownNamed("Layer1FileListDropDown"); }
    Dropdown& Layer2FileDropdwonList() const { return DropDownNamed("Layer2FileListDropDown"); }
    std::array<Dropdown*, GimmickLayerCount> LayerDropDowns() const {
        return {&Layer0FileDropdwonList(), &Layer1FileDropdwonList(), &Layer2FileDropdwonList()};
    }

    Dropdown& SlotDropDown(int slot) const;
    FileList& SlotFiles(int slot);
    /// What messages call its table, such as "level table".
    static std::string SlotKind(int slot);
    /// Its options: "None", the loaded table if it keeps one, then its files.
    void ShowTableOptions(int slot);

    Routine _UpdateLevelAndLayerFileList();
    Routine UpdateTableList(int slot, std::string folder);

    static std::string GetDropDownSelectText(const Dropdown& dropdown);
    /// The last option with that text, or -1.
    static int FindDropDownValueIndex(const Dropdown& dropDown, const std::string& name);
    /// A name that no option has leaves the choice as it is.
    static void SetDropDownValueFromText(Dropdown& dropDown, const std::string& name);

    /// The files behind the options that follow "None" and the loaded table.
    FileList _levelFileInfoList;
    std::array<FileList, GimmickLayerCount> _layerFileInfoLists;
    /// The tables' names and contents as the twin that was loaded last holds them, so that they
    /// are written back as they were, whatever the file server has now.
    DebugStageEditorData _loadedTables;
    /// Which of them have the option `KeptOption`: those that the twin names.
    std::array<bool, SlotCount> _keepsLoaded{};
};

}  // namespace Kovra::Debug::StageEditor
