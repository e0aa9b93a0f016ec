#pragma once

#include <span>
#include <vector>

#include "board/cells/ITile.h"
#include "engine/core/Ref.h"

namespace Kovra {

class ActorPlayer;
class Zevir;

/// The enemies of a game; empty where there are none.
using ZevirSpan = std::span<const Ref<Zevir>>;

/// Cells that are to be cleared.
class DeleteTilePacket {
public:
    virtual ~DeleteTilePacket() = default;

    /// Their array indices.
    std::vector<int> UserTileIndex;
};

/// Carries one finished combo group from the board to scoring.
class BaseComboPacket : public DeleteTilePacket {
public:
    /// Counts what the combo does, from the cells it clears and their straight neighbours as they
    /// stand before the clearing. It changes no cell.
    virtual void SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                         const CellList& aroundCells, ZevirSpan enemies);

    /// Null in a forecast.
    Ref<ActorPlayer> Owner;
    int ComboCount = 0;
    int TileNumber = 0;
    /// The highest attack level among the cells, as a number.
    int KovraLevel = 0;
    /// -1 for cells that are cleared outside a group.
    int TileGroupID = -1;
};

class SinglePlayComboPacket : public BaseComboPacket {
public:
    void SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                 const CellList& aroundCells, ZevirSpan enemies) override;

    /// Whether the enemy stands on the cell and this combo would kill it.
    bool IsZevirCanReceiveDamageToNearDeath(const Zevir& enemy, const ITile& cell) const;

    int DeleteOzonHoleNumber = 0;
    int DeleteOzonGasNumber = 0;
    /// Blocks break beside a combo as well as under it.
    int DeleteOzonBlockNumber = 0;
    int KillZevirNumber = 0;

private:
    int CountKills(const ITile& cell, ZevirSpan enemies) const;
};

class EndlessPlayComboPacket : public BaseComboPacket {
public:
    void SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                 const CellList& aroundCells, ZevirSpan enemies) override;

    int DeleteOzonHoleNumber = 0;
};

class MultiPlayComboPacket : public BaseComboPacket {};

}  // namespace Kovra
