#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"

namespace Kovra::Engine::Physics {

namespace {

bool IsNearer(const SceneObject& object, float distance, const RaycastHit& hit) {
    if (distance != hit.Distance) return distance < hit.Distance;
    return object.Position().z < hit.Object->Position().z;
}

template <class Collider>
RaycastHit Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    if (direction != Vector3(0)) direction = glm::normalize(direction);
    RaycastHit nearest;
    for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
        SceneObject& object = collider->Object();
        if (!collider->IsActiveAndEnabled() || (layerMask >> object.Layer & 1) == 0) continue;
        const std::optional<float> distance = collider->Intersect(origin, direction);
        if (!distance || *distance > maxDistance) continue;
        if (!nearest || IsNearer(object, *distance, nearest)) {
            nearest = {&object, origin + direction * *distance, *distance};
        }
    }
    return nearest;
}

}  // namespace

RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance, int layerMask) {
    return Cast<Collider2D>(Vector3(origin, 0), Vector3(direction, 0), maxDistance, layerMask);
}

RaycastHit Raycast3D(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return Cast<BoxCollider>(origin, direction, maxDistance, layerMask);
}

}  // namespace Kovra::Engine::Physics
