#include "actors/status/ActorStatus.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "actors/status/ActorStatusController.h"
#include "actors/status/IActor.h"

namespace Kovra {
namespace {

// Tells the pointer alternatives of Storage from std::monostate, so the visitors dereference only
// where a member exists.
template <class T>
constexpr bool IsStored = std::is_pointer_v<T>;

}  // namespace

// The size's numeric value is taken as the side length: 4 gives index 2, which is x4. Values below
// 2 or above 10 fall outside the nine counters and are ignored.
void ActorStatus::PerfectSquareuCountParam::AddCount(PerfectSquareuSizeType size) {
    constexpr int SmallestSide = 2;
    const std::array counters{&x2, &x3, &x4, &x5, &x6, &x7, &x8, &x9, &x10};
    const int index = static_cast<int>(size) - SmallestSide;
    if (index >= 0 && index < std::ssize(counters)) ++*counters[index];
}

// A Value holding these counters shares this object, so its reader sees later counts too.
ActorStatus::ActorStatus() : PerfectSquareuCount(std::make_shared<PerfectSquareuCountParam>()) {}

ActorStatus::~ActorStatus() = default;

void ActorStatus::SetOnwer(IActor* owner) {
    _onwerActor = owner;
    if (!owner || _srcStatus) return;
    _srcStatus = std::make_unique<ActorStatus>();
    _destStatus = std::make_unique<ActorStatus>();
}

// The pointers bypass caps and buffs, so callers must handle those first. A type without a member
// yields std::monostate: a typed read of it then throws, while a write does nothing.
ActorStatus::Storage ActorStatus::StorageOf(StatusType type) {
    switch (type) {
        case StatusType::Score:
            return &_score;
        case StatusType::HighScore:
            return &_highScore;
        case StatusType::ComboCount:
            return &ComboCount;
        case StatusType::MaxComboCount:
            return &MaxComboCount;
        case StatusType::ComboTime:
            return &ComboTime;
        case StatusType::ChainCount:
            return &ChainCount;
        case StatusType::MaxChainCount:
            return &MaxChainCount;
        case StatusType::SumChainCount:
            return &SumChainCount;
        case StatusType::SumComboFinishCount:
            return &SumComboFinishCount;
        case StatusType::OneComboHighScore:
            return &OneComboHighScore;
        case StatusType::SpAttackExp:
            return &_spAttackExp;
        case StatusType::InitSpAttackExp:
            return &InitSpAttackExp;
        case StatusType::MaxSpAttackExp:
            return &MaxSpAttackExp;
        case StatusType::WaitTime:
            return &_waitTime;
        case StatusType::MaxWaitTime:
            return &_maxWaitTime;
        case StatusType::SpecialAttack:
            return &IsSpecialAttack;
        case StatusType::FirstComboTime:
            return &FirstComboTime;
        case StatusType::HP:
            return &HP;
        case StatusType::MoveSpeed:
            return &MoveSpeed;
        case StatusType::MoveScale:
            return &MoveScale;
        case StatusType::MoveOffset:
            return &MoveOffset;
        case StatusType::MoveTileFixRate:
            return &MoveTileFixRate;
        case StatusType::MoveDelay:
            return &MoveDelay;
        case StatusType::CreateHoleCount:
            return &CreateHoleCount;
        case StatusType::AnimationSpeed:
            return &AnimationSpeed;
        case StatusType::LandingTime:
            return &LandingTime;
        case StatusType::MaxLandingTime:
            return &MaxLandingTime;
        case StatusType::IdelTime:
            return &IdelTime;
        case StatusType::StunTime:
            return &StunTime;
        case StatusType::SleepTime:
            return &SleepTime;
        case StatusType::InverseProtection:
            return &_inverseProtection;
        case StatusType::DuelPower:
            return &DuelPower;
        case StatusType::DuelRoll:
            return &DuelRoll;
        case StatusType::IsDuelMathingWait:
            return &IsDuelMathingWait;
        case StatusType::DuelWinnerChance:
            return &DuelWinnerChance;
        case StatusType::FirstTetiminoBase:
            return &_firstTetiminoBase;
        case StatusType::SecondTetiminoBase:
            return &_secondTetiminoBase;
        case StatusType::ThirdTetiminoBase:
            return &_thirdTetiminoBase;
        case StatusType::SpAttackTetiminoBase:
            return &_spAttackTetiminoBase;
        case StatusType::PerfectSquareuCount:
            return &PerfectSquareuCount;
        case StatusType::DeleteHoleCount:
            return &DeleteHoleCount;
        case StatusType::ReadyHole:
            return &_readyHole;
        default:
            return {};
    }
}

// With buffs, the types listed here are computed by their own functions; any other type is read as
// stored. Emptying the buffer first keeps buffs of an earlier call out of BuffsBuffer.
ActorStatus::Value ActorStatus::GetStatus(StatusType type, bool applyBuff) {
    _buffsBuffer.clear();
    if (applyBuff) {
        switch (type) {
            case StatusType::WaitTime:
                return WaitTime();
            case StatusType::MaxWaitTime:
                return MaxWaitTime();
            case StatusType::ReadyHole:
                return ReadyHole();
            case StatusType::InverseProtection:
                return InverseProtection();
            case StatusType::FirstTetiminoBase:
                return FirstTetiminoBase();
            case StatusType::SecondTetiminoBase:
                return SecondTetiminoBase();
            case StatusType::ThirdTetiminoBase:
                return ThirdTetiminoBase();
            case StatusType::SpAttackTetiminoBase:
                return SpAttackTetiminoBase();
            default:
                break;
        }
    }
    const auto read = []<class T>(T stored) -> Value {
        if constexpr (IsStored<T>) return *stored;
        return {};
    };
    return std::visit(read, StorageOf(type));
}

int ActorStatus::GetIntStatus(StatusType type, bool applyBuff) {
    // Roll is a separate alternative of Value, so As<int> would throw for it; Offence reads as 1.
    if (type == StatusType::DuelRoll) return static_cast<int>(DuelRoll);
    return As<int>(GetStatus(type, applyBuff), type);
}

float ActorStatus::GetFloatStatus(StatusType type, bool applyBuff) {
    return As<float>(GetStatus(type, applyBuff), type);
}

bool ActorStatus::GetBoolStatus(StatusType type, bool applyBuff) {
    return As<bool>(GetStatus(type, applyBuff), type);
}

// The three capped values must pass through their setters, or a write by type would exceed the
// cap. Only SpAttackExp heeds applyBuff.
void ActorStatus::SetStatus(StatusType type, const Value& value, bool applyBuff) {
    switch (type) {
        case StatusType::Score:
            return SetScore(As<int>(value, type));
        case StatusType::HighScore:
            return SetHighScore(As<int>(value, type));
        case StatusType::SpAttackExp:
            return SetSpAttackExp(As<float>(value, type), applyBuff);
        default:
            break;
    }
    const auto write = [&]<class T>([[maybe_unused]] T stored) {
        // The kind must match exactly, with no conversion: an int 1 written to MoveSpeed throws
        // because that member is a float.
        if constexpr (IsStored<T>) *stored = As<std::remove_pointer_t<T>>(value, type);
    };
    std::visit(write, StorageOf(type));
}

// The member briefly holds the gain alone, so that SetStatus can run the buffs on it, and the old
// value is then added back without buffs. With 2.0 stored, a gain of 1.0 and one HalfSpAttackExp
// buff, the member goes to 0.5 and ends at 2.5.
void ActorStatus::AddStatusFloat(StatusType type, float delta, bool applyBuff) {
    const float old = GetFloatStatus(type, false);
    SetStatus(type, delta, applyBuff);
    SetStatus(type, old + GetFloatStatus(type, false), false);
}

// Only the upper end is limited: 100,000,000 becomes 99,999,999, and a negative score is kept.
void ActorStatus::SetScore(int score) {
    _score = std::min(score, MaxScore);
}

void ActorStatus::SetHighScore(int score) {
    _highScore = std::min(score, MaxScore);
}

void ActorStatus::SetSpAttackExp(float exp, bool applyBuff) {
    // NoneSpAttackExp wins: when such a buff is found, the second call is skipped and halving
    // buffs spend no use. A true result also implies an owner, and hence that _srcStatus exists.
    if (applyBuff &&
        (CollectBuffs(BuffType::NoneSpAttackExp) || CollectBuffs(BuffType::HalfSpAttackExp))) {
        _srcStatus->_spAttackExp = exp;
        for (ActorStatusBuff* buff : _buffsBuffer) buff->Exec(*this, _srcStatus.get());
    } else {
        _spAttackExp = exp;
    }
    // Capping after both branches covers what the buffs wrote as well. Lowering MaxSpAttackExp
    // takes effect only at the next call.
    _spAttackExp = std::min(_spAttackExp, MaxSpAttackExp);
}

float ActorStatus::WaitTime() {
    if (!_onwerActor) return _waitTime;
    _srcStatus->_waitTime = _destStatus->_waitTime = _waitTime;
    ExecBuffs(BuffType::InvalidWaitTime, *_destStatus, _srcStatus.get());
    ExecBuffs(BuffType::NextWaitTimeZero, *_destStatus, _srcStatus.get());
    return _destStatus->_waitTime;
}

// The source keeps the full time while the destination is changed, so halving does not compound:
// from 3, one or two HalfWaitTime buffs both give 1.5.
float ActorStatus::MaxWaitTime() {
    if (!_onwerActor) return _maxWaitTime;
    _srcStatus->_maxWaitTime = _destStatus->_maxWaitTime = _maxWaitTime;
    ExecBuffs(BuffType::HalfWaitTime, *_destStatus, _srcStatus.get());
    return _destStatus->_maxWaitTime;
}

bool ActorStatus::ReadyHole() {
    if (!_onwerActor) return _readyHole;
    _destStatus->_readyHole = _readyHole;
    ExecBuffs(BuffType::ReadyHole, *_destStatus, nullptr);
    return _destStatus->_readyHole;
}

bool ActorStatus::InverseProtection() {
    return ReadFlag(BuffType::InverseProtection, _inverseProtection);
}

// A disabling buff only ever writes false, so the base becomes usable again through
// SetFirstTetiminoBase, not by the buff ending. The other three bases work alike.
bool ActorStatus::FirstTetiminoBase() {
    return ReadFlag(BuffType::DisableFirstTetiminoBase, _firstTetiminoBase);
}

bool ActorStatus::SecondTetiminoBase() {
    return ReadFlag(BuffType::DisableSecondTetiminoBase, _secondTetiminoBase);
}

bool ActorStatus::ThirdTetiminoBase() {
    return ReadFlag(BuffType::DisableThirdTetiminoBase, _thirdTetiminoBase);
}

bool ActorStatus::SpAttackTetiminoBase() {
    return ReadFlag(BuffType::DisableSpAttackTetiminoBase, _spAttackTetiminoBase);
}

// A negative time makes IsInCombo false at once. MaxComboCount is left as the record.
void ActorStatus::FinishCombo() {
    ComboCount = 0;
    ComboTime = -1;
}

// Each call replaces the buffer's content, so it must not run while the buffer is being iterated.
// Without an owner or a controller the result is empty.
bool ActorStatus::CollectBuffs(BuffType type) {
    _buffsBuffer.clear();
    if (const auto* controller = _onwerActor ? _onwerActor->StatusController() : nullptr) {
        controller->GetBuffs(_buffsBuffer, type);
    }
    return !_buffsBuffer.empty();
}

// Buffs run in the order the controller delivered them, and each one spends a use if it is
// counted.
void ActorStatus::ExecBuffs(BuffType type, ActorStatus& dest, ActorStatus* source) {
    CollectBuffs(type);
    for (ActorStatusBuff* buff : _buffsBuffer) buff->Exec(dest, source);
}

// The flag is taken by reference because the buffs write to that very member first; a copy would
// return the value from before they ran.
bool ActorStatus::ReadFlag(BuffType type, const bool& flag) {
    ExecBuffs(type, *this, nullptr);
    return flag;
}

}  // namespace Kovra
