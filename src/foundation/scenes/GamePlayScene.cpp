#include "foundation/scenes/GamePlayScene.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/BaseGameData.h"
#include "board/game/GameDataManager.h"

namespace Kovra {

BaseGameData* GamePlayScene::GameData() const {
    return GameDataManager ? GameDataManager->GameData() : nullptr;
}

GameTimer* GamePlayScene::GameClock() const {
    BaseGameData* data = GameData();
    return data ? &data->Timer : nullptr;
}

void GamePlayScene::AddUser(ActorPlayer* user) {
    _users.emplace_back(user);
}

Ref<ActorPlayer> GamePlayScene::GetUser(PlayerType type) const {
    const auto index = static_cast<std::size_t>(type);
    return index < _users.size() ? _users[index] : nullptr;
}

bool GamePlayScene::CanResume() const {
    const GameTimer* clock = GameClock();
    return clock && clock->IsPlay();
}

}  // namespace Kovra
