#pragma once

namespace Kovra {

/// An actor that can die.
class IAliveActor {
public:
    virtual ~IAliveActor() = default;

    virtual bool IsDeath() const = 0;
};

}  // namespace Kovra
