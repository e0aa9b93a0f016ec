/*
 * Follows the chain from Main to the current play scene to the object asked for, afresh on each
 * call, and stops with null at the first missing link, so callers must test the result.
 */
#include "board/game/CurrentGame.h"

#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"

namespace Kovra::CurrentGame {
namespace {

GamePlayScene* Scene() {
    const Main* main = Main::Instance();
    return main ? main->CurrentGamePlayScene().Get() : nullptr;
}

}  // namespace

BaseGameData* Data() {
    const GamePlayScene* scene = Scene();
    return scene ? scene->GameData() : nullptr;
}

GameTimer* Clock() {
    const GamePlayScene* scene = Scene();
    return scene ? scene->GameClock() : nullptr;
}

Ref<ActorPlayer> User(PlayerType side) {
    const GamePlayScene* scene = Scene();
    return scene ? scene->GetUser(side) : nullptr;
}

}  // namespace Kovra::CurrentGame
