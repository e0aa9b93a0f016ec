#pragma once

#include <string>
#include <vector>

#include "foundation/tables/ActorTables.h"
#include "foundation/tables/ComboTables.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/tables/GimmickTables.h"

namespace Kovra::Debug::StageEditor {

/// An editor's tuning of one stage, as the StageDebugFile beside the stage file holds it.
struct DebugStageEditorData {
    /// Its key in a scene packet.
    static constexpr const char* DEBUG_STAGE_EDITOR_DATA = "DEBUG_STAGE_EDITOR_DATA";
    static constexpr const char* DEBUG_OVERRIDE_GIMMICK_ID = "OVERRIDE_GIMMICK";
    static constexpr const char* DEBUG_OVERRIDE_ZEVIR_ID = "OVERRIDE_ZEVIR";

    std::string FileName;
    float MoveDelay = 0.2f;
    float MoveScale = 1;
    float MoveOffset = 0;
    float MoveFixRate = 1;
    float GamePadSize = 1;
    float AutoTetriminoFixTime = 1;
    MultiPlayAIParam AIParam;
    float CoolTime = 1;
    bool IsEnableUploadPlayLog = false;
    bool IsEnableEndlessGameMode = false;
    Kovra::ComboTimeParam ComboTimeParam;
    Kovra::ComboExpParam ComboExpParam;

    bool IsOverrideGimmickParamter = false;
    std::vector<GimmickStatusParam> GimmickStatusParams = std::vector<GimmickStatusParam>(3);
    bool IsOverrideEnemyParamter = false;
    std::vector<EnemyDataParam> EnemyStatusParams = std::vector<EnemyDataParam>(3);

    std::string EndlessPlayLevelDataFileName = "None";
    std::vector<std::string> EndlessGimmickTimeDataFileNameArray = {"None", "None", "None"};
    Kovra::EndlessPlayLevelData EndlessPlayLevelData;
    std::vector<GimmickTimeData> EndlessGimmickTimeDataArray = std::vector<GimmickTimeData>(3);

    bool IsOverrideSound = false;
    std::string BGMSoundFilePath;
    std::string FirstComboSEFilePath;
    std::string TwoComboSEFilePath;
    std::string ThreeComboSEFilePath;
    std::string FourComboSEFilePath;
    std::string FiveComboSEFilePath;
    std::string OtherComboSEFilePath;
    std::string TetriminoPutSEFilePath;
    std::string TetriminoCancelSEFilePath;
    std::string TetriminoDeleteSEFilePath;

    /// The names of `EnemyStatusParams`, in order.
    static std::vector<std::string> GetOverrideZevirIDs();
    /// Counts from 0; all beyond the fifth share one sound.
    const std::string& GetComboSoundFilePath(int comboCount) const;

    void Describe(Fields& fields);
};

/// Whether an ID or a file name is empty, or "None" in any letter case.
bool NamesNothing(std::string_view name);

}  // namespace Kovra::Debug::StageEditor
