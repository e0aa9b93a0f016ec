/*
 * Plays a sparkle when a holder's shutter goes from closed to open. Each Update first asks
 * IsPlayOpenEffect, plays if so, and only then records the state for the next frame through
 * UpdateIsPlayOpenEffect. TetriminoHolderShutterEffect adds a second trigger to the same cycle:
 * RecieveEvent sets a flag that the next Update consumes.
 */
#include "presentation/effects/HolderShutterEffect.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "board/holders/TetriminoHolderController.h"
#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "engine/render/particles/ParticleSystem.h"
#include "modes/core/GameProcessorBase.h"
#include "presentation/shutters/HolderShutterUI.h"

namespace Kovra {

void HolderShutterEffect::Describe(Fields& fields) {
    fields("_holderOpenEffect", _holderOpenEffect);
    fields("_scale", _scale);
    fields.Method("PlayHolderOpenEffect", this, &HolderShutterEffect::PlayHolderOpenEffect);
}

void HolderShutterEffect::Start() {
    _target = GetComponent<HolderShutterUI>();
}

void HolderShutterEffect::Update() {
    if (IsPlayOpenEffect()) {
        PlayHolderOpenEffect();
        PlaySe();
    }
    UpdateIsPlayOpenEffect();
}

void HolderShutterEffect::PlayHolderOpenEffect() {
    if (!_holderOpenEffect) return;
    const Ref<SceneObject> sparkle = Instantiate(_holderOpenEffect, &Object());
    sparkle->SetActive(true);
    if (const auto system = sparkle->GetComponent<ParticleSystem>()) system->Play();
    sparkle->SetPosition(Object().Position());
    // Multiplied rather than assigned, so the template's own scale still counts.
    sparkle->LocalScale *= _scale;
}

// _prevIsOpen starts false, so a shutter that is already open at the first Update sparkles too.
bool HolderShutterEffect::IsPlayOpenEffect() const {
    return !_prevIsOpen && _target->IsOpen();
}

void HolderShutterEffect::UpdateIsPlayOpenEffect() {
    _prevIsOpen = _target->IsOpen();
}

void TetriminoHolderShutterEffect::RecieveEvent(HolderStateNortifyType type,
                                                HolderController& controller) {
    // _target is null until Start has run, so an event before that is ignored.
    if (type != HolderStateNortifyType::USE_CONTENTS || !_target) return;
    if (!dynamic_cast<TetriminoHolderController*>(&controller)) return;
    const Ref<ActorPlayer> user = CurrentGame::User(_target->UserType);
    if (user && user->StatusController()->HasBuff(ActorStatusBuff::BuffType::InvalidWaitTime)) {
        _playOpenEffect = true;
    }
}

bool TetriminoHolderShutterEffect::IsPlayOpenEffect() const {
    // Both triggers in the same frame still give a single sparkle.
    return HolderShutterEffect::IsPlayOpenEffect() || _playOpenEffect;
}

void TetriminoHolderShutterEffect::UpdateIsPlayOpenEffect() {
    HolderShutterEffect::UpdateIsPlayOpenEffect();
    // Cleared after the check, so several uses between two updates give one sparkle.
    _playOpenEffect = false;
}

void TetriminoHolderShutterEffect::PlaySe() {
    GameProcessorBase* processor = GameProcessorBase::Current();
    if (!processor) return;
    processor->ExecGameEvent(EventType::Holder,
                             HolderEventParam::Create(HolderErventType::CreateHolderItem),
                             _target->UserType);
}

}  // namespace Kovra
