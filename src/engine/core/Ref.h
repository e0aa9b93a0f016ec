#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/Reflect.h"

namespace Kovra::Engine {

namespace Detail {

/// Outlives the objects that use it in turn; its generation moves on when one of them goes.
struct RefSlot {
    std::uint32_t Generation = 0;
    RefSlot* NextFree = nullptr;
};

[[noreturn]] void ThrowNullRef(std::string_view typeName);

}  // namespace Detail

/// Base of everything that a `Ref` can point at. Main thread only.
class Referable {
public:
    Referable();
    /// A copy is another object: references to the original don't reach it.
    Referable(const Referable&) : Referable() {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable();

protected:
    /// Makes every reference read as null ahead of the destructor.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;

    Detail::RefSlot* _slot;
};

/// A handle that owns nothing and reads as null once its target is destroyed. It converts to and
/// from `T*`; dereferencing null throws an `Error` that names the type. `T` may be an interface
/// whose implementations are `Referable`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) {
        const Referable* referable = nullptr;
        if constexpr (std::is_base_of_v<Referable, U>) {
            referable = target;
        } else if (target) {
            referable = &dynamic_cast<const Referable&>(*target);
        }
        if (!referable || !referable->_slot) return;
        _target = target;
        _slot = referable->_slot;
        _generation = _slot->Generation;
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _slot(other._slot), _generation(other._generation) {}

    T* Get() const { return _target && _slot->Generation == _generation ? _target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Get()) return target;
        Detail::ThrowNullRef(TypeName<T>());
    }

    /// The target as a `U`; null when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    friend class Ref;

    T* _target = nullptr;
    Detail::RefSlot* _slot = nullptr;
    std::uint32_t _generation = 0;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Kovra::Engine
