#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"
#include "foundation/events/EventParams.h"

namespace Kovra {

/// Whatever reacts to game events.
class IEventListener {
public:
    virtual ~IEventListener() = default;

    /// Whether `OnExecute` should run for this event of that side.
    virtual bool CanExec(PlayerType userType, EventType eventType) = 0;
    /// `param` is the record that goes with the event's type, or null.
    virtual void OnExecute(IEventParam* param) = 0;
};

/// A listener that joins the current scene's `EventExecutor` when it starts. One that starts before
/// any scene root hears nothing.
class EventListenerBase : public Component, public IEventListener {
public:
    bool CanExec(PlayerType, EventType) override { return false; }
    void OnExecute(IEventParam*) override {}

protected:
    void Start() override;
};

/// A listener that is set to one side's events.
class PlayerEventListenerBase : public EventListenerBase {
public:
    Kovra::PlayerType PlayerType = Kovra::PlayerType::Unknown;

    void Describe(Fields& fields) override;
};

}  // namespace Kovra
