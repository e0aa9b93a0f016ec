/*
 * Holds what an editor's stage settings need beyond plain fields: the list of names under which
 * they are described, the IDs for the overridden enemies, and the choice of a combo sound.
 */
#include "tools/stages/DebugStageEditorData.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Fields.h"

namespace Kovra::Debug::StageEditor {

// Gives OVERRIDE_ZEVIR_1 to OVERRIDE_ZEVIR_3. The count is fixed here and matches the three rows
// that `EnemyStatusParams` starts with, so the two must change together.
std::vector<std::string> DebugStageEditorData::GetOverrideZevirIDs() {
    const std::string id = DEBUG_OVERRIDE_ZEVIR_ID;
    return {id + "_1", id + "_2", id + "_3"};
}

const std::string& DebugStageEditorData::GetComboSoundFilePath(int comboCount) const {
    const std::string* paths[] = {&FirstComboSEFilePath, &TwoComboSEFilePath, &ThreeComboSEFilePath,
                                  &FourComboSEFilePath, &FiveComboSEFilePath};
    // Count 0 gives the first sound and 4 the fifth; 5 and above, and negative counts too, give
    // the other one. The result refers to a member, so it lives no longer than this object.
    return comboCount >= 0 && comboCount < std::ssize(paths) ? *paths[comboCount]
                                                             : OtherComboSEFilePath;
}

void DebugStageEditorData::Describe(Fields& fields) {
    fields("FileName", FileName);
    fields("MoveDelay", MoveDelay);
    fields("MoveScale", MoveScale);
    fields("MoveOffset", MoveOffset);
    fields("MoveFixRate", MoveFixRate);
    fields("GamePadSize", GamePadSize);
    fields("AutoTetriminoFixTime", AutoTetriminoFixTime);
    fields("AIParam", AIParam);
    fields("CoolTime", CoolTime);
    fields("IsEnableUploadPlayLog", IsEnableUploadPlayLog);
    fields("IsEnableEndlessGameMode", IsEnableEndlessGameMode);
    fields("ComboTimeParam", ComboTimeParam);
    fields("ComboExpParam", ComboExpParam);
    fields("IsOverrideGimmickParamter", IsOverrideGimmickParamter);
    fields("GimmickStatusParams", GimmickStatusParams);
    fields("IsOverrideEnemyParamter", IsOverrideEnemyParamter);
    fields("EnemyStatusParams", EnemyStatusParams);
    fields("EndlessPlayLevelDataFileName", EndlessPlayLevelDataFileName);
    fields("EndlessGimmickTimeDataFileNameArray", EndlessGimmickTimeDataFileNameArray);
    fields("EndlessPlayLevelData", EndlessPlayLevelData);
    fields("EndlessGimmickTimeDataArray", EndlessGimmickTimeDataArray);
    fields("IsOverrideSound", IsOverrideSound);
    fields("BGMSoundFilePath", BGMSoundFilePath);
    fields("FirstComboSEFilePath", FirstComboSEFilePath);
    fields("TwoComboSEFilePath", TwoComboSEFilePath);
    fields("ThreeComboSEFilePath", ThreeComboSEFilePath);
    fields("FourComboSEFilePath", FourComboSEFilePath);
    fields("FiveComboSEFilePath", FiveComboSEFilePath);
    fields("OtherComboSEFilePath", OtherComboSEFilePath);
    fields("TetriminoPutSEFilePath", TetriminoPutSEFilePath);
    fields("TetriminoCancelSEFilePath", TetriminoCancelSEFilePath);
    fields("TetriminoDeleteSEFilePath", TetriminoDeleteSEFilePath);
}

bool NamesNothing(std::string_view name) {
    // tolower() takes a value in the range of unsigned char, so a plain char with its high bit set
    // must not reach it.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Just `name` is lowered, since "none" is lower case already. "NONE" matches; "None1" doesn't,
    // as the lengths differ.
    return name.empty() || std::ranges::equal(name, std::string_view("none"), {}, lower);
}

}  // namespace Kovra::Debug::StageEditor
