/*
 * Finds scene objects by exact name, testing an object before its children. The single forms stop
 * at the first match, while the list form visits the whole tree.
 */
#include "foundation/scenes/FindComponent.h"

namespace Kovra::FindComponent {

Ref<SceneObject> FindFromName(SceneObject& target, std::string_view name) {
    if (target.Name == name) return &target;
    for (const auto& child : target.Children()) {
        if (child->Name == name) return child.get();
    }
    return nullptr;
}

// Goes down one branch completely before the next, so a deep match under the first child wins over
// the second child itself.
Ref<SceneObject> FindFromNameRecursion(SceneObject& target, std::string_view name) {
    if (target.Name == name) return &target;
    for (const auto& child : target.Children()) {
        if (Ref<SceneObject> found = FindFromNameRecursion(*child, name)) return found;
    }
    return nullptr;
}

// The length includes what the list held before: with 2 entries already there and 3 matches, it
// returns 5.
int FindFromNameRecursion(std::vector<Ref<SceneObject>>& result, SceneObject& target,
                          std::string_view name) {
    if (target.Name == name) result.emplace_back(&target);
    for (const auto& child : target.Children()) FindFromNameRecursion(result, *child, name);
    return static_cast<int>(result.size());
}

}  // namespace Kovra::FindComponent
