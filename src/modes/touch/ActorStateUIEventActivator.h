#pragma once

#include "engine/core/Component.h"
#include "modes/touch/IGameUIEvent.h"

namespace Kovra {

/// Enables touch controls by the state of a side that a person plays.
class ActorStateUIEventActivator : public Component, public IGameUIEventActivator {
public:
    enum class TargetStateType { LandingMode };
    enum class OperatorType { Equal, NotEqual };

    /// What the state is compared with; its kind picks the member.
    struct OperatorValue {
        int IntValue = 0;
        float FloatValue = 0;
        bool BoolValue = true;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    bool IsEnableGameUIEvent() const override { return _isEnable; }

protected:
    void Update() override;

private:
    PlayerType _playerType = PlayerType::Unknown;
    TargetStateType _targetState = TargetStateType::LandingMode;
    OperatorType _operator = OperatorType::Equal;
    OperatorValue _operatorValue;
    bool _isEnable = true;
};

}  // namespace Kovra
