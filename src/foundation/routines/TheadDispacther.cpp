/*
 * Wraps each routine in another that awaits it to its end and then calls the callback, if there is
 * one.
 */
#include "foundation/routines/TheadDispacther.h"

namespace Kovra {

void TheadDispacther::RegisterRoutione(Routine routine, std::function<void()> onFinish) {
    StartRoutine(WorkRoutine(std::move(routine), std::move(onFinish)));
}

Routine TheadDispacther::WorkRoutine(Routine routine, std::function<void()> onFinish) {
    co_await std::move(routine);
    if (onFinish) onFinish();
}

}  // namespace Kovra
