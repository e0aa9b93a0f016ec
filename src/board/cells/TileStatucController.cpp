#include "board/cells/TileStatucController.h"

#include "board/cells/Tile.h"

namespace Kovra {

TileStatucController::TileStatucController(Tile& tile) : ActorStatusController(&tile), _tile(tile) {
    Status = std::make_unique<ActorStatus>();
    Status->SetOnwer(&tile);
}

void TileStatucController::Update(float deltaTime) {
    // A countdown that was called off leaves here, before it could be taken for one that ran out.
    RemoveBufferUpdate();
    const bool wasReadyHole = Status->ReadyHole();
    UpdateBuffs(deltaTime);
    if (!wasReadyHole || Status->ReadyHole()) return;

    _tile.SetStateLinkAnimation(TileStateFlag::HoleLevel1, true);
    _tile.SetStateFlag(TileStateFlag::HoleLevel1);
}

}  // namespace Kovra
