/*
 * Keeps an actor's buffs in a list and drives each through start, update and end. Removal is in
 * two steps: RemoveBuff and ClearBuffs only mark entries, and the next Update erases them before
 * it runs the rest.
 */
#include "actors/status/ActorStatusController.h"

#include <algorithm>

namespace Kovra {

void ActorStatusController::AddStatusBuff(std::shared_ptr<ActorStatusBuff> buff) {
    _statusBuffs.push_back({std::move(buff)});
}

void ActorStatusController::GetBuffs(std::vector<ActorStatusBuff*>& list,
                                     ActorStatusBuff::BuffType type) const {
    for (const Entry& entry : _statusBuffs) {
        if (entry.IsActive(type)) list.push_back(entry.Buff.get());
    }
}

bool ActorStatusController::HasBuff(ActorStatusBuff::BuffType type) const {
    return std::ranges::any_of(_statusBuffs,
                               [type](const Entry& entry) { return entry.IsActive(type); });
}

void ActorStatusController::RemoveBufferUpdate() {
    std::erase_if(_statusBuffs, [](const Entry& entry) { return entry.IsQueuedForRemoval; });
}

void ActorStatusController::RemoveBuff(ActorStatusBuff::BuffType type) {
    for (Entry& entry : _statusBuffs) {
        if (entry.Buff->BuffStatusType() == type) entry.IsQueuedForRemoval = true;
    }
}

void ActorStatusController::ClearBuffs() {
    for (Entry& entry : _statusBuffs) {
        entry.Buff->Cancel();
        entry.IsQueuedForRemoval = true;
    }
}

void ActorStatusController::UpdateBuffs(float deltaTime) {
    // By index: starting a buff wakes its effect, which may add another.
    for (size_t i = 0; i < _statusBuffs.size();) {
        // This refers to the buff, not to its entry, so it stays valid when an added buff makes
        // the vector reallocate.
        ActorStatusBuff& buff = *_statusBuffs[i].Buff;
        if (!buff.IsStart) buff.Start(OwnerActor);
        // Without a Status the buff isn't updated, but its end is still checked.
        if (buff.AutoUpdate() && Status) buff.Update(*Status, nullptr, deltaTime);
        if (buff.IsEnd()) {
            buff.End();
            // The next entry slides into slot i, so i stays: when B ends in A, B, C, C is handled
            // next at index 1.
            _statusBuffs.erase(_statusBuffs.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void ActorStatusController::Update(float deltaTime) {
    // Queued buffs go first, so one that ClearBuffs cancelled between two updates isn't ended as
    // well.
    RemoveBufferUpdate();
    UpdateBuffs(deltaTime);
}

}  // namespace Kovra
