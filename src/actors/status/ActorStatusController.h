#pragma once

#include <memory>
#include <vector>

#include "actors/status/ActorStatus.h"
#include "actors/status/ActorStatusBuff.h"

namespace Kovra {

/// An actor's status and its buffs, in order of arrival. The owner updates it once a frame, which
/// starts, advances and ends the buffs.
class ActorStatusController {
public:
    explicit ActorStatusController(IActor* ownerActor) : OwnerActor(ownerActor) {}
    virtual ~ActorStatusController() = default;

    virtual void AddStatusBuff(std::shared_ptr<ActorStatusBuff> buff);
    /// Appends the buffs of a type that have not ended.
    virtual void GetBuffs(std::vector<ActorStatusBuff*>& list,
                          ActorStatusBuff::BuffType type) const;
    virtual bool HasBuff(ActorStatusBuff::BuffType type) const;

    /// Drops the buffs that the two calls below have queued. Until then they still act.
    virtual void RemoveBufferUpdate();
    /// Queues every buff of a type; they leave without `Cancel` or `End`.
    virtual void RemoveBuff(ActorStatusBuff::BuffType type);
    /// Cancels and queues every buff.
    virtual void ClearBuffs();

    virtual void UpdateBuffs(float deltaTime);
    virtual void Update(float deltaTime);

    std::unique_ptr<ActorStatus> Status;
    IActor* OwnerActor;

private:
    struct Entry {
        std::shared_ptr<ActorStatusBuff> Buff;
        bool IsQueuedForRemoval = false;

        bool IsActive(ActorStatusBuff::BuffType type) const {
            return Buff->BuffStatusType() == type && !Buff->IsEnd();
        }
    };

    std::vector<Entry> _statusBuffs;
};

}  // namespace Kovra
