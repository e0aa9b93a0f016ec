#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// A flat shape that can be picked. It moves, turns and scales with its object; depth is ignored.
class Collider2D : public Component {
public:
    /// The shape's centre in the object's space.
    Vector2 Offset{0};

    void Describe(Fields& fields) override;

    /// False while the collider is disabled or inactive. The edge counts as inside.
    bool OverlapPoint(Vector2 worldPoint) const;
    /// How many `direction`s from `origin` the shape is first met; 0 from inside it.
    std::optional<float> Intersect(Vector2 origin, Vector2 direction) const;

protected:
    /// The same, measured from the shape's centre in the object's space.
    virtual std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 Size{1};

    void Describe(Fields& fields) override;

protected:
    std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float Radius = 0.5f;

    void Describe(Fields& fields) override;

protected:
    std::optional<float> IntersectLocal(Vector2 origin, Vector2 direction) const override;
};

}  // namespace Kovra::Engine
