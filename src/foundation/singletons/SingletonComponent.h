#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Gives a component one well-known instance, which registers itself when it wakes. The slot
/// empties by itself when that instance is destroyed.
template <class T>
class SingletonComponent : public Component {
public:
    /// Null until one has registered; never searches the scene.
    static Ref<T> Instance() { return _instance; }

    /// Fills the slot and returns true, unless a living instance holds it.
    static bool SetInstance(T* instance) {
        if (_instance) return false;
        _instance = instance;
        return true;
    }

protected:
    void Awake() override { RegisterPermanent(); }

    /// The first copy to wake registers and is kept across scene loads. A later one destroys its
    /// component, not its object, and gets false.
    bool RegisterPermanent() {
        if (!SetInstance(static_cast<T*>(this))) {
            Destroy(this);
            return false;
        }
        KeepAcrossLoads(Object());
        return true;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace Kovra
