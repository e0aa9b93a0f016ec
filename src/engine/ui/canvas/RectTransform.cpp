/*
 * Works out a rectangle from its anchors and the nearest rectangle above. Nothing is cached:
 * `Size` asks `ParentRect`, which may ask the parent's `Size` in turn, so a change higher up shows
 * at the next call.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/core/Fields.h"

namespace Kovra::Engine {

RectTransform* RectTransform::Of(const SceneObject& object) {
    // Rectangles are the only anchors; one that hasn't woken yet has to be searched for.
    if (object.Anchor) return static_cast<RectTransform*>(object.Anchor.Get());
    return object.GetComponent<RectTransform>();
}

RectTransform& RectTransform::Beside(const Component& component) {
    if (RectTransform* rectangle = Of(component.Object())) return *rectangle;
    throw Error("{} needs a RectTransform", component.Object().Path());
}

void RectTransform::Describe(Fields& fields) {
    fields("anchorMin", AnchorMin);
    fields("anchorMax", AnchorMax);
    fields("pivot", Pivot);
    fields("size", SizeDelta);
}

void RectTransform::Awake() {
    // Spares `Of` the search from now on.
    Object().Anchor = this;
}

Vector2 RectTransform::Size() const {
    if (AnchorMin == AnchorMax) return SizeDelta;
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a delta of -20 give 400 * 0.5 - 20 =
    // 180.
    return ParentRect().Size() * (AnchorMax - AnchorMin) + SizeDelta;
}

void RectTransform::SetSize(Vector2 size) {
    // Going from 180 to 200 raises a delta of -20 to 0.
    SizeDelta += size - Size();
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    return {-size.x * Pivot.x, -size.y * Pivot.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect area = LocalRect();
    const Vector2 min = area.Min();
    const Vector2 max = area.Max();
    const Matrix4 toWorld = Object().WorldMatrix();
    const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Vector2 RectTransform::AnchorOffset() const {
    const Rect parent = ParentRect();
    // The point between the anchors that lies at the pivot's fraction.
    return parent.Min() + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
}

Rect RectTransform::ParentRect() const {
    const SceneObject* parent = Object().Parent();
    for (const SceneObject* above = parent; above; above = above->Parent()) {
        const RectTransform* rectangle = Of(*above);
        if (!rectangle) continue;
        // Only the direct parent's pivot counts; a rectangle found higher up lends just its size.
        if (above == parent) return rectangle->LocalRect();
        const Vector2 half = rectangle->Size() / 2.0f;
        return Rect::FromCorners(-half, half);
    }
    return {};
}

}  // namespace Kovra::Engine
