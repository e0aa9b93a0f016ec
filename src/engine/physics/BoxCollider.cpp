/*
 * Finds where a ray meets a box by carrying the ray into the object's space and testing it there
 * against three pairs of faces. The direction isn't normalised on the way, so the distance found
 * holds for the world ray too.
 */
#include "engine/physics/BoxCollider.h"

#include <limits>

#include "engine/core/Fields.h"

namespace Kovra::Engine {

void BoxCollider::Describe(Fields& fields) {
    fields("center", Center);
    fields("size", Size);
}

std::optional<float> BoxCollider::Intersect(Vector3 origin, Vector3 direction) const {
    const Matrix4 toWorld = Object().WorldMatrix();
    // An object scaled to nothing on some axis has no inverse, so it can't be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    return IntersectBox(Size, Vector3(toLocal * Vector4(origin, 1)) - Center,
                        Vector3(toLocal * Vector4(direction, 0)));
}

std::optional<float> IntersectBox(Vector3 size, Vector3 origin, Vector3 direction) {
    // The ray is inside the box while it is between the two faces of every axis.
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // Parallel to these faces the ray never crosses them, and dividing could give NaN; the
        // origin alone decides.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // With size 2, origin -3 and direction 1 the faces lie at 2 and 4.
        const float toLow = (-half - origin[axis]) / direction[axis];
        const float toHigh = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toLow, toHigh));
        leave = std::min(leave, std::max(toLow, toHigh));
    }
    // A box behind the ray has leave below 0 and so fails, because enter starts at 0.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace Kovra::Engine
