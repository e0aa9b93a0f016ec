/*
 * Default steps for a processor that has nothing to do there: each suspends until the next frame,
 * then ends.
 */
#include "foundation/scenes/ProcessorBase.h"

namespace Kovra {

Routine ProcessorBase::ProcessAwake() {
    co_await NextFrame{};
}

Routine ProcessorBase::ProcessStart() {
    co_await NextFrame{};
}

Routine ProcessorBase::ProcessClose() {
    co_await NextFrame{};
}

Routine ProcessorBase::ProcessExit() {
    co_await NextFrame{};
}

}  // namespace Kovra
