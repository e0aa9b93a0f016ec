#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "actors/ai/evaluator/EvaluateResult.h"
#include "actors/ai/evaluator/EvaluteNode.h"
#include "engine/core/Task.h"

namespace Kovra {

class BaseGameFieldData;

using GeneticAlgorism::Evalute::EvaluateResult;
using GeneticAlgorism::Evalute::EvaluteNode;

/// One running search for the best placement of a piece: five pool tasks, over twenty cells each
/// whatever the board's size. They read copies made for them, and share nothing else but the
/// thinking time.
class PlacementSearch {
public:
    static constexpr int ThinkTaskNumber = 5;
    static constexpr int CellsPerTask = 20;

    /// Copies the board and starts the tasks. `seed` decides their tie picks, so the outcome
    /// doesn't depend on which thread runs which.
    PlacementSearch(const BaseGameFieldData& board, std::unique_ptr<EvaluteNode> root,
                    int holderIndex, float thinkingTime, int seed);
    /// Cancels the tasks and waits for them.
    ~PlacementSearch();
    PlacementSearch(const PlacementSearch&) = delete;
    PlacementSearch& operator=(const PlacementSearch&) = delete;

    /// With no time left, each task stops as soon as it has a placement.
    void SetThinkingTime(float seconds) { _thinkingTime = seconds; }

    bool IsDone() const;
    /// Waits for the best placement; a tie goes to the lower cell. Rethrows a task's error.
    EvaluateResult Result() const;

private:
    Task<EvaluateResult> CreateCalculationEvaluteTask(int startPoint, int endPoint, int seed) const;
    EvaluateResult SearchRange(int startPoint, int endPoint, int seed) const;

    std::shared_ptr<const BaseGameFieldData> _board;
    std::unique_ptr<const EvaluteNode> _root;
    int _holderIndex;
    std::atomic<float> _thinkingTime;
    std::atomic<bool> _isCancelled = false;
    std::array<Task<EvaluateResult>, ThinkTaskNumber> _calcEvaluteTasks;
};

}  // namespace Kovra
