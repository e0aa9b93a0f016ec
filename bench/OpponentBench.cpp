/*
 * Times the search for the opponent's move on a fixed middlegame, once through PlacementSearch and
 * once cell by cell on the calling thread. Both use the same small tree of pieces and the same
 * budget, so the two rows show what spreading the work gains.
 */
#include "BudgetTable.h"
#include "actors/ai/PlacementSearch.h"
#include "actors/ai/evaluator/MultiPlayEvalute.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "support/PlainBoard.h"

namespace Kovra {
namespace {

using namespace GeneticAlgorism::Evalute;
using Shape = PieceData::TetriminoType;

const PlainBoard::Picture Middlegame = {
    "..........", "..........", "..........", "..PPEEPP..", "..PPEEPP..",
    "..EEPPEE..", "..EEPPEE..", "..........", "..........", "..........",
};

/// A T against the replies L, S and J.
std::unique_ptr<EvaluteNode> Pieces() {
    const auto node = [](TileStateFlag side, Shape shape) {
        return std::make_unique<EvaluteNode>(
            EvaluteStageData(side, PieceData::CreatePieceData(shape),
                             MultiPlayEvaluteWeight(MultiPlayEvaluteWeight::DefaultWeight)));
    };
    // The root is the enemy's piece and its children are the player's replies; the returned root
    // owns the tree.
    auto root = node(TileStateFlag::Enemy, Shape::T);
    for (const Shape reply : {Shape::L, Shape::S, Shape::J}) {
        root->AddChild(node(TileStateFlag::Player, reply));
    }
    return root;
}

/// From the copy of the board to the best result of the five tasks.
void OpponentSearch(benchmark::State& state) {
    const TaskPool pool;
    const PlainBoard board(Middlegame);
    for (auto _ : state) {
        // Each search is handed a tree of its own, so building it is part of the time.
        // DoNotOptimize keeps the compiler from dropping a result that nobody reads.
        benchmark::DoNotOptimize(PlacementSearch(*board.FieldData, Pieces(), 0, 2, 1).Result());
    }
    BudgetTable::Report({.What = "The opponent's search", .Budget = 16});
}
// Wall time, as the calling thread's CPU time would leave out work done on other threads.
BENCHMARK(OpponentSearch)->Unit(benchmark::kMillisecond)->UseRealTime();

void OpponentSearchOnOneCore(benchmark::State& state) {
    const PlainBoard board(Middlegame);
    // One tree serves all iterations here, because EvaluteOne is only lent it.
    const auto root = Pieces();
    MersenneTwisterRandom random;
    for (auto _ : state) {
        for (int cell = 0; cell < board.TileCount(); ++cell) {
            benchmark::DoNotOptimize(
                MultiPlayEvalute::EvaluteOne(*root, cell, *board.FieldData, &random));
        }
    }
    BudgetTable::Report({.What = "    on one core", .Budget = 16});
}
BENCHMARK(OpponentSearchOnOneCore)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Kovra
