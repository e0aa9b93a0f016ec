/*
 * Reads and writes the AI's float fields by key. StorageOf turns a key into a pointer to its
 * field, and the getters and the setter all go through it.
 */
#include "actors/players/AIActorStatus.h"

#include <array>

namespace Kovra {

float* AIActorStatus::StorageOf(AIStatusType type) {
    // The entries must keep the order of AIStatusType, because a key's distance from ThinkingTime
    // is its index: MinMoveSpeed is 48, and 48 - 45 = 3 picks the fourth entry.
    const std::array values{&ThinkingTime,           &MinThinkingTime,    &MaxThinkingTime,
                            &MinMoveSpeed,           &MaxMoveSpeed,       &ChangeEnemyTileWeight,
                            &ConnectEmptyTileWeight, &ComboWeight,        &BrokenEnemyComboWeight,
                            &MinTimeToAcceptDuel,    &MaxTimeToAcceptDuel};
    const int index = static_cast<int>(type) - static_cast<int>(AIStatusType::ThinkingTime);
    return index >= 0 && index < std::ssize(values) ? values[index] : nullptr;
}

ActorStatus::Value AIActorStatus::GetStatus(AIStatusType type, bool /*applyBuff*/) {
    const float* stored = StorageOf(type);
    return stored ? Value(*stored) : Value();
}

float AIActorStatus::GetFloatStatus(AIStatusType type, bool applyBuff) {
    return As<float>(GetStatus(type, applyBuff), type);
}

int AIActorStatus::GetIntStatus(AIStatusType type, bool applyBuff) {
    return As<int>(GetStatus(type, applyBuff), type);
}

bool AIActorStatus::GetBoolStatus(AIStatusType type, bool applyBuff) {
    return As<bool>(GetStatus(type, applyBuff), type);
}

void AIActorStatus::SetStatus(AIStatusType type, const Value& value, bool /*applyBuff*/) {
    // An unknown key is ignored, and its value isn't even converted.
    if (float* stored = StorageOf(type)) *stored = As<float>(value, type);
}

}  // namespace Kovra
