#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/cells/TileStateConverter.h"
#include "board/combos/ComboPacket.h"
#include "board/field/BaseGameFieldData.h"

/// The opponent's search, which works on light copies of the board and never on the live one.
namespace Kovra::GeneticAlgorism {

namespace Cell {

/// A cell that is nothing but its state.
class Tile : public ITile {
public:
    std::shared_ptr<ITile> CreateClone() const override;

    bool HasUser() const { return HasState(TileStateMask::Owner); }
    void SetUserState(PlayerType userType, bool enable) {
        EnableStateFlag(TileStateConverter::UserTypeToState(userType), enable);
    }
};

}  // namespace Cell

namespace GameData {

/// A board of light cells, which other threads may read.
class GameFieldData : public BaseGameFieldData {
public:
    /// Its cells have no state bits.
    GameFieldData(int width, int height);

    static std::shared_ptr<GameFieldData> CreateGAGameFieldDataFromGameFieldData(
        const BaseGameFieldData& gameFieldData);

    /// False when the two differ in size.
    bool CopyTiles(const BaseGameFieldData& gameFieldData);
    std::vector<Cell::Tile*> GATiles() const;
    std::string DebugTilesLog() const override { return FormatOwners(); }
};

/// A combo on such a board, where there are no players to own it.
class MultiPlayComboPacket : public BaseComboPacket {
public:
    TileStateFlag OwnerState = TileStateFlag::None;
};

}  // namespace GameData
}  // namespace Kovra::GeneticAlgorism
