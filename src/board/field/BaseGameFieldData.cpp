/*
 * Keeps the board as a flat row-by-row list of cells with its width and height. SetFieldInfo only
 * borrows the cells it is given, while AdoptTiles also keeps them alive, which is how Clone builds
 * a copy that shares no cell with its source.
 */
#include "board/field/BaseGameFieldData.h"

#include <algorithm>

#include "engine/core/Counted.h"
#include "engine/core/Error.h"

namespace Kovra {

void BaseGameFieldData::SetFieldInfo(int width, int height, CellList tiles) {
    Assign(width, height, std::move(tiles));
    // Counts from _tiles, so it has to follow Assign.
    _vaildTileCount = static_cast<int>(std::ranges::count_if(
        _tiles, [](const ITile* cell) { return !cell->SameState(TileStateFlag::Empty); }));
}

std::shared_ptr<BaseGameFieldData> BaseGameFieldData::Clone() const {
    std::vector<std::shared_ptr<ITile>> clones;
    clones.reserve(_tiles.size());
    for (const ITile* cell : _tiles) clones.push_back(cell->CreateClone());

    auto copy = std::make_shared<BaseGameFieldData>();
    copy->AdoptTiles(_width, _height, std::move(clones));
    // AdoptTiles does not count cells, so the number is carried over.
    copy->_vaildTileCount = _vaildTileCount;
    return copy;
}

void BaseGameFieldData::AdoptTiles(int width, int height,
                                   std::vector<std::shared_ptr<ITile>> tiles) {
    CellList cells;
    cells.reserve(tiles.size());
    for (const auto& tile : tiles) cells.push_back(tile.get());
    Assign(width, height, std::move(cells));
    // Moving the vector leaves the tiles where they are, so the raw pointers stay good. Coming
    // after Assign, it releases former tiles only once _tiles no longer points to them.
    _ownedTiles = std::move(tiles);
}

std::string BaseGameFieldData::FormatOwners() const {
    std::string text;
    for (int i = 0; i < std::ssize(_tiles); ++i) {
        text += _tiles[i]->HasPlayer() ? " 1," : _tiles[i]->HasEnemy() ? " 2," : " 0,";
        // At width 3 a row ends after indices 2 and 5.
        if ((i + 1) % _width == 0) text += '\n';
    }
    return text;
}

void BaseGameFieldData::Assign(int width, int height, CellList tiles) {
    // The product is taken in ptrdiff_t, as 70000 x 70000 overflows a 32-bit int. Signs are tested
    // apart, since -2 x -3 would match six cells. Throwing before any assignment leaves the old
    // board intact.
    if (width < 0 || height < 0 || std::ssize(tiles) != std::ptrdiff_t{width} * height) {
        throw Error("A {} x {} board cannot hold {}", width, height,
                    Counted(tiles.size(), "cell", "cells"));
    }
    _tiles = std::move(tiles);
    _width = width;
    _height = height;
}

}  // namespace Kovra
