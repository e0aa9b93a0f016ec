/*
 * Finds and plays a game's announcements through one table that pairs each field name with a
 * member of ProgressEffect. Describe walks the table to expose the members, and PlayEffect and
 * IsPlayEffect both look their effect up in it by type.
 */
#include "presentation/effects/GameProgressEffectManager.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "presentation/effects/AnimatorEffectController.h"

namespace Kovra {

namespace {

using Effects = GameProgressEffectManager::ProgressEffect;

/// In the order of `ProgressEffectType`.
constexpr std::pair<const char*, Ref<AnimatorEffectController> Effects::*> Announcements[] = {
    {"GameStartEffect", &Effects::GameStartEffect},
    {"GameWinEffect", &Effects::GameWinEffect},
    {"GameLoseEffect", &Effects::GameLoseEffect},
    {"GameClearEffect", &Effects::GameClearEffect},
    {"GameFailedEffect", &Effects::GameFailedEffect},
    {"GameOverEffect", &Effects::GameOverEffect},
    {"StailmateEffect", &Effects::StailmateEffect},
    {"TimeUpEffect", &Effects::TimeUpEffect},
    {"ContinueEffect", &Effects::ContinueEffect},
};

}  // namespace

void GameProgressEffectManager::ProgressEffect::Describe(Fields& fields) {
    for (const auto& [name, effect] : Announcements) fields(name, this->*effect);
}

Ref<AnimatorEffectController>
GameProgressEffectManager::ProgressEffect::GetEffectFromProgressEffectType(
    ProgressEffectType type) const {
    // The enumerator's value is the row, so a new type needs its entry at the same position in
    // Announcements. A value past the end gives null, and so does a negative one, which the cast
    // makes huge.
    const auto index = static_cast<size_t>(type);
    return index < std::size(Announcements) ? this->*Announcements[index].second : nullptr;
}

void GameProgressEffectManager::Describe(Fields& fields) {
    fields("_effects", _effects);
}

void GameProgressEffectManager::PlayEffect(ProgressEffectType type) {
    if (const auto effect = _effects.GetEffectFromProgressEffectType(type)) return effect->Play();
    Log::Error("{} has no announcement for {}", Path(), EnumName(type));
}

bool GameProgressEffectManager::IsPlayEffect(ProgressEffectType type) const {
    // A missing announcement counts as not playing, and unlike in PlayEffect it isn't logged.
    const auto effect = _effects.GetEffectFromProgressEffectType(type);
    return effect && effect->IsPlay();
}

}  // namespace Kovra
