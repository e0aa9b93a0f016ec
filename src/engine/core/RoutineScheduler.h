#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"

namespace Kovra::Engine {

/// Owns the running routines and resumes them, in the order in which they were started.
class RoutineScheduler {
public:
    /// Lists the routine in `ownerRoutines`, then runs it to its first wait.
    Ref<RunningRoutine> Start(Component& owner, Routine routine,
                              std::vector<Ref<RunningRoutine>>& ownerRoutines);
    void ResumeDue(bool isEndOfFrame);

private:
    std::vector<std::unique_ptr<RunningRoutine>> _running;
};

}  // namespace Kovra::Engine
