#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace Kovra::Engine {

/// `co_await NextFrame{}` goes on after the next frame's updates.
struct NextFrame {};

/// `co_await WaitForSeconds{1.5f}` waits that much frame time, and at least one frame.
struct WaitForSeconds {
    float Seconds = 0;
};

/// `co_await WaitForEndOfFrame{}` goes on once the frame has been drawn.
struct WaitForEndOfFrame {};

namespace Detail {

/// Where a chain of nested routines stands, and what it waits for.
struct RoutineWait {
    std::coroutine_handle<> Innermost;
    bool IsWaiting = false;
    std::int64_t NotBeforeFrame = 0;
    double NotBeforeTime = 0;
    bool IsAtEndOfFrame = false;
    std::function<bool()> IsReady;
};

struct Suspension {
    RoutineWait& Wait;
    float Seconds = 0;
    bool IsAtEndOfFrame = false;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> routine) const;
    void await_resume() const noexcept {}
};

template <class T>
struct TaskSuspension {
    RoutineWait& Wait;
    Task<T> Awaited;

    bool await_ready() const { return !Awaited || Awaited.IsDone(); }
    void await_suspend(std::coroutine_handle<> routine) const {
        Suspension{Wait}.await_suspend(routine);
        Wait.IsReady = [this] { return Awaited.IsDone(); };
    }
    T await_resume() const { return Awaited.Result(); }
};

template <class T>
struct RoutineResult {
    std::optional<T> Result;
    void return_value(T result) { Result = std::move(result); }
};

template <>
struct RoutineResult<void> {
    void return_void() {}
};

}  // namespace Detail

/// Work that spans frames, written as a coroutine. It does nothing until a component starts it
/// or another routine awaits it; awaiting runs it to its end and gives its result or its
/// exception. A routine can await `NextFrame`, `WaitForSeconds`, `WaitForEndOfFrame`, a `Task`
/// and another routine. Take arguments by value, and never write one as a capturing lambda.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : Detail::RoutineResult<T> {
        Detail::RoutineWait* Wait = nullptr;
        std::coroutine_handle<> Caller;
        std::exception_ptr Failure;

        /// Hands over to the caller through the scheduler, so that the stack never grows.
        struct Return : std::suspend_always {
            void await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                self.promise().Wait->Innermost = self.promise().Caller;
            }
        };

        RoutineOf get_return_object() { return RoutineOf(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void unhandled_exception() { Failure = std::current_exception(); }

        Detail::Suspension await_transform(NextFrame) { return {*Wait}; }
        Detail::Suspension await_transform(WaitForSeconds wait) { return {*Wait, wait.Seconds}; }
        Detail::Suspension await_transform(WaitForEndOfFrame) { return {*Wait, 0, true}; }
        template <class U>
        Detail::TaskSuspension<U> await_transform(const Task<U>& task) {
            return {*Wait, task};
        }
        template <class U>
        typename RoutineOf<U>::Call await_transform(RoutineOf<U>&& nested) {
            return {*Wait, nested};
        }
    };

    struct Call {
        Detail::RoutineWait& Wait;
        RoutineOf& Nested;

        bool await_ready() const noexcept { return !Nested._handle; }
        void await_suspend(std::coroutine_handle<> caller) const { Nested.Enter(Wait, caller); }
        T await_resume() const { return Nested.TakeResult(); }
    };

    /// An empty routine, which ends at once.
    RoutineOf() = default;
    RoutineOf(RoutineOf&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    RoutineOf& operator=(RoutineOf&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~RoutineOf() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RunningRoutine;
    using Handle = std::coroutine_handle<promise_type>;

    explicit RoutineOf(Handle handle) : _handle(handle) {}

    void Enter(Detail::RoutineWait& wait, std::coroutine_handle<> caller) {
        if (!_handle) return;
        _handle.promise().Wait = &wait;
        _handle.promise().Caller = caller;
        wait.Innermost = _handle;
    }

    T TakeResult() {
        if (_handle && _handle.promise().Failure) std::rethrow_exception(_handle.promise().Failure);
        if constexpr (!std::is_void_v<T>) {
            if (!_handle) throw Error("An empty routine has no result");
            return std::move(*_handle.promise().Result);
        }
    }

    Handle _handle;
};

using Routine = RoutineOf<void>;

/// A routine that a component has started. References to it read as null once it has ended.
class RunningRoutine : public Referable {
public:
    RunningRoutine(Component& owner, Routine routine);

    /// Ends the routine where it waits. One that stops itself runs on to its next wait.
    void Stop();

private:
    friend class RoutineScheduler;

    bool IsDue(bool isEndOfFrame) const;
    void Resume();

    Ref<Component> _owner;
    Detail::RoutineWait _wait;
    Routine _routine;
    bool _isRunning = false;
    bool _isOver = false;
};

}  // namespace Kovra::Engine
