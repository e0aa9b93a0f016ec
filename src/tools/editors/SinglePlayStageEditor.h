#pragma once

#include <array>
#include <map>

#include "tools/editors/BoardStageEditor.h"

namespace Kovra {
class RateGaugeUI;
}

namespace Kovra::Debug::StageEditor {

/// Paints a single-play stage: its cells, the ranges of its gimmicks and its Zevirs. The twin can
/// replace the gimmicks' and Zevirs' table rows, and the sounds, with values of its own.
class SinglePlayStageEditor
    : public BoardStageEditor<SinglePlayStageData, SinglePlayGameFieldData, SinglePlayGameFieldUI> {
public:
    /// The paint tools, in the order of their drop-down.
    enum class FillType {
        None,
        HoleLevel1,
        HoleLevel2,
        HoleLevel3,
        ClearHole,
        UserPiece,
        ClearUserPiece,
        GimmickLayer1,
        ClearGimmickLayer1,
        GimmickLayer2,
        ClearGimmickLayer2,
        GimmickLayer3,
        ClearGimmickLayer3,
        Zevir,
        ClearZevir,
        EmptyTile,
    };

    static const Names DROP_DOWN_FIELD_NAMES;
    /// Its own; the base's come before them.
    static const Names INPUT_FIELD_NAMES;
    static const Names TOGGLE_NAMES;

    void Describe(Fields& fields) override;

    // The screen's controls.
    void OnRandomGenerate();
    void onFillTypeChange();
    void onGimmickIDValueChange();
    void OnUpdateOverrideGimmickParamter();
    void OnOverrideGimmickParamter();
    void onZevirIDValueChange();
    void OnUpdateOverrideZevirParamter();
    void OnOverrideZevirParamter();

    SinglePlayStageData CreateStageSaveData() const override;
    /// The cells without a hole; 1 before there is a board.
    int GetOzonCount() const;
    /// The bit that a cell tool sets; `None` for the other tools.
    static TileStateFlag ConvertFillTypeToTileStateHoleState(FillType type);

protected:
    void Update() override;
    void Paint(const SceneObject& object) override;

    Names GetDropDownFieldNames() const override { return DROP_DOWN_FIELD_NAMES; }
    Names GetInputFieldNames() const override;
    Names GetToggleFieldNames() const override;
    void InitializationUI() override;
    std::string GetSaveParentDirectoryName() const override { return "Stage"; }
    void _OnCreateTile(SinglePlayStageData stage) override;
    void ShowStage(SinglePlayStageData stage) override;
    void _OnLoadDebugData(const DebugStageEditorData* debugStageData) override;
    /// With the first of each list of sounds.
    DebugStageEditorData NewTwin() const override;
    DebugStageEditorData CreateDebugStageSaveData(std::vector<AwaitedTable>* awaited) override;

private:
    /// A drop-down of sounds, and the path in the twin that it sets.
    struct SoundChoice {
        const char* List;
        std::string DebugStageEditorData::*Path;
        bool IsMusic = false;
    };

    void UpdateGauge() const;
    void PaintCell(Tile& tile) const;
    void ScatterHoles() const;

    /// The tool's gimmick layer, or -1.
    int CurrentGimmickLayer() const;
    bool IsShowZevirLayer() const;
    /// Which of the override parameters the chosen Zevir has, or -1.
    int CurrentEditZevirParamterIndex() const;
    void ChangeShowGimmickLayer();
    void ChangeShowZevirLayer() const { _gameFieldUI->ShowZevirLayer(IsShowZevirLayer()); }

    bool IsOverrideGimmickParam() const;
    bool IsOverrideZevirParam() const;
    float GimmickFillValue() const { return Number<float>("GimmickFillValueInput"); }
    Dropdown& GimmickIDorTypeDropDownList() const {
        return DropDownNamed("GimmickIDorTypeDropDown");
    }
    Dropdown& ZevirIDorTypeDropDownList() const { return DropDownNamed("ZevirIDorTypeDropDown"); }
    std::string GimmickIDorTypeName() const;
    /// A name that isn't offered is offered as it was loaded, and an empty one leaves the
    /// drop-down blank, so that any option can be chosen.
    void SetGimmickIDorTypeName(const std::string& name);
    std::string ZevirIDorTypeName() const;
    void UpdateGimmickIDDropDown(bool isOverride);
    void UpdateZevirIDDropDown(bool isOverride) const;

    void CopyGimmickStatusParamFromUI(GimmickStatusParam& dest) const;
    void CopyGimmickStatusParamToUI(const GimmickStatusParam& src);
    static void CopyGimmickStatusParam(GimmickStatusParam& dest, const GimmickStatusParam& src);
    void CopyZevirStatusParamFromUI(EnemyDataParam& dest) const;
    void CopyZevirStatusParamToUI(const EnemyDataParam& src) const;
    static void CopyZevirStatusParam(EnemyDataParam& dest, const EnemyDataParam& src);

    Dropdown& BGMDropdwonList() const { return DropDownNamed("BGMSoundDropDown"); }
    Dropdown& FirstComboSEDropDownList() const { return DropDownNamed("FirstComboSEDropDown"); }
    Dropdown& TwoComboSEDropDownList() const { return DropDownNamed("TwoComboSEDropDown"); }
    Dropdown& ThreeComboSEDropDownList() const { return DropDownNamed("ThreeComboSEDropDown"); }
    Dropdown& FourComboSEDropDownList() const { return DropDownNamed("FourComboSEDropDown"); }
    Dropdown& FiveComboSEDropDownList() const { return DropDownNamed("FiveComboSEDropDown"); }
    Dropdown& OtherComboSEDropDownList() const { return DropDownNamed("OtherComboSEDropDown"); }
    Dropdown& TetriminoPutSEDropDownList() const { return DropDownNamed("TetriminoPutSEDropDown"); }
    Dropdown& TetriminoCancelSEDropDownList() const {
        return DropDownNamed("TetriminoCancelSEDropDown");
    }
    Dropdown& TetriminoDeleteSEDropDownList() const {
        return DropDownNamed("TetriminoDeleteSEDropDown");
    }
    /// The music first, then the effects.
    static const SoundChoice SoundChoices[10];
    void UpdateSoundList();
    static std::string GetSoundTrialDirectoryPath();
    /// The designer's own files in that folder, then the shipped ones.
    static Names GetSoundItemNames(const std::string& folder);
    static Names GetBGMSoundItemNames() { return GetSoundItemNames("BGM"); }
    static Names GetSESoundItemNames() { return GetSoundItemNames("SE"); }
    /// The resource path of the sound of that name in the list; empty for none.
    std::string SoundPath(const SoundChoice& choice, const std::string& name) const;
    /// The path of the sound chosen in the list, or the one that was loaded; empty when the list
    /// has no options.
    std::string ChosenSoundPath(const SoundChoice& choice) const;
    /// Chooses the option that gives the path, or else offers the path as it was loaded.
    void ShowSoundPath(const SoundChoice& choice, const std::string& path);

    Ref<RateGaugeUI> _rateGaugeUI;
    std::optional<GimmickDataManager> _gimmickDataManager;
    std::optional<EnemyDataManager> _enemyDataManager;
    std::array<GimmickStatusParam, GimmickLayerCount> _gimmickStatusParams;
    std::array<EnemyDataParam, 3> _enemyStatusParams;
    FillType fillType_ = FillType::None;
    /// The music's files and the effects' files, by their bare names.
    std::map<std::string, std::string> _musicFiles;
    std::map<std::string, std::string> _effectFiles;
};

}  // namespace Kovra::Debug::StageEditor
