/*
 * Records lost and failed connections in flags for a window, and moves an object to where the
 * opponent touches. `IsDisplayWindow` and `IsConnectFailed` are set here but not cleared, while
 * `IsDisconnect` flips with each disconnection.
 */
#include "tools/panels/BattlePanels.h"

#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/input/IGamePad.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "foundation/cameras/MainCamera.h"
#include "modes/battle/Server.h"

namespace Kovra::Debug::Battle {

void BattlePlaySetting::Describe(Fields& fields) {
    fields("_server", _server);
    fields.Method("OnStartBattle", this, &BattlePlaySetting::OnStartBattle);
    fields.Method("OnReturnTitle", this, &BattlePlaySetting::OnReturnTitle);
}

void ConnectServer::OnDisconnectedFramServer() {
    Log::Info("OnDisconnectedFromServer");
    // From false this turns true and opens the window; from true it turns false and leaves the
    // window as it was.
    IsDisconnect = !IsDisconnect;
    if (IsDisconnect) IsDisplayWindow = true;
}

void ConnectServer::OnConnectToServerFailed(std::string_view parameters) {
    Log::Info("OnConnectToServerFailed : StatusCode = {}", parameters);
    IsDisplayWindow = IsConnectFailed = true;
}

void EnemyInfo::Update() {
    constexpr float Depth = -80;
    const Ref<ActorPlayer> opponent = CurrentGame::User(PlayerType::Other);
    // Without an opponent, a controller or a pad the object stays where it is.
    if (!opponent || !opponent->OwnerController) return;
    const IGamePad* pad = opponent->OwnerController->GamePad();
    if (!pad) return;

    // Just x and y come from the touch; z is fixed at -80.
    Object().SetPosition(
        {Vector2(MainCamera().ScreenToWorldPoint(pad->TouchScreenPosition())), Depth});
}

}  // namespace Kovra::Debug::Battle
