/*
 * Ties a scene object to the life of a buff: Start instantiates it from a template and End removes
 * it. The effect on the status and the counting of uses or time stay with ActorStatusBuff.
 */
#include "actors/status/ActorStatusBuffWithEffect.h"

#include "actors/status/IActor.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace Kovra {

// The template may be null; the buff then works without an object.
ActorStatusBuffWithEffect::ActorStatusBuffWithEffect(BuffType type, bool autoUpdate,
                                                     std::shared_ptr<Template> effect,
                                                     const void* creator, std::any optionParam)
    : ActorStatusBuff(type, autoUpdate, creator, std::move(optionParam)),
      _effectOriginalObject(std::move(effect)) {}

ActorStatusBuffWithEffect::ActorStatusBuffWithEffect(BuffType type,
                                                     std::shared_ptr<Template> effect, float time,
                                                     const void* creator, std::any optionParam)
    : ActorStatusBuff(type, time, creator, std::move(optionParam)),
      _effectOriginalObject(std::move(effect)) {}

ActorStatusBuffWithEffect::ActorStatusBuffWithEffect(BuffType type,
                                                     std::shared_ptr<Template> effect, int number,
                                                     const void* creator, std::any optionParam)
    : ActorStatusBuff(type, number, creator, std::move(optionParam)),
      _effectOriginalObject(std::move(effect)) {}

void ActorStatusBuffWithEffect::Start(IActor* parentActor) {
    ActorStatusBuff::Start(parentActor);
    if (!_effectOriginalObject) return;
    // An actor need not be a Component. If it is not, the cast gives null and the object is
    // created without a parent.
    const auto* component = dynamic_cast<Component*>(parentActor);
    _effectObject = Instantiate(_effectOriginalObject, component ? &component->Object() : nullptr);
    _effectObject->SetActive(true);
}

void ActorStatusBuffWithEffect::End() {
    if (!_effectObject) return;
    _effectObject->SetActive(false);
    Destroy(_effectObject);
}

// Overridden so that the clone keeps this type; the base version would produce a plain buff
// without an effect.
std::shared_ptr<ActorStatusBuff> ActorStatusBuffWithEffect::Clone() const {
    return CloneAs<ActorStatusBuffWithEffect>();
}

void ActorStatusBuffWithEffect::Copy(const ActorStatusBuff& src) {
    const auto* other = dynamic_cast<const ActorStatusBuffWithEffect*>(&src);
    // Checked before anything is written, so a failed copy leaves this buff unchanged.
    if (!other) throw Error("An effect buff can only copy another effect buff");
    ActorStatusBuff::Copy(src);
    // Both buffs refer to the same template, from which Start makes a new object for the clone.
    _effectOriginalObject = other->_effectOriginalObject;
    _effectObject = other->_effectObject;
}

}  // namespace Kovra
