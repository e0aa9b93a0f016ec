#pragma once

#include "engine/core/World.h"

namespace Kovra {

/// Gives a component one well-known instance that never registers: it is looked for on first use.
template <class T>
class SingletonNetComponent : public Component {
public:
    /// Null, with a warning, while no loaded scene has an active one.
    static Ref<T> Instance() {
        if (!_instance) _instance = World::FindFirst<T>();
        if (!_instance) Log::Warning("{}is nothing", QualifiedTypeName<T>());
        return _instance;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Kovra
