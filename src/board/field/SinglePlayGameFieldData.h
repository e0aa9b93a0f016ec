#pragma once

#include <vector>

#include "board/field/BaseGameFieldData.h"
#include "engine/core/Ref.h"

namespace Kovra {

/// A board that counts its ozone holes. Every mode plays on one of this family.
class SinglePlayGameFieldData : public BaseGameFieldData {
public:
    void SetFieldInfo(int width, int height, CellList tiles) override;
    void StartAnimation() override;
    std::string DebugTilesLog() const override { return FormatOwners(); }

    /// The cells on screen; none before the board is built, or when it holds light copies.
    const std::vector<Ref<Tile>>& ActorTiles() const { return _actorTiles; }
    /// Recounts and returns HoleCount. Without cells on screen it returns 0 and changes nothing.
    int UpdateHoleCount();
    int OzonCount() const { return ValidTileCount() - HoleCount; }

    int HoleCount = 0;

private:
    std::vector<Ref<Tile>> _actorTiles;
};

class EndlessPlayGameFieldData : public SinglePlayGameFieldData {};

class MultiPlayGameFieldData : public SinglePlayGameFieldData {};

}  // namespace Kovra
