#pragma once

#include "actors/status/ActorStatus.h"

namespace Kovra {

/// The AI's status: its thinking budget, drag speed and search weights besides a side's usual
/// numbers. No buff acts on these.
class AIActorStatus : public ActorStatus {
public:
    /// Continues the numbers of `StatusType`.
    enum class AIStatusType {
        ThinkingTime = 45,
        MinThinkingTime,
        MaxThinkingTime,
        MinMoveSpeed,
        MaxMoveSpeed,
        ChangeEnemyTileWeight,
        ConnectEmptyTileWeight,
        ComboWeight,
        BrokenEnemyComboWeight,
        MinTimeToAcceptDuel,
        MaxTimeToAcceptDuel,
    };

    using ActorStatus::GetBoolStatus;
    using ActorStatus::GetFloatStatus;
    using ActorStatus::GetIntStatus;
    using ActorStatus::GetStatus;
    using ActorStatus::SetStatus;

    /// Every value is a float: any other kind throws. An unknown key has no value.
    Value GetStatus(AIStatusType type, bool applyBuff);
    float GetFloatStatus(AIStatusType type, bool applyBuff);
    int GetIntStatus(AIStatusType type, bool applyBuff);
    bool GetBoolStatus(AIStatusType type, bool applyBuff);
    void SetStatus(AIStatusType type, const Value& value, bool applyBuff);

    /// What is left of the running search's budget, in seconds.
    float ThinkingTime = 2;
    float MinThinkingTime = 2;
    float MaxThinkingTime = 3;
    /// Drag paths a second.
    float MinMoveSpeed = 1.5f;
    float MaxMoveSpeed = 2;
    float ChangeEnemyTileWeight = 7.895899f;
    float ConnectEmptyTileWeight = -5.401913f;
    float ComboWeight = 2.405754f;
    float BrokenEnemyComboWeight = 8.962388f;
    float MinTimeToAcceptDuel = 0.5f;
    float MaxTimeToAcceptDuel = 1;

private:
    float* StorageOf(AIStatusType type);
};

}  // namespace Kovra
