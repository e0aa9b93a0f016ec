/*
 * Builds boards of bare state cells and fills them from another board of equal size. The
 * constructor numbers the cells row by row, and copying then pairs the cells of both boards by
 * their place in that order.
 */
#include "actors/ai/evaluator/GameFieldData.h"

namespace Kovra::GeneticAlgorism {

std::shared_ptr<ITile> Cell::Tile::CreateClone() const {
    auto clone = std::make_shared<Cell::Tile>();
    clone->Copy(*this);
    return clone;
}

namespace GameData {

GameFieldData::GameFieldData(int width, int height) {
    std::vector<std::shared_ptr<ITile>> cells;
    for (int index = 0; index < width * height; ++index) {
        ITile& cell = *cells.emplace_back(std::make_shared<Cell::Tile>());
        // Row by row: on a board 10 wide, index 23 is column 3 of row 2.
        cell.SetIndex({index % width, index / width});
        cell.SetIndex1D(index);
    }
    AdoptTiles(width, height, std::move(cells));
}

std::shared_ptr<GameFieldData> GameFieldData::CreateGAGameFieldDataFromGameFieldData(
    const BaseGameFieldData& gameFieldData) {
    auto copy = std::make_shared<GameFieldData>(gameFieldData.Width(), gameFieldData.Height());
    copy->CopyTiles(gameFieldData);
    return copy;
}

bool GameFieldData::CopyTiles(const BaseGameFieldData& gameFieldData) {
    if (gameFieldData.Width() != Width() || gameFieldData.Height() != Height()) return false;
    // Equal cell counts would not be enough here: 4 × 6 and 6 × 4 both hold 24 cells, but in other
    // places.
    for (std::size_t i = 0; i < Tiles().size(); ++i) Tiles()[i]->Copy(*gameFieldData.Tiles()[i]);
    return true;
}

std::vector<Cell::Tile*> GameFieldData::GATiles() const {
    std::vector<Cell::Tile*> cells;
    for (ITile* cell : Tiles()) cells.push_back(dynamic_cast<Cell::Tile*>(cell));
    return cells;
}

}  // namespace GameData
}  // namespace Kovra::GeneticAlgorism
