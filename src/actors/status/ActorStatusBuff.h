#pragma once

#include <any>
#include <memory>

namespace Kovra {

class ActorStatus;
class IActor;

/// A temporary change of an actor's numbers that ends after some uses, after a time, or never.
/// The type of the constructor's second argument picks which.
class ActorStatusBuff {
public:
    enum class BuffType {
        InvalidWaitTime,
        SpAttackLevelUp,
        IncreaseSpPoint,
        InverseProtection,
        NextWaitTimeZero,
        ItemTetrimino,
        NoneSpAttackExp,
        HalfSpAttackExp,
        HalfWaitTime,
        DisableFirstTetiminoBase,
        DisableSecondTetiminoBase,
        DisableThirdTetiminoBase,
        DisableSpAttackTetiminoBase,
        ReadyHole,
        None,
    };
    enum class OperationType { Number, Time, Permanent };
    /// Who receives a buff that a piece carries to the board: the player, or each covered cell.
    enum class BuffAdaptationType { Actor, Tile };

    /// A limit or a progress; the operation type says which of the two counts.
    struct OperationParam {
        int number = 0;
        float time = 0;
    };

    ActorStatusBuff() = default;
    /// Never ends.
    ActorStatusBuff(BuffType type, bool autoUpdate, const void* creator = nullptr,
                    std::any optionParam = {});
    /// Ends after `time` seconds.
    ActorStatusBuff(BuffType type, float time, const void* creator = nullptr,
                    std::any optionParam = {});
    /// Ends after `number` uses.
    ActorStatusBuff(BuffType type, int number, const void* creator = nullptr,
                    std::any optionParam = {});
    virtual ~ActorStatusBuff() = default;

    /// Identifies the maker; never dereferenced.
    const void* Creator() const { return _creator; }
    BuffType BuffStatusType() const { return _buffType; }
    OperationType BuffOperationType() const { return _operationType; }
    bool AutoUpdate() const { return _autoUpdate; }
    const std::any& OptionParam() const { return _optionParam; }
    BuffAdaptationType GetAdaptionType() const;

    /// Applies the effect to `destStatus` and counts one use. Effects that scale or add a value
    /// take it from `srcDiffStatus`.
    virtual void Exec(ActorStatus& destStatus, ActorStatus* srcDiffStatus);
    /// One frame of a buff that updates by itself.
    void Update(ActorStatus& destStatus, ActorStatus* diffStatus, float deltaTime);
    void UpdateOperationParam(float deltaTime);

    virtual void Start(IActor* parentActor);
    virtual void Cancel() {}
    virtual void End() {}
    virtual bool IsEnd() const;

    /// A buff of the same kind and progress that has not been started.
    virtual std::shared_ptr<ActorStatusBuff> Clone() const;
    virtual void Copy(const ActorStatusBuff& src);

    bool IsStart = false;

protected:
    template <class Buff>
    std::shared_ptr<ActorStatusBuff> CloneAs() const {
        auto clone = std::make_shared<Buff>();
        clone->Copy(*this);
        return clone;
    }

private:
    void ApplyEffect(ActorStatus& dest, ActorStatus* source) const;

    const void* _creator = nullptr;
    BuffType _buffType = BuffType::None;
    OperationType _operationType = OperationType::Number;
    OperationParam _operationParam;
    OperationParam _progressOperationParam;
    bool _autoUpdate = false;
    IActor* _parentActor = nullptr;
    std::any _optionParam;
};

}  // namespace Kovra
