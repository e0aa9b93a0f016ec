/*
 * Shows whether a player can take up an offered duel. Start() hides everything and looks the
 * player up once; from then on Show() picks one of two images and switches the gauge with them.
 */
#include "presentation/duel/DuelAcceptUI.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "modes/duel/DuelManager.h"
#include "modes/versus/MultiPlayProcessor.h"
#include "presentation/duel/DuelGauges.h"

namespace Kovra {

void DuelAcceptUI::Describe(Fields& fields) {
    fields("_playerType", _playerType);
    fields("_canPlayDuelImage", _canPlayDuelImage);
    fields("_cannotPlayDuelImage", _cannotPlayDuelImage);
    fields("_gaugeUI", _gaugeUI);
}

bool DuelAcceptUI::IsMatchingDuel() const {
    const MultiPlayProcessor* game = MultiPlayProcessor::Current();
    // True only for the side whose duel role is offence, and only while the manager is matching.
    return game && game->DuelManagerInstance().IsMatching() && _player &&
           _player->Status().DuelRoll == ActorStatus::Roll::Offence;
}

bool DuelAcceptUI::CanPlayDuel() const {
    return _player && _player->Status().SpAttackExp() >= 1;
}

Ref<ActorPlayer> DuelAcceptUI::GetPlayer(PlayerType playerType) {
    // Without a multiplayer game there is no player, and both queries above then answer false.
    return MultiPlayProcessor::Current() ? CurrentGame::User(playerType) : nullptr;
}

void DuelAcceptUI::Start() {
    Show(false);
    _player = GetPlayer(_playerType);
}

void DuelAcceptUI::Show(bool isOffered) {
    // The experience is read at the moment of the call. An offer without a player shows the
    // "cannot" image.
    _canPlayDuelImage->SetEnabled(isOffered && CanPlayDuel());
    _cannotPlayDuelImage->SetEnabled(isOffered && !CanPlayDuel());
    _gaugeUI->Object().SetActive(isOffered);
}

}  // namespace Kovra
