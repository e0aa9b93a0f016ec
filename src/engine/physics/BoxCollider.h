#pragma once

#include <optional>

#include "engine/core/Component.h"

namespace Kovra::Engine {

/// A solid box that a 3-D ray can hit. It moves, turns and scales with its object.
class BoxCollider : public Component {
public:
    Vector3 Center{0};
    Vector3 Size{1};

    void Describe(Fields& fields) override;

    /// How many `direction`s from `origin` the box is first met; 0 from inside it.
    std::optional<float> Intersect(Vector3 origin, Vector3 direction) const;
};

/// The same for a box of `size` that is centred on zero and lies along the axes.
std::optional<float> IntersectBox(Vector3 size, Vector3 origin, Vector3 direction);

}  // namespace Kovra::Engine
