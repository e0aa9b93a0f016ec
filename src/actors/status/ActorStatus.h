#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "actors/status/ActorLevel.h"
#include "actors/status/ActorStatusBuff.h"
#include "engine/core/Error.h"

namespace Kovra {

class IActor;
enum class PerfectSquareuSizeType : int;

/// Every number of one actor. Plain values are public members; the few that buffs act on, or that
/// have a cap, are functions. All of them can also be reached by `StatusType`.
///
/// A read with buffs is not free of effects: it spends one use of each counted buff it consults.
class ActorStatus {
public:
    enum class StatusType {
        Score,
        HighScore,
        ComboCount,
        MaxComboCount,
        AddComboCount,  ///< Has no value.
        ComboTime,
        ChainCount,
        MaxChainCount,
        SumChainCount,
        SumComboFinishCount,
        OneComboHighScore,
        SpAttackExp,
        InitSpAttackExp,
        MaxSpAttackExp,
        WaitTime,
        MaxWaitTime,
        SpecialAttack,
        FirstComboTime,
        HP,
        MoveSpeed,
        MoveScale,
        MoveOffset,
        MoveTileFixRate,
        MoveDelay,
        CreateHoleCount,
        AnimationSpeed,
        LandingTime,
        MaxLandingTime,
        IdelTime,
        StunTime,
        SleepTime,
        InverseProtection,
        DuelPower,
        DuelRoll,
        IsDuelMathingWait,
        DuelWinnerChance,
        FirstTetiminoBase,
        SecondTetiminoBase,
        ThirdTetiminoBase,
        SpAttackTetiminoBase,
        PerfectSquareuCount,
        OneCombboScoreMax,  ///< Has no value.
        DeleteHoleCount,
        ReadyHole,
        kMax,
    };

    /// A side's role in a duel.
    enum class Roll { None, Offence, Defense };
    using Level = ActorLevel;
    enum class PerfectSquareuType { x2, x3, x4, x5, x6, x7, x8, x9, x10, kMax = 10 };

    /// How many cleared groups were a filled square, by side length.
    struct PerfectSquareuCountParam {
        int x2 = 0, x3 = 0, x4 = 0, x5 = 0, x6 = 0, x7 = 0, x8 = 0, x9 = 0, x10 = 0;

        void AddCount(PerfectSquareuSizeType size);
    };

    /// A value of any status type; `std::monostate` stands for no value.
    using Value = std::variant<std::monostate, int, float, bool, Roll,
                               std::shared_ptr<PerfectSquareuCountParam>>;

    static constexpr int MaxScore = 99'999'999;

    ActorStatus();
    virtual ~ActorStatus();

    /// The actor whose buffs act on this status; without one, none do.
    IActor* Onwer() const { return _onwerActor; }
    void SetOnwer(IActor* owner);

    Value GetStatus(StatusType type, bool applyBuff);
    Value GetStructStatus(StatusType type, bool applyBuff) { return GetStatus(type, applyBuff); }
    /// The typed reads, and `SetStatus`, throw when the type holds another kind of value.
    int GetIntStatus(StatusType type, bool applyBuff);
    float GetFloatStatus(StatusType type, bool applyBuff);
    bool GetBoolStatus(StatusType type, bool applyBuff);
    void SetStatus(StatusType type, const Value& value, bool applyBuff);
    /// Adds to a float value. Buffs act on the gain alone, not on the sum.
    void AddStatusFloat(StatusType type, float delta, bool applyBuff);

    int Score() const { return _score; }
    void SetScore(int score);
    int HighScore() const { return _highScore; }
    void SetHighScore(int score);

    float SpAttackExp() const { return _spAttackExp; }
    /// Experience buffs act on the whole of `exp`; to grant a gain, use `AddStatusFloat`.
    void SetSpAttackExp(float exp, bool applyBuff = true);
    Level GetLevel() const { return static_cast<Level>(static_cast<int>(_spAttackExp)); }

    /// The cool time left after a put, and the one that a put starts, in seconds.
    float WaitTime();
    void SetWaitTime(float time) { _waitTime = time; }
    float MaxWaitTime();
    void SetMaxWaitTime(float time) { _maxWaitTime = time; }

    bool ReadyHole();
    void SetReadyHole(bool ready) { _readyHole = ready; }

    // Reading one of these five lets its buffs write the stored flag, which outlasts them.
    bool InverseProtection();
    bool FirstTetiminoBase();
    bool SecondTetiminoBase();
    bool ThirdTetiminoBase();
    bool SpAttackTetiminoBase();
    void SetInverseProtection(bool protect) { _inverseProtection = protect; }
    void SetFirstTetiminoBase(bool usable) { _firstTetiminoBase = usable; }
    void SetSecondTetiminoBase(bool usable) { _secondTetiminoBase = usable; }
    void SetThirdTetiminoBase(bool usable) { _thirdTetiminoBase = usable; }
    void SetSpAttackTetiminoBase(bool usable) { _spAttackTetiminoBase = usable; }

    // The timers count down without a floor, so their signs tell the state.
    bool IsInCombo() const { return ComboTime > 0; }
    bool IsWait() { return WaitTime() >= 0; }
    bool IsLandingTetrimino() const { return LandingTime < 0; }

    void FinishCombo();

    /// The buffs that took part in the latest read or write.
    const std::vector<ActorStatusBuff*>& BuffsBuffer() const { return _buffsBuffer; }

    int ComboCount = 0;
    int MaxComboCount = 0;
    float ComboTime = 0;
    float FirstComboTime = 3;
    int ChainCount = 0;  ///< Cells in the side's square groups.
    int MaxChainCount = 0;
    int SumChainCount = 0;
    int SumComboFinishCount = 0;
    int OneComboHighScore = 0;
    int DeleteHoleCount = 0;
    std::shared_ptr<PerfectSquareuCountParam> PerfectSquareuCount;

    float InitSpAttackExp = 0;  ///< What the experience returns to after a special attack.
    float MaxSpAttackExp = 6;
    bool IsSpecialAttack = false;  ///< The picked piece has an attack level.
    float LandingTime = 0;
    float MaxLandingTime = 1;

    int HP = 1;
    float MoveSpeed = 1;
    float MoveScale = 1;
    float MoveOffset = 0;
    float MoveTileFixRate = 1;
    float MoveDelay = 0.2f;
    int CreateHoleCount = 0;
    float AnimationSpeed = 1;
    float IdelTime = 0;
    float StunTime = 0;
    float SleepTime = 0;

    float DuelPower = 0;
    Roll DuelRoll = Roll::None;
    bool IsDuelMathingWait = false;
    bool DuelWinnerChance = false;

protected:
    template <class T, class Key>
    static T As(const Value& value, Key type) {
        if (const T* typed = std::get_if<T>(&value)) return *typed;
        throw Error("Status type {} holds another kind of value", static_cast<int>(type));
    }

private:
    using BuffType = ActorStatusBuff::BuffType;
    using Storage = std::variant<std::monostate, int*, float*, bool*, Roll*,
                                 std::shared_ptr<PerfectSquareuCountParam>*>;

    Storage StorageOf(StatusType type);
    /// Fills the buffer with the owner's active buffs of one type; false when there is none.
    bool CollectBuffs(BuffType type);
    void ExecBuffs(BuffType type, ActorStatus& dest, ActorStatus* source);
    bool ReadFlag(BuffType type, const bool& flag);

    IActor* _onwerActor = nullptr;
    std::vector<ActorStatusBuff*> _buffsBuffer;
    // Stand-ins on which buffs run when the stored value must stay as it is.
    std::unique_ptr<ActorStatus> _srcStatus;
    std::unique_ptr<ActorStatus> _destStatus;

    int _score = 0;
    int _highScore = 0;
    float _spAttackExp = 0;
    float _waitTime = 0;
    float _maxWaitTime = 3;
    bool _readyHole = false;
    bool _inverseProtection = false;
    bool _firstTetiminoBase = true;
    bool _secondTetiminoBase = true;
    bool _thirdTetiminoBase = true;
    bool _spAttackTetiminoBase = true;
};

}  // namespace Kovra
