/*
 * Runs the calls and listeners of an event, logging what each throws under its target's path so
 * that the rest still get their turn.
 */
#include "engine/core/Event.h"

#include "engine/core/Component.h"
#include "engine/core/Value.h"

namespace Kovra::Engine {

void MethodCall::Invoke(const Engine::Argument& fallback) const {
    if (!Target) return;
    try {
        const auto method = FindMethod(*Target, Method);
        if (!method) throw Error("there is no such method");
        // A call wired with 5 passes 5 whatever the event carries; one that holds monostate takes
        // the fallback.
        method(std::holds_alternative<std::monostate>(Argument) ? fallback : Argument);
    } catch (const std::exception& error) {
        Log::Error("{}: {}: {}", Detail::PathOf(Target), Method, error.what());
    }
}

std::string Detail::PathOf(const Referable* target) {
    if (const auto* component = dynamic_cast<const Component*>(target)) return component->Path();
    if (const auto* object = dynamic_cast<const SceneObject*>(target)) return object->Path();
    // A null target fails both casts above and gets the general name, so a message can still be
    // written.
    return target ? TypeNameOf(typeid(*target)) : "A listener";
}

void Detail::RunListener(Ref<const Referable> owner, const std::function<void()>& listener) {
    if (!owner) return;
    try {
        listener();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", PathOf(owner), error.what());
    }
}

}  // namespace Kovra::Engine
