/*
 * Builds a heart for each life up to the current menu's maximum, then compares the saved count
 * with the last one seen on every frame and redraws only on a change. Start must come first, as it
 * makes the hearts and sets the count to compare with. The countdown is not worked out here: a
 * caller supplies its text and visibility.
 */
#include "menus/title/LifeUI.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "foundation/tables/EndlessTables.h"
#include "foundation/time/LifeManager.h"

namespace Kovra {

void LifeUI::Describe(Fields& fields) {
    fields("_lifeContainer", _lifeContainer);
    fields("_life", _life);
    fields("_noLife", _noLife);
    fields("_recoveryTimeParent", _recoveryTimeParent);
    fields("_remaningTimeText", _remaningTimeText);
    fields("_gainSound", _gainSound);
}

void LifeUI::Start() {
    _maxCount = LifeManager::SettingsOfCurrentMenu().max_life;
    for (int i = 0; i < _maxCount; ++i) {
        const Ref<SceneObject> heart = Instantiate(*_lifeContainer, &Object());
        // Spreads the pivots evenly over the row: 5 hearts get 0.1, 0.3, 0.5, 0.7 and 0.9.
        heart->GetComponent<RectTransform>()->Pivot = {(i + 0.5f) / _maxCount, 0.5f};
        heart->SetActive(true);
        _lifeContainers.push_back(heart);
    }
    // Taking the saved count here keeps the first Update from treating the lives already held as a
    // gain.
    _prevCount = Main::Instance()->UserData->Life;
    UpdateLifeImage(_prevCount);
}

void LifeUI::Update() {
    const int life = Main::Instance()->UserData->Life;
    if (life == _prevCount) return;
    // Lives may outnumber the hearts, so the loop stops at the last one: going from 3 to 7 with 5
    // hearts replays indexes 3 and 4. After a loss it doesn't run.
    const int filled = std::min<int>(life, std::ssize(_lifeContainers));
    for (int i = std::max(_prevCount, 0); i < filled; ++i) {
        _lifeContainers[i]->SetActive(false);
        _lifeContainers[i]->SetActive(true);
    }
    // A gain beyond the last heart still plays the sound, though no heart replays.
    if (life > _prevCount && _gainSound) SoundManager::Instance()->PlaySE(*_gainSound);
    _prevCount = life;
    UpdateLifeImage(life);
}

void LifeUI::ActiveRecoveryTimeUI(bool active) {
    if (_recoveryTimeParent) _recoveryTimeParent->SetActive(active);
}

void LifeUI::SetRemaningTime(std::string text) {
    _remaningTimeText->Value = std::move(text);
}

void LifeUI::UpdateLifeImage(int lifeCount) {
    for (int i = 0; i < std::ssize(_lifeContainers); ++i) {
        _lifeContainers[i]->GetComponentInChildren<Image>()->Sprite =
            i < lifeCount ? _life : _noLife;
    }
}

}  // namespace Kovra
