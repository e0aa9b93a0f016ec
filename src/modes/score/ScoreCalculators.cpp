/*
 * Matches each mode's calculator to its kind of combo packet by run-time type, and adds that
 * mode's own counts to the three that the base hands to the script.
 */
#include "modes/score/ScoreCalculators.h"

#include "board/combos/ComboPacket.h"

namespace Kovra {

bool SinglePlayScoreCalculator::Accepts(const BaseComboPacket& packet) const {
    return dynamic_cast<const SinglePlayComboPacket*>(&packet) != nullptr;
}

void SinglePlayScoreCalculator::SetComboArgsParam(const BaseComboPacket& packet) {
    GameScoreCalculatorBase::SetComboArgsParam(packet);
    // The unchecked cast holds because FinishCombo calls this only after Accepts has passed the
    // packet; with another kind it would be undefined behaviour.
    const auto& combo = static_cast<const SinglePlayComboPacket&>(packet);
    SetArgument("HoleTileCount", combo.DeleteOzonHoleNumber);
    SetArgument("OzonGasTileCount", combo.DeleteOzonGasNumber);
    SetArgument("OzonBlockTileCount", combo.DeleteOzonBlockNumber);
    SetArgument("ZevirCount", combo.KillZevirNumber);
    SetArgument("ZevirScore", ZevirScore);
    // Set although they stay 0, so that a script reading these keys finds a number and not nil.
    SetArgument("BossCount", 0);
    SetArgument("BossScore", 0);
}

bool EndlessPlayScoreCalculator::Accepts(const BaseComboPacket& packet) const {
    return dynamic_cast<const EndlessPlayComboPacket*>(&packet) != nullptr;
}

void EndlessPlayScoreCalculator::SetComboArgsParam(const BaseComboPacket& packet) {
    GameScoreCalculatorBase::SetComboArgsParam(packet);
    const auto& combo = static_cast<const EndlessPlayComboPacket&>(packet);
    SetArgument("HoleTileCount", combo.DeleteOzonHoleNumber);
}

bool MultiPlayScoreCalculator::Accepts(const BaseComboPacket& packet) const {
    return dynamic_cast<const MultiPlayComboPacket*>(&packet) != nullptr;
}

}  // namespace Kovra
