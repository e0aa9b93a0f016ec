/*
 * Hides its object at start if the current game has unlocked at least one of the listed features;
 * without a game or its unlock record, or with an empty list, the lock stays.
 */
#include "presentation/shutters/FeatureLockUI.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"

namespace Kovra {

void FeatureLockUI::Describe(Fields& fields) {
    fields("_features", _features);
}

void FeatureLockUI::Start() {
    const BaseGameData* game = CurrentGame::Data();
    if (!game || !game->UnlockFeatureParams) return;
    const UnlockFeatureParams& has = *game->UnlockFeatureParams;
    // By `UnlockFeatureType`.
    const std::array isUnlocked = {!has.IllustationIDList.empty(),
                                   has.SecondTetriminoBase,
                                   has.ThirdTetriminoBase,
                                   has.HalfCoolTime,
                                   has.ZeroCoolTime,
                                   has.HalfKovraExp,
                                   has.KovraExp};
    for (const auto feature : _features) {
        // `at` throws for a feature past the seven entries, so a new enum value needs its entry
        // above, in the matching place.
        if (isUnlocked.at(static_cast<std::size_t>(feature))) Object().SetActive(false);
    }
}

}  // namespace Kovra
