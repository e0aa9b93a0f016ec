/*
 * Decides on each update whether dependent touch controls are enabled, by comparing the landing
 * mode of a side's player with a configured value.
 */
#include "modes/touch/ActorStateUIEventActivator.h"

#include "actors/players/PlayerController.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"

namespace Kovra {

void ActorStateUIEventActivator::OperatorValue::Describe(Fields& fields) {
    fields("IntValue", IntValue);
    fields("FloatValue", FloatValue);
    fields("BoolValue", BoolValue);
}

void ActorStateUIEventActivator::Describe(Fields& fields) {
    fields("_playerType", _playerType);
    fields("_targetState", _targetState);
    fields("_operator", _operator);
    fields("_operatorValue", _operatorValue);
}

void ActorStateUIEventActivator::Update() {
    const Ref<ActorPlayer> user = CurrentGame::User(_playerType);
    const auto controller = user ? user->OwnerController.As<PlayerController>() : nullptr;
    // Without a user that a PlayerController drives, the last result stands, which is true at
    // first.
    if (!controller) return;
    const bool isEqual = controller->IsLandingMode == _operatorValue.BoolValue;
    // With BoolValue true and landing mode on, Equal enables and NotEqual disables.
    _isEnable = _operator == (isEqual ? OperatorType::Equal : OperatorType::NotEqual);
}

}  // namespace Kovra
