/*
 * Applies a buff's effect to a status and tracks how much of its life is used. ActorStatus calls
 * Exec when a value is read or written, which applies the effect and counts a use, while Update
 * advances the buff by a frame. Both do nothing once IsEnd finds that the progress has reached the
 * limit.
 */
#include "actors/status/ActorStatusBuff.h"

#include <algorithm>
#include <cmath>

#include "actors/status/ActorStatus.h"
#include "engine/core/Error.h"

namespace Kovra {
namespace {

/// Items raise the experience no further than this.
constexpr float MaxItemExp = 3;

}  // namespace

// The two other constructors delegate here and then replace Permanent with their own kind of
// limit.
ActorStatusBuff::ActorStatusBuff(BuffType type, bool autoUpdate, const void* creator,
                                 std::any optionParam)
    : _creator(creator),
      _buffType(type),
      _operationType(OperationType::Permanent),
      _autoUpdate(autoUpdate),
      _optionParam(std::move(optionParam)) {}

ActorStatusBuff::ActorStatusBuff(BuffType type, float time, const void* creator,
                                 std::any optionParam)
    : ActorStatusBuff(type, true, creator, std::move(optionParam)) {
    _operationType = OperationType::Time;
    _operationParam.time = time;
}

// Automatic updates are off because UpdateOperationParam takes a use at every call, which would
// drain the count frame by frame.
ActorStatusBuff::ActorStatusBuff(BuffType type, int number, const void* creator,
                                 std::any optionParam)
    : ActorStatusBuff(type, false, creator, std::move(optionParam)) {
    _operationType = OperationType::Number;
    _operationParam.number = number;
}

ActorStatusBuff::BuffAdaptationType ActorStatusBuff::GetAdaptionType() const {
    return _buffType == BuffType::InverseProtection ? BuffAdaptationType::Tile
                                                    : BuffAdaptationType::Actor;
}

// The effect comes before the count, so a buff with number 1 works once and has then ended. The
// zero delta means that a timed buff loses no time by being used.
void ActorStatusBuff::Exec(ActorStatus& destStatus, ActorStatus* srcDiffStatus) {
    if (IsEnd()) return;
    ApplyEffect(destStatus, srcDiffStatus);
    UpdateOperationParam(0);
}

void ActorStatusBuff::Update(ActorStatus& destStatus, ActorStatus* /*diffStatus*/,
                             float deltaTime) {
    if (IsEnd()) return;
    // These two effects set fixed values and can run without a source. The others wait for Exec.
    if (_buffType == BuffType::InverseProtection || _buffType == BuffType::InvalidWaitTime) {
        ApplyEffect(destStatus, nullptr);
    }
    UpdateOperationParam(deltaTime);
}

void ActorStatusBuff::UpdateOperationParam(float deltaTime) {
    if (_operationType == OperationType::Time) _progressOperationParam.time += deltaTime;
    if (_operationType == OperationType::Number) ++_progressOperationParam.number;
}

void ActorStatusBuff::Start(IActor* parentActor) {
    _parentActor = parentActor;
    IsStart = true;
}

// A limit of zero is reached from the start, so a default-built buff, which counts uses up to 0,
// has no effect.
bool ActorStatusBuff::IsEnd() const {
    switch (_operationType) {
        case OperationType::Number:
            return _progressOperationParam.number >= _operationParam.number;
        case OperationType::Time:
            return _progressOperationParam.time >= _operationParam.time;
        default:
            return false;
    }
}

std::shared_ptr<ActorStatusBuff> ActorStatusBuff::Clone() const {
    return CloneAs<ActorStatusBuff>();
}

// Progress is copied, so a clone of a buff with one use left also has one. IsStart and the parent
// are not, which leaves the clone unstarted.
void ActorStatusBuff::Copy(const ActorStatusBuff& src) {
    _creator = src._creator;
    _buffType = src._buffType;
    _operationType = src._operationType;
    _operationParam = src._operationParam;
    _progressOperationParam = src._progressOperationParam;
    _autoUpdate = src._autoUpdate;
}

void ActorStatusBuff::ApplyEffect(ActorStatus& dest, ActorStatus* source) const {
    using StatusType = ActorStatus::StatusType;
    // Reads the source without buffs, so that applying one buff does not set off others.
    const auto given = [&](StatusType type) {
        if (!source) throw Error("Buff type {} needs a source status", static_cast<int>(_buffType));
        return source->GetFloatStatus(type, false);
    };
    // Buffs must be off here: SetSpAttackExp would otherwise collect the experience buffs again
    // and re-enter Exec while still looping over the buffer.
    const auto setExp = [&](float exp) { dest.SetSpAttackExp(exp, false); };

    switch (_buffType) {
        case BuffType::InvalidWaitTime:
        case BuffType::NextWaitTimeZero:
            return dest.SetWaitTime(0);
        // Only whole levels count: 1.4 plus a given 1.2 makes 2.4, which is stored as 2.
        case BuffType::SpAttackLevelUp: {
            const float raised = dest.SpAttackExp() + std::trunc(given(StatusType::SpAttackExp));
            return setExp(std::trunc(std::min({raised, dest.MaxSpAttackExp, MaxItemExp})));
        }
        // Fractions are kept here: 1.4 plus 0.5 gives 1.9, and 2.8 plus 0.5 stops at 3.
        case BuffType::IncreaseSpPoint:
            return setExp(
                std::min(given(StatusType::SpAttackExp) + dest.SpAttackExp(), MaxItemExp));
        case BuffType::InverseProtection:
            return dest.SetInverseProtection(true);
        case BuffType::NoneSpAttackExp:
            // Within AddStatusFloat this cancels the gain alone; the old experience is added back
            // afterwards.
            return setExp(0);
        case BuffType::HalfSpAttackExp:
            return setExp(given(StatusType::SpAttackExp) * 0.5f);
        case BuffType::HalfWaitTime:
            return dest.SetMaxWaitTime(given(StatusType::MaxWaitTime) * 0.5f);
        case BuffType::DisableFirstTetiminoBase:
            return dest.SetFirstTetiminoBase(false);
        case BuffType::DisableSecondTetiminoBase:
            return dest.SetSecondTetiminoBase(false);
        case BuffType::DisableThirdTetiminoBase:
            return dest.SetThirdTetiminoBase(false);
        case BuffType::DisableSpAttackTetiminoBase:
            return dest.SetSpAttackTetiminoBase(false);
        case BuffType::ReadyHole:
            return dest.SetReadyHole(true);
        // The status is left alone, yet Exec still counts the use.
        case BuffType::ItemTetrimino:
        case BuffType::None:
            return;
    }
}

}  // namespace Kovra
