#pragma once

#include <memory>

#include "actors/status/ActorStatusBuff.h"
#include "actors/status/IActor.h"
#include "engine/core/Component.h"

namespace Kovra {

/// The base of actors that live on a scene object: board cells, Zevirs and the heroine.
class ActorBehaviourCharactor : public Component, public IActor {
public:
    ActorBehaviourCharactor();
    ~ActorBehaviourCharactor() override;

    ActorStatusController* StatusController() const override { return _statusController.get(); }
    void SetStatusController(std::unique_ptr<ActorStatusController> controller);
    Ref<Referable> Self() override { return this; }

    /// A hook for actors that drop a buff on request. By default buffs run their course.
    virtual void RemoveBuff(ActorStatusBuff::BuffType /*type*/) {}

protected:
    /// Makes a controller without a status. Subclasses replace this rather than extend it.
    void Start() override;

private:
    std::unique_ptr<ActorStatusController> _statusController;
};

}  // namespace Kovra
