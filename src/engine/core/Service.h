#pragma once

#include "engine/core/Error.h"
#include "engine/core/Reflect.h"

namespace Kovra::Engine {

/// A part of the host that is reached from anywhere as `T::Get()` for as long as it lives.
/// `Host` owns them all.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Get() {
        if (!_current) throw Error("{} is not running", TypeName<T>());
        return static_cast<T&>(*_current);
    }

protected:
    Service() {
        if (_current) throw Error("{} is running already", TypeName<T>());
        _current = this;
    }
    ~Service() { _current = nullptr; }

private:
    static inline Service* _current = nullptr;
};

}  // namespace Kovra::Engine
