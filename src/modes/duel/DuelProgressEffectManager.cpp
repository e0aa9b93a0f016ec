/*
 * Drives the two animations of a duel, the main sequence and the tap prompt, by key or trigger.
 * DuelGamePlayState reads the main animator through Effect to learn when the clash has been
 * reached.
 */
#include "modes/duel/DuelProgressEffectManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "presentation/effects/AnimatorEffectController.h"

namespace Kovra {

void DuelProgressEffectManager::Describe(Fields& fields) {
    fields("_animationKeys", _animationKeys);
    fields("_duelAnimation", _duelAnimation);
    fields("_tapAnnounce", _tapAnnounce);
}

void DuelProgressEffectManager::PlayAniamtion(DuelProgressEffectType type,
                                              std::function<void()> callback) {
    Log::Info("DuelProgressEffectManager::PlayAnimation{}", EnumName(type));
    // The enum's number is the index, so the described keys must follow the order of
    // DuelProgressEffectType; a missing entry makes at throw.
    _duelAnimation->Play(_animationKeys.at(static_cast<size_t>(type)));
    // An empty callback is not registered, as calling an empty std::function throws.
    if (callback) _duelAnimation->AddEndCallBackListener(std::move(callback));
}

void DuelProgressEffectManager::SetTrigger(std::string_view triggerKey) {
    _duelAnimation->SetTrigger(triggerKey);
}

void DuelProgressEffectManager::ShowTapAnnouce() {
    _tapAnnounce->Play("TapSpawn");
}

void DuelProgressEffectManager::HideTapAnnounce() {
    _tapAnnounce->Play("TapFinish");
}

Ref<Animator> DuelProgressEffectManager::Effect() const {
    return _duelAnimation->Effect;
}

}  // namespace Kovra
