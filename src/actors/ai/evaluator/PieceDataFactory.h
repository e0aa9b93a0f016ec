#pragma once

#include <optional>

#include "board/pieces/PieceData.h"
#include "board/pieces/TetriminoIndexCreator.h"

namespace Kovra::GeneticAlgorism::Blocks {

/// Deals bare shapes from a bag of the six that turn, for games played without a screen.
class PieceDataFactory {
public:
    std::optional<PieceData> CreateRandomTetrimino(RandomLocalProvider& randomProvider);
    /// Nothing for a number outside the table.
    static std::optional<PieceData> CreateTetrimino(int num);

private:
    TetriminoIndexCreator _indexCreator;
};

}  // namespace Kovra::GeneticAlgorism::Blocks
