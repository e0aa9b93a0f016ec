#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

/// Finds what lies under a screen point, given in pixels from the bottom left. Every search gives
/// null, or an empty hit, when nothing does.
namespace Kovra::Raycast {

/// Among the flat colliders on the mask's layers, seen through the main camera.
Ref<SceneObject> GetRaycastHitObject(Vector2 screenPoint, int layerMask);
/// The same for every point of a line across the screen: each collider that it passes over, in the
/// order that it meets them.
std::vector<Ref<SceneObject>> GetLinecastHitObjects(Vector2 fromScreenPoint, Vector2 toScreenPoint,
                                                    int layerMask);

/// Among the solid colliders; along a given ray there is no limit to the distance.
RaycastHit GetRaycastHit3D(Vector2 screenPoint);
RaycastHit GetRaycastHit3D(Vector3 origin, Vector3 direction);

/// The UI objects under the point, topmost first. The searches below take the first that fits.
std::vector<Ref<SceneObject>> GetRaycastHitResults(Vector2 screenPoint);
Ref<SceneObject> GetRaycastUIHitObject(Vector2 screenPoint);
Ref<SceneObject> GetRaycastHitObjectByTag(Vector2 screenPoint, std::string_view tag);
Ref<SceneObject> GetRaycastHitObjectByName(Vector2 screenPoint, std::string_view name);

template <class T>
Ref<T> GetComponentFromReycastResult(const std::vector<Ref<SceneObject>>& results) {
    for (const Ref<SceneObject>& object : results) {
        if (Ref<T> found = object->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
Ref<T> GetRaycastHitObjectFromType(Vector2 screenPoint) {
    return GetComponentFromReycastResult<T>(GetRaycastHitResults(screenPoint));
}

}  // namespace Kovra::Raycast
