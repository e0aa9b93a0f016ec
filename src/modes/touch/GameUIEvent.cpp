/*
 * Gives touch controls their serialized settings, their enabled state and their link to the game.
 * A control registers once, at its start; after that the hit test asks IsEnable whenever it
 * considers the control.
 */
#include "modes/touch/GameUIEvent.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/physics/Collider2D.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/core/GameProcessorBase.h"
#include "modes/touch/GameUIEventExecutor.h"

namespace Kovra {

void GameUIEventIndex::Describe(Fields& fields) {
    fields("up", up);
    fields("left", left);
    fields("right", right);
    fields("down", down);
}

void GameUIEvent::Describe(Fields& fields) {
    fields("_collider2D", _collider2D);
    fields("_priority", _priority);
    fields("_inverseSyncActive", _inverseSyncActive);
    fields("_syncActiveObject", _syncActiveObject);
    fields("_reactionPositionType", _reactionPositionType);
    fields("_reactionEventType", _reactionEventType);
    fields("_reactionAnimator", _reactionAnimator);
    fields("_gameUIEventIndex", _gameUIEventIndex);
    fields("_shortcutButton", _shortcutButton);
    fields("_targetPlayerType", _targetPlayerType);
}

bool GameUIEvent::IsEnable() const {
    // Without a sync object the control is on, and `_inverseSyncActive` has no effect.
    if (!_syncActiveObject) return true;
    const auto* activator = dynamic_cast<const IGameUIEventActivator*>(_syncActiveObject.Get());
    const bool isOn = activator ? activator->IsEnableGameUIEvent() : _syncActiveObject->IsEnabled();
    // The inverse flag flips the answer: a disabled component gives false, and false != true
    // enables the control.
    return isOn != _inverseSyncActive;
}

// Needs a current play scene with an executor, as neither is tested for null.
void GameUIEvent::Start() {
    Main::Instance()->CurrentGamePlayScene()->GameUIEventExecutor->AddUIEvent(*this);
}

GameProcessorBase& GameUIEvent::Processor() {
    if (auto* processor = GameProcessorBase::Current()) return *processor;
    throw Error("A touch control needs a running game");
}

}  // namespace Kovra
