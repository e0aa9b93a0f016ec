#pragma once

#include <string_view>

#include "engine/core/World.h"

namespace Kovra {

/// The object at a path such as "Canvas/PauseWindow", active or not. Throws when there is none.
inline SceneObject& ObjectAt(std::string_view path) {
    const size_t slash = path.find('/');
    SceneObject& top = *World::FindObject(path.substr(0, slash), true);
    return slash == std::string_view::npos ? top : *top.Find(path.substr(slash + 1));
}

}  // namespace Kovra
