#pragma once

#include "foundation/clocks/Timer.h"
#include "foundation/scenes/IProcessData.h"

namespace Kovra {

/// The data record of a menu scene.
class BaseMenuData : public IProcessData {
public:
    /// The menu clock, by which menu screens and their widgets step.
    Kovra::Timer Timer;

    void Update() { Timer.Update(); }
};

}  // namespace Kovra
