#pragma once

#include "actors/status/ActorStatusController.h"

namespace Kovra {

class Tile;

/// A cell's status and buffs. When a ready-hole countdown runs out, it opens the hole.
class TileStatucController : public ActorStatusController {
public:
    explicit TileStatucController(Tile& tile);

    void Update(float deltaTime) override;

private:
    Tile& _tile;
};

}  // namespace Kovra
