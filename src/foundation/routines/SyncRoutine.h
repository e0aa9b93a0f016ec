#pragma once

#include <any>

#include "foundation/routines/TheadDispacther.h"

/// The bridge from a routine to a task.
namespace Kovra::SyncRoutine {

/// A place for a routine to leave a result of any type.
struct ReturnParam {
    std::any Value;
};

/// Runs the routine that `makeRoutine(TaskSource<T>)` returns on the dispatcher. The task stays
/// pending until that routine completes the source.
template <class T, class MakeRoutine>
Task<T> Create(MakeRoutine makeRoutine) {
    const TaskSource<T> source;
    TheadDispacther::Instance()->RegisterRoutione(makeRoutine(source));
    return source.GetTask();
}

}  // namespace Kovra::SyncRoutine
