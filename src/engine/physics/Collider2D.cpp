/*
 * Hit-tests flat shapes. The base class takes the ray into the shape's space and leaves the
 * geometry to IntersectLocal; a point is tested as a ray of no direction.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Fields.h"
#include "engine/physics/BoxCollider.h"

namespace Kovra::Engine {

void Collider2D::Describe(Fields& fields) {
    fields("offset", Offset);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    // What counts is that there is a distance at all; a point inside gives 0, which is still a
    // hit.
    return IsActiveAndEnabled() && Intersect(worldPoint, Vector2(0));
}

std::optional<float> Collider2D::Intersect(Vector2 origin, Vector2 direction) const {
    const Matrix4 toWorld = Object().WorldMatrix();
    // Only the x and y parts of the first two axes are kept, which drops depth.
    const glm::mat2 axes(toWorld);
    if (glm::determinant(axes) == 0) return std::nullopt;
    const glm::mat2 toLocal = glm::inverse(axes);
    return IntersectLocal(toLocal * (origin - Vector2(toWorld[3])) - Offset, toLocal * direction);
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", Size);
}

std::optional<float> BoxCollider2D::IntersectLocal(Vector2 origin, Vector2 direction) const {
    // The ray stays at depth 0 within a box of depth 1, so the third axis never rejects it.
    return IntersectBox(Vector3(Size, 1), Vector3(origin, 0), Vector3(direction, 0));
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("radius", Radius);
}

std::optional<float> CircleCollider2D::IntersectLocal(Vector2 origin, Vector2 direction) const {
    const float outside = glm::dot(origin, origin) - Radius * Radius;
    if (outside <= 0) return 0.0f;
    const float approach = -glm::dot(origin, direction);
    const float speedSquared = glm::dot(direction, direction);
    const float discriminant = approach * approach - speedSquared * outside;
    // This also turns away a zero direction, which would divide by zero below.
    if (approach <= 0 || discriminant < 0) return std::nullopt;
    // With radius 1, origin (-3, 0) and direction (2, 0): outside 8, approach 6, discriminant 4,
    // so (6 - 2) / 4 = 1.
    return (approach - std::sqrt(discriminant)) / speedSquared;
}

}  // namespace Kovra::Engine
