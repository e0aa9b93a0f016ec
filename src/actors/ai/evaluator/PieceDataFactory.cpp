/*
 * Makes pieces from numbers through a fixed table, where the random way takes its number from an
 * index creator that is filled on first use.
 */
#include "actors/ai/evaluator/PieceDataFactory.h"

#include <array>

namespace Kovra::GeneticAlgorism::Blocks {
namespace {

using enum PieceData::TetriminoType;
constexpr std::array Types = {I, J, L, S, T, Z};
constexpr int TypeCount = Types.size();

}  // namespace

std::optional<PieceData> PieceDataFactory::CreateRandomTetrimino(
    RandomLocalProvider& randomProvider) {
    if (!_indexCreator.IsCreated()) _indexCreator.CreateRandomIndex(randomProvider, TypeCount);
    return CreateTetrimino(_indexCreator.GetCurrentTetriminoIndex(randomProvider, true));
}

std::optional<PieceData> PieceDataFactory::CreateTetrimino(int num) {
    if (num < 0 || num >= TypeCount) return std::nullopt;
    return PieceData::CreatePieceData(Types[num]);
}

}  // namespace Kovra::GeneticAlgorism::Blocks
