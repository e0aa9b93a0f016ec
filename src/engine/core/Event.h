#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"

namespace Kovra::Engine {

/// What content or an event can pass to a listed method.
using Argument = std::variant<std::monostate, bool, double, std::string>;

/// A call that content wires up: a method that its target lists in `Describe`.
struct MethodCall {
    Ref<Referable> Target;
    std::string Method;
    Engine::Argument Argument;

    /// Passes `fallback` when the call has no argument of its own. Does nothing once the target
    /// is gone; what the method throws is logged.
    void Invoke(const Engine::Argument& fallback = {}) const;
};

namespace Detail {
std::string PathOf(const Referable* target);
/// Runs a callback while its owner lives, and logs what it throws.
void RunListener(Ref<const Referable> owner, const std::function<void()>& listener);
}  // namespace Detail

/// Something that happens, with those who want to hear of it: first the calls wired up in
/// content, then the listeners added by code. As a field, only the calls are read and copied.
template <class... Args>
class Event {
public:
    std::vector<MethodCall> Calls;

    /// The listener is called for as long as `owner` lives, so it may capture it.
    void AddListener(const Referable* owner, std::function<void(Args...)> listener) {
        std::erase_if(_listeners, [](const Listener& entry) { return !entry.Owner; });
        _listeners.push_back({owner, std::move(listener)});
    }
    void RemoveListeners(const Referable* owner) {
        std::erase_if(_listeners, [&](const Listener& entry) { return entry.Owner == owner; });
    }
    void RemoveAllListeners() { _listeners.clear(); }

    void Invoke(Args... args) const {
        // Copies, because a listener may add or remove others.
        for (const MethodCall& call : std::vector(Calls)) call.Invoke(ToArgument(args...));
        for (const Listener& entry : std::vector(_listeners)) {
            Detail::RunListener(entry.Owner, [&] { entry.Callback(args...); });
        }
    }

private:
    struct Listener {
        Ref<const Referable> Owner;
        std::function<void(Args...)> Callback;
    };

    static Argument ToArgument(const auto&...) { return {}; }
    template <class T>
    static Argument ToArgument(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        } else {
            return {};
        }
    }

    std::vector<Listener> _listeners;
};

}  // namespace Kovra::Engine
