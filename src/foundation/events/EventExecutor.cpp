#include "foundation/events/EventExecutor.h"

#include "foundation/events/EventListenerBase.h"

namespace Kovra {

void EventExecutor::AddListener(EventListenerBase* listener) {
    _listeners.emplace_back(listener);
}

void EventExecutor::Exec(PlayerType userType, EventType type, IEventParam* param) {
    // By index: a listener added on the way may move the list, and waits for the next event.
    const std::size_t count = _listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        EventListenerBase* listener = _listeners[i];
        if (listener && listener->CanExec(userType, type)) listener->OnExecute(param);
    }
}

}  // namespace Kovra
