/*
 * Copies a tree in two passes: the first builds the objects and components and maps each original
 * to its copy, the second copies their values. A reference may point at something later in the
 * tree, so no value is copied until the map is complete.
 */
#include "engine/core/ObjectCopier.h"

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Kovra::Engine {

std::unique_ptr<SceneObject> ObjectCopier::Copy(SceneObject& original) {
    std::unique_ptr<SceneObject> copy(new SceneObject);
    ObjectCopier copier;
    copier.CopyShape(*copy, original);

    // Null and targets outside the copied tree aren't in the map, so they come back unchanged.
    const std::function<Referable*(Referable*)> redirect = [&](Referable* target) {
        const auto found = copier._copies.find(target);
        return found == copier._copies.end() ? target : found->second;
    };
    for (const Pair& pair : copier._records) CopyValue(pair.Copy, pair.Original, redirect);
    return copy;
}

void ObjectCopier::CopyShape(SceneObject& copy, SceneObject& original) {
    _copies[&original] = &copy;
    _records.push_back({ValueOf(copy), ValueOf(original)});
    for (const auto& component : original._components) {
        Component& twin = copy.Add(component->_factory);
        twin._isEnabled = component->_isEnabled;
        _copies[component.get()] = &twin;
        _records.push_back({ValueOf(twin), ValueOf(*component)});
    }
    for (const auto& child : original._children) CopyShape(copy.AddChild(), *child);
}

}  // namespace Kovra::Engine
