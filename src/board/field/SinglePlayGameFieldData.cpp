/*
 * Keeps a second list of the board's cells as Tile objects, filled only if each cell is one; while
 * it is empty, StartAnimation does nothing and UpdateHoleCount leaves HoleCount alone.
 */
#include "board/field/SinglePlayGameFieldData.h"

#include <algorithm>

#include "board/cells/Tile.h"

namespace Kovra {

void SinglePlayGameFieldData::SetFieldInfo(int width, int height, CellList tiles) {
    BaseGameFieldData::SetFieldInfo(width, height, std::move(tiles));
    // Cleared before the early return, so the former board's cells are not kept.
    _actorTiles.clear();
    if (!std::ranges::all_of(Tiles(), &ITile::AsTile)) return;
    for (ITile* cell : Tiles()) _actorTiles.emplace_back(cell->AsTile());
}

void SinglePlayGameFieldData::StartAnimation() {
    for (const Ref<Tile>& tile : _actorTiles) tile->StartAnimation();
}

int SinglePlayGameFieldData::UpdateHoleCount() {
    if (_actorTiles.empty()) return 0;
    HoleCount = static_cast<int>(std::ranges::count_if(Tiles(), &ITile::HasHole));
    return HoleCount;
}

}  // namespace Kovra
