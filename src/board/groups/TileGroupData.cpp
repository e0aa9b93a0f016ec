/*
 * Closes a group's update by comparing its cells with their earlier square marks, and tells
 * whether an outline still holds.
 */
#include "board/groups/TileGroupData.h"

#include <algorithm>

#include "board/cells/TileStateConverter.h"

namespace Kovra {

void TileGroupData::SetIsFinishUpdate(bool isFinish) {
    _isFinishUpdate = isFinish;
    IsFirstComboGroup = IsExpansionComboGroup = false;
    if (!isFinish) return;

    // Counted before the loop below sets the marks, or no group would ever be first. Of nine
    // cells, none marked gives both flags, four marked only expansion, nine marked neither.
    const auto wereInSquare = std::ranges::count_if(TileList, &ITile::HasInSqure);
    IsFirstComboGroup = wereInSquare == 0;
    IsExpansionComboGroup = IsFirstComboGroup || wereInSquare < std::ssize(TileList);
    if (!IsCalcComboState) return;

    const TileStateFlag ready = TileStateConverter::UserTypeToReadyInSquareState(PlayerType);
    for (ITile* cell : TileList) {
        cell->SetStateFlag(TileStateFlag::InSquare);
        cell->ResetStateFlag(ready);
    }
}

bool TileGroupData::IsValidEdgeList(const CellList& loop) const {
    return std::ranges::none_of(loop, [&](const ITile* cell) {
        return cell->GetSquareEdgeType(PlayerType) == TileSquareEdgeType::None;
    });
}

}  // namespace Kovra
