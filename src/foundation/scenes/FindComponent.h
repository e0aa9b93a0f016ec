#pragma once

#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

/// Searches of an object and its descendants, inactive ones included, in pre-order. The list forms
/// append to `result` and return its whole length.
namespace Kovra::FindComponent {

/// The target itself or one of its direct children; null when none has the name.
Ref<SceneObject> FindFromName(SceneObject& target, std::string_view name);

Ref<SceneObject> FindFromNameRecursion(SceneObject& target, std::string_view name);
int FindFromNameRecursion(std::vector<Ref<SceneObject>>& result, SceneObject& target,
                          std::string_view name);

/// Collects the objects that are themselves a `T`; their components don't count.
template <class T>
int FindFromTypeRecursion(std::vector<Ref<T>>& result, SceneObject& target) {
    if constexpr (std::is_base_of_v<T, SceneObject>) {
        result.emplace_back(&target);
        for (const auto& child : target.Children()) FindFromTypeRecursion(result, *child);
    }
    return static_cast<int>(result.size());
}

}  // namespace Kovra::FindComponent
