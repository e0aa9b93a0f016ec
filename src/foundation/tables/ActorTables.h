#pragma once

#include "foundation/tables/DataTable.h"

namespace Kovra {

/// What sets one character apart in play.
struct CharactorParam {
    float CoolTime = 1;  ///< Seconds to wait after putting a piece.

    void Describe(Fields& fields);
};

using CharactorItem = DataItem<CharactorParam>;
using CharactorDatas = DataTable<CharactorItem>;

/// Characters by ID: "c0001" is the player's, "e0001" the versus opponent.
class CharactorDataManager : public DataTableManager<CharactorDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/Charactor/Setting";

    CharactorDataManager();
};

/// One kind of enemy: the ranges its numbers are drawn from, and how readily it does each thing.
struct EnemyDataParam {
    std::string Type = "Normal";
    int Score = 100;
    int MinHP = 1;
    int MaxHP = 3;
    float MinSpeed = 1;
    float MaxSpeed = 2;
    float MinStunTime = 5;
    float MaxStunTime = 8;
    float MinSleepTime = 5;
    float MaxSleepTime = 8;
    float MinIdelTime = 5;
    float MaxIdelTime = 8;
    float MinJumpTime = 0.5f;
    float MaxJumpTime = 1;
    float MinWaitTime = 0.5f;
    float MaxWaitTime = 1;
    float SleepRate = 0.5f;
    float AttackRate = 0.5f;
    float DiveRate = 0.5f;
    float IdelRate = 0.5f;
    float SurfacingRate = 0.5f;
    float JumpRate = 0.5f;
    float StunRate = 0.5f;
    float MoveRate = 0.5f;

    void Describe(Fields& fields);
};

using EnemyDataItem = DataItem<EnemyDataParam>;

/// The enemy table, to which the stage editor may add its own kinds.
struct EnemyDataItems : DataTable<EnemyDataItem> {
    void AddEnemyStatusItem(const std::string& id, const EnemyDataParam& param) {
        Items.push_back({id, param});
    }
};

/// Kinds of enemy by the ID that a stage's enemy entry names.
class EnemyDataManager : public DataTableManager<Kovra::EnemyDataItems> {
public:
    static constexpr const char* SettingFilePath = "Data/Zevir/Setting";

    EnemyDataManager();

    const EnemyDataParam* GetEnemyDataParam(const std::string& id) const { return GetParam(id); }
    Kovra::EnemyDataItems& EnemyDataItems() { return _table; }
};

/// How fast the versus opponent thinks and moves, and the weights by which it rates a placement.
struct MultiPlayAIParam {
    float MinThinkingTime = 2;
    float MaxThinkingTime = 3;
    float MinMoveSpeed = 1;
    float MaxMoveSpeed = 2;
    float ChangeEnemyTile = 7.895899f;
    float ConnectEmptyTile = -5.401913f;
    float Combo = 2.405754f;
    float BrokenEnemyCombo = 8.962388f;

    void Describe(Fields& fields);
};

using MultiPlayAIItem = DataItem<MultiPlayAIParam>;
using MultiPlayAIDatas = DataTable<MultiPlayAIItem>;

/// The versus opponent's settings, in the row "Default".
class MultiPlayAIDataManager : public DataTableManager<MultiPlayAIDatas> {
public:
    static constexpr const char* SettingFilePath = "Data/MultiPlayAI/Setting";

    MultiPlayAIDataManager();
};

}  // namespace Kovra
