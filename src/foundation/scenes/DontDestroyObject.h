#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// Carries its object, with all its children, into every later scene.
class DontDestroyObject : public Component {
protected:
    void Awake() override { KeepAcrossLoads(Object()); }
};

}  // namespace Kovra
