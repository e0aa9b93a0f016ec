#pragma once

#include <memory>

namespace Kovra {

/// Gives a plain class one well-known instance, which the slot owns.
template <class T>
class Singleton {
public:
    /// Null until an instance is set; never creates one.
    static T* Instance() { return _instance.get(); }

    /// Fills the slot and returns true, unless it is already taken.
    static bool SetInstance(std::unique_ptr<T> instance) {
        if (_instance) return false;
        _instance = std::move(instance);
        return true;
    }

    /// Empties the slot, so that the application can start again in the same process.
    static void ReleaseInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Kovra
