#pragma once

#include "board/groups/TileGroupDataManager.h"
#include "foundation/application/PlayerType.h"
#include "foundation/scenes/SceneObjectContainerManager.h"

namespace Kovra {

class ActorStatus;

/// What widgets read of the running game. Outside a game, and for a side that it doesn't have,
/// each gives null or zero.
namespace PlayState {

using GroupType = TileGroupDataManager::GroupType;

/// The game has ended, in whatever way. Its groups are no longer kept up to date.
bool IsFinished();
/// The game clock's step: 0 while it is stopped. After the end it is the frame's, so that what is
/// counting or flying gets there.
float DeltaTime();

const ActorStatus* Status(PlayerType side);
int Score(PlayerType side);
int HighScore(PlayerType side);

const TileGroupList* Groups(PlayerType side, GroupType type);
const TileGroupData* FindGroup(PlayerType side, GroupType type, int id);
/// The cells in all of the side's scoring groups.
int ChainCount(PlayerType side);

const SceneObjectContainerManager* ListedObjects();

template <class T>
Ref<T> FindListed() {
    const SceneObjectContainerManager* listed = ListedObjects();
    return listed ? listed->FindSceneObject<T>() : nullptr;
}

}  // namespace PlayState
}  // namespace Kovra
