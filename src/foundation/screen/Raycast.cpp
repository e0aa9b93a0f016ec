/*
 * Turns screen points into three kinds of search: for flat colliders and for solid ones, both
 * through the main camera, and for UI objects through the event system. The UI searches share one
 * list of hits and differ only in what they pick from it.
 */
#include "foundation/screen/Raycast.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/cameras/MainCamera.h"

namespace Kovra::Raycast {
namespace {

// Limits the single casts that start from a screen point; a ray that the caller supplies goes
// without it.
constexpr float Reach = 50;
constexpr float DebugLineLength = 20;

// The debug line spans 20 times `direction`, whatever `maxDistance` is: with a unit direction, a
// hit at 30 lies past the line's end.
RaycastHit Cast3D(Vector3 origin, Vector3 direction, float maxDistance) {
    Graphics::DrawDebugLine(origin, origin + direction * DebugLineLength);
    return Physics::Raycast3D(origin, direction, maxDistance);
}

// `field` selects the string to compare, so that tag and name share one loop. The match is exact,
// and an object covered by others is still found when none above it matches.
Ref<SceneObject> FirstUiHitWith(Vector2 screenPoint, std::string SceneObject::*field,
                                std::string_view value) {
    for (const Ref<SceneObject>& object : GetRaycastHitResults(screenPoint)) {
        if ((*object).*field == value) return object;
    }
    return nullptr;
}

}  // namespace

Ref<SceneObject> GetRaycastHitObject(Vector2 screenPoint, int layerMask) {
    const Camera& camera = MainCamera();
    // The search runs in the flat plane, as both conversions drop z: a forward of (0, 0, 1)
    // becomes the direction (0, 0), and the origin alone places the search.
    const Vector2 origin(camera.ScreenToWorldPoint(screenPoint));
    return Physics::Raycast2D(origin, Vector2(camera.Forward()), Reach, layerMask).Object;
}

std::vector<Ref<SceneObject>> GetLinecastHitObjects(Vector2 fromScreenPoint, Vector2 toScreenPoint,
                                                    int layerMask) {
    const Camera& camera = MainCamera();
    std::vector<Ref<SceneObject>> objects;
    for (const RaycastHit& hit :
         Physics::Linecast2DAll(Vector2(camera.ScreenToWorldPoint(fromScreenPoint)),
                                Vector2(camera.ScreenToWorldPoint(toScreenPoint)), layerMask)) {
        objects.push_back(hit.Object);
    }
    return objects;
}

RaycastHit GetRaycastHit3D(Vector2 screenPoint) {
    const Camera& camera = MainCamera();
    return Cast3D(camera.ScreenToWorldPoint(screenPoint), camera.Forward(), Reach);
}

RaycastHit GetRaycastHit3D(Vector3 origin, Vector3 direction) {
    return Cast3D(origin, direction, Physics::Unlimited);
}

std::vector<Ref<SceneObject>> GetRaycastHitResults(Vector2 screenPoint) {
    return EventSystem::RaycastAll(screenPoint);
}

Ref<SceneObject> GetRaycastUIHitObject(Vector2 screenPoint) {
    const std::vector<Ref<SceneObject>> results = GetRaycastHitResults(screenPoint);
    // The check comes first because `front` on an empty vector is undefined.
    return results.empty() ? nullptr : results.front();
}

Ref<SceneObject> GetRaycastHitObjectByTag(Vector2 screenPoint, std::string_view tag) {
    return FirstUiHitWith(screenPoint, &SceneObject::Tag, tag);
}

Ref<SceneObject> GetRaycastHitObjectByName(Vector2 screenPoint, std::string_view name) {
    return FirstUiHitWith(screenPoint, &SceneObject::Name, name);
}

}  // namespace Kovra::Raycast
