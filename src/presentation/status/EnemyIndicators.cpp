/*
 * Both widgets ask the enemy manager about live Zevirs, one for their number and one for whether
 * there are any. Until a manager is found, the count is 0 and the shutter stays as it is.
 */
#include "presentation/status/EnemyIndicators.h"

#include "actors/enemies/EnemyManager.h"
#include "actors/enemies/Zevir.h"
#include "engine/core/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "presentation/status/PlayState.h"

namespace Kovra {

int EnemyCountBadgeUI::GetCount() {
    // The member has the same name as its class and hides it here, so the type needs its
    // namespace.
    if (!EnemyManager) EnemyManager = PlayState::FindListed<Kovra::EnemyManager>();
    return EnemyManager ? EnemyManager->GetAliveEnemyCount<Zevir>() : 0;
}

void EnemyCounterShutterUI::Describe(Fields& fields) {
    fields("_stockList", _stockList);
}

void EnemyCounterShutterUI::Start() {
    ShutterImage = GetComponent<Image>();
    ShowStockObject(false);
}

void EnemyCounterShutterUI::Update() {
    if (!EnemyManager) EnemyManager = PlayState::FindListed<Kovra::EnemyManager>();
    // Goes on only when the state has changed, so the objects aren't switched at each update.
    if (!EnemyManager || EnemyManager->HasAliveEnemy<Zevir>() == _isShut) return;
    _isShut = !_isShut;
    if (ShutterImage) ShutterImage->SetEnabled(_isShut);
    ShowStockObject(!_isShut);
}

void EnemyCounterShutterUI::ShowStockObject(bool show) const {
    for (const auto& stock : _stockList) stock->SetActive(show);
}

}  // namespace Kovra
