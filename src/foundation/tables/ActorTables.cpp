/*
 * Loads the tables of characters, enemies and versus opponent settings. Each manager's constructor
 * decrypts and parses its resource and hands the finished table to its base, so the `AesCrypter`
 * instance must exist before a manager is made. A missing or damaged resource makes the
 * constructor throw.
 */
#include "foundation/tables/ActorTables.h"

#include "foundation/storage/LocalStorage.h"

namespace Kovra {

void CharactorParam::Describe(Fields& fields) {
    fields("CoolTime", CoolTime);
}

// Unlike a save, a shipped text that names none of the table's fields is not refused here; it
// gives a default table.
CharactorDataManager::CharactorDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<CharactorDatas>(SettingFilePath)) {}

// These strings are the keys in the table's text, so a spelling such as `Idel` can change only
// together with the data.
void EnemyDataParam::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Score", Score);
    fields("MinHP", MinHP);
    fields("MaxHP", MaxHP);
    fields("MinSpeed", MinSpeed);
    fields("MaxSpeed", MaxSpeed);
    fields("MinStunTime", MinStunTime);
    fields("MaxStunTime", MaxStunTime);
    fields("MinSleepTime", MinSleepTime);
    fields("MaxSleepTime", MaxSleepTime);
    fields("MinIdelTime", MinIdelTime);
    fields("MaxIdelTime", MaxIdelTime);
    fields("MinJumpTime", MinJumpTime);
    fields("MaxJumpTime", MaxJumpTime);
    fields("MinWaitTime", MinWaitTime);
    fields("MaxWaitTime", MaxWaitTime);
    fields("SleepRate", SleepRate);
    fields("AttackRate", AttackRate);
    fields("DiveRate", DiveRate);
    fields("IdelRate", IdelRate);
    fields("SurfacingRate", SurfacingRate);
    fields("JumpRate", JumpRate);
    fields("StunRate", StunRate);
    fields("MoveRate", MoveRate);
}

// `Kovra::` is needed, because inside this class `EnemyDataItems` names the accessor method.
EnemyDataManager::EnemyDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<Kovra::EnemyDataItems>(SettingFilePath)) {}

void MultiPlayAIParam::Describe(Fields& fields) {
    fields("MinThinkingTime", MinThinkingTime);
    fields("MaxThinkingTime", MaxThinkingTime);
    fields("MinMoveSpeed", MinMoveSpeed);
    fields("MaxMoveSpeed", MaxMoveSpeed);
    fields("ChangeEnemyTile", ChangeEnemyTile);
    fields("ConnectEmptyTile", ConnectEmptyTile);
    fields("Combo", Combo);
    fields("BrokenEnemyCombo", BrokenEnemyCombo);
}

MultiPlayAIDataManager::MultiPlayAIDataManager()
    : DataTableManager(LocalStorage::LoadLocalAsset<MultiPlayAIDatas>(SettingFilePath)) {}

}  // namespace Kovra
