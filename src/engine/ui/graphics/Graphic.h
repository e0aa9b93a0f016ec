#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace Kovra::Engine {

class DrawList;

/// Something that a canvas draws in its object's rectangle. An object has one at most.
class Graphic : public Component {
public:
    Engine::Color Color;
    /// Multiplies `Color`; a control shows its state through it.
    Engine::Color Tint;
    /// Whether it stops touches, even when its colour is fully transparent.
    bool RaycastTarget = true;
    /// Null for the plain one.
    std::shared_ptr<Engine::Material> Material;

    void Describe(Fields& fields) override;

    /// Throws when the object has no rectangle.
    RectTransform& Rectangle() const;

    /// `area` is in the object's own space, and `color` has its tint and its groups' alpha in it.
    virtual void Draw(DrawList& list, Rect area, Engine::Color color) = 0;
};

}  // namespace Kovra::Engine
