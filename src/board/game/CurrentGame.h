#pragma once

#include "engine/core/Ref.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class ActorPlayer;
class BaseGameData;
class GameTimer;

/// Short ways to the game being played. Each gives null outside a play scene, and until the scene
/// has made what is asked for.
namespace CurrentGame {

BaseGameData* Data();
GameTimer* Clock();
Ref<ActorPlayer> User(PlayerType side);

}  // namespace CurrentGame
}  // namespace Kovra
