/*
 * Shows the link's state until the server has both seeds and board, then adds the game scene and
 * removes itself. Leaving for the title ends that wait.
 */
#include "modes/battle/BattleLobby.h"

#include "engine/core/Fields.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/SceneLoader.h"
#include "modes/battle/BattleLink.h"
#include "modes/battle/Server.h"

namespace Kovra {

void BattleLobby::Describe(Fields& fields) {
    fields("_link", _link);
    fields("_statusText", _statusText);
    fields("_gameScene", _gameScene);
    fields.Method("ReturnToTitle", this, &BattleLobby::ReturnToTitle);
}

void BattleLobby::ReturnToTitle() {
    // Stopped first, so that the waiting routine can't add the game scene while the title loads.
    StopAllRoutines();
    Main::Instance()->SceneLoader->LoadScene(SceneType::StandAloneTitle, TransitionType::AlphaFade,
                                             nullptr);
}

Routine BattleLobby::WaitForPartner() {
    const Ref<Server> server = Server::Instance();
    while (!server->IsReceiveRandomSeed() || !server->IsReceiveGameFieldData()) {
        _statusText->Value = Status();
        co_await NextFrame{};
    }
    // The lobby's object is destroyed only after the load has finished, as it runs this routine.
    co_await World::Get().LoadSceneAsync(_gameScene, LoadMode::Additive);
    Destroy(&Object());
}

std::string BattleLobby::Status() const {
    // The partner is asked about before the port, because the link goes on listening while one is
    // connected.
    if (_link->HasPartner()) {
        if (!_link->LastFault().empty())
            return fmt::format("The partner's data was refused:\n{}", _link->LastFault());
        return "A partner is here!\nWaiting for the board";
    }
    if (const auto port = _link->Port())
        return fmt::format("Waiting for a partner\non port {}", *port);
    return "The link is off. Start with\n--battle-link PORT";
}

}  // namespace Kovra
