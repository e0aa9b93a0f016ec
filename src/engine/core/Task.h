#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Error.h"
#include "engine/core/Service.h"

namespace Kovra::Engine {

namespace Detail {

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
struct TaskState {
    std::atomic<bool> IsClaimed = false;
    std::atomic<bool> IsDone = false;
    std::optional<Stored<T>> Result;
    std::exception_ptr Failure;
};

}  // namespace Detail

/// A result that arrives later, perhaps from another thread. Poll it, or `co_await` it in a
/// routine, which resumes on the main thread. Copies share the result.
template <class T = void>
class Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    /// False for a default-constructed task, which stands for no work at all.
    explicit operator bool() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->IsDone; }

    /// Blocks the calling thread until the task is done.
    void Wait() const {
        if (_state) _state->IsDone.wait(false);
    }

    /// The result of a finished task; rethrows what it failed with.
    T Result() const {
        if (!IsDone()) throw Error("The task has no result yet");
        if (_state->Failure) std::rethrow_exception(_state->Failure);
        if constexpr (!std::is_void_v<T>) return *_state->Result;
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// The writing end of a task. Any thread may complete it; the first completion counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    void SetResult(Detail::Stored<T> result = {}) const { Complete(std::move(result), nullptr); }
    void SetError(std::exception_ptr failure) const { Complete(std::nullopt, std::move(failure)); }

private:
    void Complete(std::optional<Detail::Stored<T>> result, std::exception_ptr failure) const {
        if (_state->IsClaimed.exchange(true)) return;
        _state->Result = std::move(result);
        _state->Failure = std::move(failure);
        _state->IsDone = true;
        _state->IsDone.notify_all();
    }

    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// Worker threads for jobs that end by themselves. There are always enough of them for one job
/// to start a handful more and wait for those, however few cores the machine has.
class TaskPool : public Service<TaskPool> {
public:
    TaskPool();
    /// Waits for the jobs that are still running.
    ~TaskPool();

    /// Runs `job` on a worker. It must not touch scene objects, nor outlive what it captures.
    template <class Job>
    static auto Run(Job job) {
        using Result = std::invoke_result_t<Job&>;
        TaskSource<Result> source;
        Get().Post([source, job = std::move(job)]() mutable {
            try {
                if constexpr (std::is_void_v<Result>) {
                    job();
                    source.SetResult();
                } else {
                    source.SetResult(job());
                }
            } catch (...) {
                source.SetError(std::current_exception());
            }
        });
        return source.GetTask();
    }

    /// Blocks until no job is queued or running.
    void WaitUntilIdle();

private:
    struct Workers;

    void Post(std::function<void()> job);

    std::atomic<int> _pending = 0;
    std::unique_ptr<Workers> _workers;
};

}  // namespace Kovra::Engine
