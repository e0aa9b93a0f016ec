/*
 * Steps a chain of nested routines through one shared `RoutineWait`: an await records what to wait
 * for, `IsDue` tests it, and `Resume` runs the innermost coroutine until it waits again or the
 * chain ends.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace Kovra::Engine {

namespace {

/// Keeps a wait of a whole number of frames from lasting one more through rounding.
constexpr double TimeTolerance = 1e-5;

}  // namespace

void Detail::Suspension::await_suspend(std::coroutine_handle<> routine) const {
    // Replacing the whole record also clears an earlier task's `IsReady`.
    Wait = {.Innermost = routine,
            .IsWaiting = true,
            .NotBeforeFrame = Time::FrameCount() + (IsAtEndOfFrame ? 0 : 1),
            .NotBeforeTime = Time::Now() + Seconds - TimeTolerance,
            .IsAtEndOfFrame = IsAtEndOfFrame};
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(&owner), _routine(std::move(routine)) {
    _routine.Enter(_wait, nullptr);
}

void RunningRoutine::Stop() {
    _isOver = true;
    ExpireRefs();
    // A running coroutine can't be destroyed; `Resume` calls `Stop` again after it suspends.
    if (!_isRunning) _routine = {};
}

bool RunningRoutine::IsDue(bool isEndOfFrame) const {
    return !_isOver && _wait.IsAtEndOfFrame == isEndOfFrame &&
           Time::FrameCount() >= _wait.NotBeforeFrame && Time::Now() >= _wait.NotBeforeTime &&
           (!_wait.IsReady || _wait.IsReady());
}

void RunningRoutine::Resume() {
    _isRunning = true;
    // Entering or ending a nested routine changes `Innermost` but not `IsWaiting`, so the loop
    // goes straight on.
    _wait.IsWaiting = false;
    while (_wait.Innermost && !_wait.IsWaiting) std::coroutine_handle(_wait.Innermost).resume();
    _isRunning = false;

    if (!_wait.Innermost) {
        _isOver = true;
        try {
            _routine.TakeResult();
        } catch (const std::exception& error) {
            Log::Error("{}: {}", _owner->Path(), error.what());
        }
    }
    if (_isOver) Stop();
}

}  // namespace Kovra::Engine
