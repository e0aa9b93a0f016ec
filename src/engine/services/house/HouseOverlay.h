#pragma once

#include <string_view>

#include "engine/core/Template.h"
#include "engine/services/Resources.h"

namespace Kovra::Engine {

/// Makes the template at `path`, which has a `T` on its root, and keeps it across scene loads: what
/// the system lays over an application knows nothing of its scenes.
template <class T>
Ref<T> OpenHouseOverlay(std::string_view path) {
    const Ref<SceneObject> overlay = Instantiate(Resources::Load<Template>(path));
    KeepAcrossLoads(*overlay);
    return overlay->GetComponent<T>();
}

}  // namespace Kovra::Engine
