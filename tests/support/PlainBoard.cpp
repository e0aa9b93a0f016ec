/*
 * Builds a grid of bare tiles for the controller to adopt, then sets their states from the letters
 * of a picture. The letters are remembered by flat index, so a later Draw resets only the cells
 * that differ.
 */
#include "support/PlainBoard.h"

#include <map>
#include <utility>

namespace Kovra {
namespace {

struct PlainCell : ITile {
    std::shared_ptr<ITile> CreateClone() const override {
        return std::make_shared<PlainCell>(*this);
    }
};

struct PlainField : BaseGameFieldData {
    PlainField(int width, int height) {
        std::vector<std::shared_ptr<ITile>> cells;
        for (int i = 0; i < width * height; ++i) {
            ITile& cell = *cells.emplace_back(std::make_shared<PlainCell>());
            // Cells run row by row: with a width of 4, cell 6 is at x 2, y 1.
            cell.SetIndex({i % width, i / width});
            cell.SetIndex1D(i);
        }
        AdoptTiles(width, height, std::move(cells));
    }
};

TileStateFlag StateOf(char letter) {
    using enum TileStateFlag;
    static const std::map<char, TileStateFlag> States = {
        {'P', Player},     {'E', Enemy},      {'p', PlayerReadyInSquare},
        {'o', HoleLevel1}, {'#', HoleLevel3}, {'.', None},
    };
    // Every letter gets the background flag as well, and `at` throws for an unknown one.
    return BackGound | States.at(letter);
}

}  // namespace

// The first row sets the width, so the picture needs at least one. A shorter row makes Draw throw.
PlainBoard::PlainBoard(const Picture& picture)
    : GameFieldDataController(std::make_shared<PlainField>(picture.front().size(), picture.size())),
      Buffer(TileCount()),
      _letters(TileCount(), ' ') {
    // The remembered letters are still spaces, which no state uses, so this first drawing sets
    // every cell.
    Draw(picture);
}

void PlainBoard::Draw(const Picture& picture) {
    for (ITile* cell : Tiles()) {
        const char letter = picture.at(cell->Index().Y).at(cell->Index().X);
        if (std::exchange(_letters[cell->Index1D()], letter) == letter) continue;
        cell->ClearState();
        cell->SetStateFlag(StateOf(letter));
    }
}

std::vector<int> IndicesOf(const CellList& cells) {
    std::vector<int> indices;
    for (const ITile* cell : cells) indices.push_back(cell->Index1D());
    return indices;
}

}  // namespace Kovra
