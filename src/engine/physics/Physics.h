#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Kovra::Engine {

/// What a ray met first; false when it met nothing.
struct RaycastHit {
    Ref<SceneObject> Object;
    Vector3 Point{0};
    float Distance = 0;

    explicit operator bool() const { return Object != nullptr; }
};

/// Ray casts against the enabled colliders of all scenes. Of equally near ones, the one with the
/// smaller z wins. Bit n of a mask stands for layer n.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();
inline constexpr int AllLayers = -1;

/// A direction of zero, as a flat camera's ray has, finds what lies at the origin.
RaycastHit Raycast2D(Vector2 origin, Vector2 direction, float maxDistance = Unlimited,
                     int layerMask = AllLayers);
RaycastHit Raycast3D(Vector3 origin, Vector3 direction, float maxDistance = Unlimited,
                     int layerMask = AllLayers);

/// Every flat collider that the line from `from` to `to` meets, nearest to `from` first; a hit's
/// distance is its share of the line. A line of no length finds what lies at its point.
std::vector<RaycastHit> Linecast2DAll(Vector2 from, Vector2 to, int layerMask = AllLayers);

}  // namespace Physics

}  // namespace Kovra::Engine
