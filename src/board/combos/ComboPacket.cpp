/*
 * Sums up a finished combo for scoring by reading the cleared cells, their neighbours and the
 * enemies. The base packet sets the combo count, the cell count and the attack level; the single
 * and endless packets call it first and add their own counts. It has to run while the cells still
 * carry their holes and attack levels.
 */
#include "board/combos/ComboPacket.h"

#include <algorithm>

#include "actors/enemies/Zevir.h"

namespace Kovra {

void BaseComboPacket::SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                              const CellList& /*aroundCells*/,
                                              ZevirSpan /*enemies*/) {
    ComboCount = comboCount;
    TileNumber = static_cast<int>(deletedCells.size());
    KovraLevel = 0;
    for (ITile* cell : deletedCells) {
        // Cells that are not backed by a Tile count towards TileNumber but not towards the level.
        if (!cell->AsTile()) continue;
        KovraLevel = std::max(KovraLevel, static_cast<int>(cell->AttackLevel()));
    }
}

void SinglePlayComboPacket::SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                                    const CellList& aroundCells,
                                                    ZevirSpan enemies) {
    // Must come first: the kill counts below test enemies against KovraLevel, which this call
    // sets.
    BaseComboPacket::SetComboPacketParameter(comboCount, deletedCells, aroundCells, enemies);
    // The counters are added to below, so a packet that is filled again has to start from zero.
    DeleteOzonHoleNumber = DeleteOzonGasNumber = DeleteOzonBlockNumber = KillZevirNumber = 0;

    for (const ITile* cell : deletedCells) {
        // One cell counts once, under the first kind that matches: with both HoleLevel1 and
        // HoleLevel2 set it is a hole, not gas.
        if (cell->HasState(TileStateFlag::HoleLevel1)) {
            ++DeleteOzonHoleNumber;
        } else if (cell->HasState(TileStateFlag::HoleLevel2)) {
            ++DeleteOzonGasNumber;
        } else if (cell->HasBlock()) {
            ++DeleteOzonBlockNumber;
        }
        // Only a special attack hurts what stands on the combo itself.
        if (cell->ActorAttackLevel() != ActorLevel::Level0) {
            KillZevirNumber += CountKills(*cell, enemies);
        }
    }
    // Beside the combo only blocks are counted, not holes or gas, and enemies are counted whatever
    // the actor level. A cell listed twice would count twice.
    for (const ITile* cell : aroundCells) {
        if (cell->HasBlock()) ++DeleteOzonBlockNumber;
        KillZevirNumber += CountKills(*cell, enemies);
    }
}

bool SinglePlayComboPacket::IsZevirCanReceiveDamageToNearDeath(const Zevir& enemy,
                                                               const ITile& cell) const {
    return enemy.TilePosition() == cell.Index1D() && enemy.CanKill(KovraLevel) &&
           enemy.CanReceiveDamage();
}

int SinglePlayComboPacket::CountKills(const ITile& cell, ZevirSpan enemies) const {
    // Goes through all enemies for the cell, so two that stand on it and can be killed give 2.
    return static_cast<int>(std::ranges::count_if(enemies, [&](const Ref<Zevir>& enemy) {
        return IsZevirCanReceiveDamageToNearDeath(*enemy, cell);
    }));
}

void EndlessPlayComboPacket::SetComboPacketParameter(int comboCount, const CellList& deletedCells,
                                                     const CellList& aroundCells,
                                                     ZevirSpan enemies) {
    BaseComboPacket::SetComboPacketParameter(comboCount, deletedCells, aroundCells, enemies);
    DeleteOzonHoleNumber = static_cast<int>(std::ranges::count_if(
        deletedCells, [](const ITile* cell) { return cell->HasState(TileStateFlag::HoleLevel1); }));
}

}  // namespace Kovra
