#pragma once

#include <vector>

#include "board/cells/ITile.h"
#include "engine/core/Math.h"

namespace Kovra {

/// One side-connected union of a side's squares, followed from frame to frame.
class TileGroupData {
public:
    TileGroupData(int id, Kovra::PlayerType side, bool isCalcComboState)
        : PlayerType(side), IsCalcComboState(isCalcComboState), ID(id) {}

    /// Whether the current update has found the group.
    bool IsFinishUpdate() const { return _isFinishUpdate; }
    /// True works out the first and expansion flags and, for a scoring group, marks its cells as
    /// in a square. False clears the two flags.
    void SetIsFinishUpdate(bool isFinish);

    /// Whether every cell of the loop still has an outline shape for the group's side.
    bool IsValidEdgeList(const CellList& loop) const;

    Kovra::PlayerType PlayerType;
    /// A scoring group, as opposed to a forecast that includes the held piece.
    bool IsCalcComboState;
    int ID;
    bool IsComboGroup = false;
    /// Some cell is in the group only if the held piece is put.
    bool HasRedayInSquare = false;
    /// At the last update none of the cells was in a square before.
    bool IsFirstComboGroup = false;
    /// At the last update some cell was not in a square before.
    bool IsExpansionComboGroup = false;
    /// What finishing the group now would score.
    int ForecastScore = 0;
    /// The world point at which the group's numbers are shown.
    Vector3 UIPosition{0};
    /// In array order.
    CellList TileList;
    CellList ComboTileList;
    /// The closed loops of the outline: clockwise around the group, anticlockwise around a gap in
    /// it. A cell at a pinch is passed twice.
    std::vector<CellList> EdgeTileList;

private:
    bool _isFinishUpdate = false;
};

}  // namespace Kovra
