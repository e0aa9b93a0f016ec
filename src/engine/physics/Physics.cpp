/*
 * Casts rays by asking each collider of one type in the world. CastAll filters by state, layer and
 * reach and reports every hit; its callers keep the nearest or collect and sort them all.
 * Distances are in world units when the direction was normalised, and in shares of the line for a
 * line cast.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"

namespace Kovra::Engine::Physics {

namespace {

bool IsNearer(const SceneObject& object, float distance, const RaycastHit& hit) {
    if (distance != hit.Distance) return distance < hit.Distance;
    // Picking with a zero direction gives every hit the distance 0, so z alone decides there.
    return object.Position().z < hit.Object->Position().z;
}

/// Calls `met` with each collider on the mask's layers that the ray meets within reach.
template <class Collider, class Met>
void CastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask, Met met) {
    for (const Ref<Collider>& collider : World::FindAll<Collider>()) {
        SceneObject& object = collider->Object();
        // With mask 5, layer 2 gives 5 >> 2 = 1 and passes, while layer 1 gives 2, whose lowest
        // bit is 0. A mask of -1 stays all ones under any shift.
        if (!collider->IsActiveAndEnabled() || (layerMask >> object.Layer & 1) == 0) continue;
        const std::optional<float> distance = collider->Intersect(origin, direction);
        if (distance && *distance <= maxDistance)
            met(RaycastHit{&object, origin + direction * *distance, *distance});
    }
}

template <class Collider>
RaycastHit Cast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    // Normalising a zero vector would give NaN, so it is passed on as it is.
    if (direction != Vector3(0)) direction = glm::normalize(direction);
    RaycastHit nearest;
    CastAll<Collider>(origin, direction, maxDistance, layerMask, [&](const RaycastHit& hit) {
        // Of hits equal in both distance and z, the first one found stays.
        if (!nearest || IsNearer(*hit.Object, hit.Distance, nearest)) nearest = hit;
    });
    return nearest;
}

}  // namespace

RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance, int layerMask) {
    return Cast<Collider2D>(Vector3(origin, 0), Vector3(direction, 0), maxDistance, layerMask);
}

RaycastHit Raycast3D(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    return Cast<BoxCollider>(origin, direction, maxDistance, layerMask);
}

std::vector<RaycastHit> Linecast2DAll(Vector2 from, Vector2 to, int layerMask) {
    std::vector<RaycastHit> hits;
    // Unnormalised, the direction measures distances in lengths of the line.
    CastAll<Collider2D>(Vector3(from, 0), Vector3(to - from, 0), 1, layerMask,
                        [&](const RaycastHit& hit) { hits.push_back(hit); });
    // Being stable, the sort leaves hits equal in distance and z in the order they were found.
    std::ranges::stable_sort(hits, [](const RaycastHit& a, const RaycastHit& b) {
        return IsNearer(*a.Object, a.Distance, b);
    });
    return hits;
}

}  // namespace Kovra::Engine::Physics
