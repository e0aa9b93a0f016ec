/*
 * Turns the start, end and cancelling of a buff into animation triggers. The constructors store
 * the animator and the names, and the life-cycle methods each hand one name to Fire. Fire is the
 * one place that sets a trigger on the animator.
 */
#include "actors/status/ActorStatusBuffWithTrigger.h"

#include "engine/animation/Animator.h"

namespace Kovra {

// No cancel trigger is taken here, so that name stays empty.
ActorStatusBuffWithTrigger::ActorStatusBuffWithTrigger(BuffType type, bool autoUpdate,
                                                       Ref<Animator> animator,
                                                       std::string startTrigger,
                                                       std::string endTrigger, const void* creator,
                                                       std::any optionParam)
    : ActorStatusBuff(type, autoUpdate, creator, std::move(optionParam)),
      _animator(animator),
      _startTrigger(std::move(startTrigger)),
      _endTrigger(std::move(endTrigger)) {}

ActorStatusBuffWithTrigger::ActorStatusBuffWithTrigger(BuffType type, Ref<Animator> animator,
                                                       std::string startTrigger,
                                                       std::string endTrigger,
                                                       std::string cancelTrigger, float time,
                                                       const void* creator, std::any optionParam)
    : ActorStatusBuff(type, time, creator, std::move(optionParam)),
      _animator(animator),
      _startTrigger(std::move(startTrigger)),
      _endTrigger(std::move(endTrigger)),
      _cancelTrigger(std::move(cancelTrigger)) {}

ActorStatusBuffWithTrigger::ActorStatusBuffWithTrigger(BuffType type, Ref<Animator> animator,
                                                       std::string startTrigger,
                                                       std::string endTrigger,
                                                       std::string cancelTrigger, int number,
                                                       const void* creator, std::any optionParam)
    : ActorStatusBuff(type, number, creator, std::move(optionParam)),
      _animator(animator),
      _startTrigger(std::move(startTrigger)),
      _endTrigger(std::move(endTrigger)),
      _cancelTrigger(std::move(cancelTrigger)) {}

void ActorStatusBuffWithTrigger::Start(IActor* parentActor) {
    // This class never sets IsStart itself and leaves that to the base; UpdateBuffs calls Start on
    // every pass while the flag is false.
    ActorStatusBuff::Start(parentActor);
    Fire(_startTrigger);
}

std::shared_ptr<ActorStatusBuff> ActorStatusBuffWithTrigger::Clone() const {
    return CloneAs<ActorStatusBuffWithTrigger>();
}

void ActorStatusBuffWithTrigger::Copy(const ActorStatusBuff& src) {
    // The type is checked before anything is written, so a refused copy leaves this buff as it
    // was.
    const auto* other = dynamic_cast<const ActorStatusBuffWithTrigger*>(&src);
    if (!other) throw Error("A trigger buff can only copy another trigger buff");
    ActorStatusBuff::Copy(src);
    _animator = other->_animator;
    _startTrigger = other->_startTrigger;
    _endTrigger = other->_endTrigger;
}

void ActorStatusBuffWithTrigger::Fire(const std::string& trigger) const {
    // A default-built buff has neither an animator nor names, so it starts and ends without a
    // trigger.
    if (_animator && !trigger.empty()) _animator->SetTrigger(trigger);
}

}  // namespace Kovra
