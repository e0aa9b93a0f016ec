/*
 * Widgets ask these functions about the running game, and none of them keeps any state. Each call
 * looks up the current game, player or scene anew and turns a missing link into null or 0. The
 * pointers handed out lead into objects that the game owns, so they are for use at once and not
 * for keeping.
 */
#include "presentation/status/PlayState.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "foundation/application/Main.h"
#include "foundation/scenes/GamePlayScene.h"
#include "modes/core/GameProcessorBase.h"

namespace Kovra::PlayState {

bool IsFinished() {
    const GameProcessorBase* game = GameProcessorBase::Current();
    return game && game->IsFinish();
}

float DeltaTime() {
    const GameTimer* clock = CurrentGame::Clock();
    if (!clock) return 0;
    // At the end of a game the step changes from that of the stoppable clock to the one that
    // ignores stops.
    return IsFinished() ? clock->DeltaTimeNonStop() : clock->DeltaTime();
}

const ActorStatus* Status(PlayerType side) {
    const Ref<ActorPlayer> player = CurrentGame::User(side);
    return player ? &player->Status() : nullptr;
}

// A missing player and a score of 0 look alike here; a caller that must tell them apart has to ask
// Status.
int Score(PlayerType side) {
    const ActorStatus* status = Status(side);
    return status ? status->Score() : 0;
}

int HighScore(PlayerType side) {
    const ActorStatus* status = Status(side);
    return status ? status->HighScore() : 0;
}

const TileGroupList* Groups(PlayerType side, GroupType type) {
    BaseGameData* game = CurrentGame::Data();
    const TileGroupDataManager* tracker = game ? game->GetTileGroupDataManager(side) : nullptr;
    return tracker ? &tracker->GetTileGroupDatas(type) : nullptr;
}

// Searches the list from the front and gives the first group with the ID, or null if there is
// none.
const TileGroupData* FindGroup(PlayerType side, GroupType type, int id) {
    if (const TileGroupList* groups = Groups(side, type)) {
        for (const auto& group : *groups) {
            if (group->ID == id) return group.get();
        }
    }
    return nullptr;
}

int ChainCount(PlayerType side) {
    int count = 0;
    if (const TileGroupList* groups = Groups(side, GroupType::Player)) {
        // Groups of 4 and 6 cells give 10.
        for (const auto& group : *groups) count += static_cast<int>(group->TileList.size());
    }
    return count;
}

const SceneObjectContainerManager* ListedObjects() {
    const Ref<GamePlayScene> scene =
        Main::Instance() ? Main::Instance()->CurrentGamePlayScene() : nullptr;
    return scene ? &scene->SceneObjectContainerManager : nullptr;
}

}  // namespace Kovra::PlayState
