#pragma once

#include <array>

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// Gives its object a rectangle, anchored in that of the parent. The object's origin is the pivot
/// and its `LocalPosition` the pivot's offset from the anchors. A parent without a rectangle
/// counts as one of the size of the next above it, centred on its origin.
class RectTransform : public Component, public IAnchor {
public:
    /// Fractions of the parent's rectangle, from its bottom left. Anchors that lie apart stretch.
    Vector2 AnchorMin{0.5f};
    Vector2 AnchorMax{0.5f};
    /// A fraction of this rectangle.
    Vector2 Pivot{0.5f};
    /// Added to the span between the anchors: the size itself when they lie together.
    Vector2 SizeDelta{100};

    /// Null for an object without one.
    static RectTransform* Of(const SceneObject& object);
    /// That of the component's object; throws when there is none.
    static RectTransform& Beside(const Component& component);

    void Describe(Fields& fields) override;

    Vector2 Size() const;
    /// Changes `SizeDelta` so that the rectangle has this size between its present anchors.
    void SetSize(Vector2 size);
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// In the object's own space.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners() const;

    Vector2 AnchorOffset() const override;

protected:
    void Awake() override;

private:
    Rect ParentRect() const;
};

}  // namespace Kovra::Engine
