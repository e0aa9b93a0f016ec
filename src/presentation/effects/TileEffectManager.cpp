/*
 * Keeps effect copies in two lists per type, free and in use. Start fills the free list with
 * hidden copies, PlayEffect moves one to the used list and plays it under the given parent, and
 * Update hides finished ones and moves them back.
 */
#include "presentation/effects/TileEffectManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Template.h"
#include "presentation/effects/TileEffect.h"

namespace Kovra {

void TileEffectManager::Describe(Fields& fields) {
    fields("_shockWaveEffect", _shockWaveEffect);
}

void TileEffectManager::Start() {
    if (!_shockWaveEffect) return;
    auto& free = _effectDictionary[static_cast<size_t>(EffectType::ShockWave)];
    for (int i = 0; i < EffectStackSize; ++i) {
        const Ref<SceneObject> copy = Instantiate(_shockWaveEffect, &Object());
        copy->SetActive(false);
        free.push_back(copy->GetComponent<TileEffect>());
    }
}

bool TileEffectManager::PlayEffect(EffectType effectType, SceneObject& parent, Vector3 scale,
                                   Vector3 rotate, Vector3 trans) {
    const auto type = static_cast<size_t>(effectType);
    auto& free = _effectDictionary.at(type);
    // With all 100 copies in use the next call is refused, and the pool doesn't grow. Without a
    // template the list is empty from the start.
    if (free.empty()) return false;
    const Ref<TileEffect> effect = free.back();
    free.pop_back();
    _usedEffectDictionary[type].push_back(effect);

    SceneObject& object = effect->Object();
    object.SetParent(&parent);
    object.LocalScale = scale;
    object.LocalRotation = rotate;
    object.LocalPosition = trans;
    // Shown before it plays: TileEffect finds its animator and state hash on waking, and Play
    // needs both.
    object.SetActive(true);
    effect->Play();
    return true;
}

void TileEffectManager::Update() {
    for (size_t type = 0; type < _usedEffectDictionary.size(); ++type) {
        std::erase_if(_usedEffectDictionary[type], [&](const Ref<TileEffect>& effect) {
            if (!effect->IsFinish()) return false;
            effect->Object().SetActive(false);
            _effectDictionary[type].push_back(effect);
            return true;
        });
    }
}

}  // namespace Kovra
