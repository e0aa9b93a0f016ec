/*
 * Starts routines and resumes those that are due, holding each until it is over.
 */
#include "engine/core/RoutineScheduler.h"

namespace Kovra::Engine {

Ref<RunningRoutine> RoutineScheduler::Start(Component& owner, Routine routine,
                                            std::vector<Ref<RunningRoutine>>& ownerRoutines) {
    RunningRoutine& started =
        *_running.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    std::erase_if(ownerRoutines, [](const auto& entry) { return !entry; });
    ownerRoutines.emplace_back(&started);
    // The reference stays good if this run starts more routines: a growing vector moves its
    // pointers, not the routines.
    started.Resume();
    return &started;
}

void RoutineScheduler::ResumeDue(bool isEndOfFrame) {
    // By index, because a routine may start others.
    for (std::size_t i = 0; i < _running.size(); ++i) {
        if (_running[i]->IsDue(isEndOfFrame)) _running[i]->Resume();
    }
    // Waits until the loop is over, so that no index shifts under it.
    std::erase_if(_running, [](const auto& routine) { return routine->_isOver; });
}

}  // namespace Kovra::Engine
