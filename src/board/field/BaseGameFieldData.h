#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/cells/ITile.h"

namespace Kovra {

/// A board's size and its cells in row-major order. It has no cells until SetFieldInfo.
class BaseGameFieldData {
public:
    virtual ~BaseGameFieldData() = default;

    /// Takes width × height cells, which their maker keeps alive for as long as the board is used.
    virtual void SetFieldInfo(int width, int height, CellList tiles);
    /// A plain board of the same size, which owns a clone of every cell.
    virtual std::shared_ptr<BaseGameFieldData> Clone() const;
    /// Makes the cells on screen show their state.
    virtual void StartAnimation() {}
    virtual std::string DebugTilesLog() const { return {}; }

    const CellList& Tiles() const { return _tiles; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The cells whose state was not exactly Empty. A built gap also has BackGound, so it counts.
    int ValidTileCount() const { return _vaildTileCount; }

protected:
    /// Makes the board the owner of width × height cells. The valid count is left as it is.
    void AdoptTiles(int width, int height, std::vector<std::shared_ptr<ITile>> tiles);
    /// One line per row: " 1," for side I's tile, " 2," for side Other's, " 0," for none.
    std::string FormatOwners() const;

private:
    void Assign(int width, int height, CellList tiles);

    CellList _tiles;
    int _width = 0;
    int _height = 0;
    int _vaildTileCount = 0;
    std::vector<std::shared_ptr<ITile>> _ownedTiles;
};

}  // namespace Kovra
