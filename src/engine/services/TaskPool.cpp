/*
 * Runs posted jobs on twelve threads and counts those not yet finished, so that a caller can wait
 * for none to be left.
 */
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>

#include "engine/core/Task.h"

namespace Kovra::Engine {

struct TaskPool::Workers {
    static constexpr std::size_t Count = 12;

    asio::thread_pool Pool{Count};
};

TaskPool::TaskPool() : _workers(std::make_unique<Workers>()) {}

TaskPool::~TaskPool() {
    _workers->Pool.join();
}

void TaskPool::Post(std::function<void()> job) {
    ++_pending;
    asio::post(_workers->Pool, [this, job = std::move(job)]() mutable {
        // Destroys the job and what it captured before the count drops, so nobody who waits for
        // idle finds them still alive.
        std::exchange(job, nullptr)();
        if (--_pending == 0) _pending.notify_all();
    });
}

void TaskPool::WaitUntilIdle() {
    while (const int pending = _pending) _pending.wait(pending);
}

}  // namespace Kovra::Engine
