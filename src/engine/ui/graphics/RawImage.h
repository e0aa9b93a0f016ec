#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Kovra::Engine {

/// A whole texture, such as a camera's target, stretched over the rectangle.
class RawImage : public Graphic {
public:
    /// Null for plain white.
    std::shared_ptr<Engine::Texture> Texture;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, Rect area, Engine::Color color) override;
};

}  // namespace Kovra::Engine
