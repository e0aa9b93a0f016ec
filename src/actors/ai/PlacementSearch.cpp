/*
 * Splits the board's cells among pool tasks, lets each find the best placement in its range, and
 * merges their answers in cell order. The tasks read the copied board and the node tree through
 * `this`, so the object must outlive them, and the destructor sees to that. Time and cancellation
 * reach them through atomics that they check between cells.
 */
#include "actors/ai/PlacementSearch.h"

#include <algorithm>

#include "actors/ai/evaluator/GameFieldData.h"
#include "actors/ai/evaluator/MultiPlayEvalute.h"
#include "foundation/random/MersenneTwisterRandom.h"

namespace Kovra {
namespace {

using GeneticAlgorism::Evalute::MultiPlayEvalute;
using GeneticAlgorism::GameData::GameFieldData;

void KeepBetter(EvaluateResult& best, EvaluateResult other) {
    if (other.IsInvalid()) return;
    // Only a strictly higher score replaces the best, so of equal scores at cells 12 and 30, met
    // in that order, 12 stays.
    if (best.IsInvalid() || other.Score > best.Score) best = std::move(other);
}

}  // namespace

PlacementSearch::PlacementSearch(const BaseGameFieldData& board, std::unique_ptr<EvaluteNode> root,
                                 int holderIndex, float thinkingTime, int seed)
    : _board(GameFieldData::CreateGAGameFieldDataFromGameFieldData(board)),
      _root(std::move(root)),
      _holderIndex(holderIndex),
      _thinkingTime(thinkingTime) {
    // The tasks start here, after the members they read are set. Slot 2 takes cells 40 to 59, and
    // a seed of 6 becomes 6 ^ 2 = 4 for it.
    for (int slot = 0; slot < ThinkTaskNumber; ++slot) {
        _calcEvaluteTasks[slot] = CreateCalculationEvaluteTask(
            slot * CellsPerTask, (slot + 1) * CellsPerTask, seed ^ slot);
    }
}

PlacementSearch::~PlacementSearch() {
    _isCancelled = true;
    // A cancelled task still finishes the cell it is on.
    for (const auto& task : _calcEvaluteTasks) task.Wait();
}

bool PlacementSearch::IsDone() const {
    return std::ranges::all_of(_calcEvaluteTasks, &Task<EvaluateResult>::IsDone);
}

EvaluateResult PlacementSearch::Result() const {
    EvaluateResult best;
    for (const auto& task : _calcEvaluteTasks) {
        task.Wait();
        KeepBetter(best, task.Result());
    }
    best.ID = _holderIndex;
    return best;
}

Task<EvaluateResult> PlacementSearch::CreateCalculationEvaluteTask(int startPoint, int endPoint,
                                                                   int seed) const {
    return TaskPool::Run([=, this] { return SearchRange(startPoint, endPoint, seed); });
}

EvaluateResult PlacementSearch::SearchRange(int startPoint, int endPoint, int seed) const {
    MersenneTwisterRandom random(seed);
    EvaluateResult best;
    for (int index = startPoint; index < endPoint && !_isCancelled; ++index) {
        // A task without a placement searches on after time is up, so haste alone never hides a
        // possible move.
        if (_thinkingTime <= 0 && !best.IsInvalid()) break;
        KeepBetter(best, MultiPlayEvalute::EvaluteOne(*_root, index, *_board, &random));
    }
    return best;
}

}  // namespace Kovra
