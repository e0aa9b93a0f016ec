#pragma once

#include <vector>

#include "foundation/application/PlayerType.h"
#include "foundation/events/EventParams.h"

namespace Kovra {

class EventListenerBase;

/// One scene's bus of game events.
class EventExecutor {
public:
    void AddListener(EventListenerBase* listener);

    /// Runs every listener that accepts the event, in the order they were added, before it returns.
    /// What a listener throws ends the dispatch.
    void Exec(PlayerType userType, EventType type, IEventParam* param);
    void Exec(PlayerType userType, EventType type, IEventParam&& param) {
        Exec(userType, type, &param);
    }

private:
    std::vector<Ref<EventListenerBase>> _listeners;
};

}  // namespace Kovra
