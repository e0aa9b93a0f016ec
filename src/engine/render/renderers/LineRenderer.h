#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/renderers/Ribbon.h"

namespace Kovra::Engine {

/// A band along a list of points, with mitred corners.
class LineRenderer : public Renderer {
public:
    /// In the object's space, unless `UsesWorldSpace` is set; their z is ignored.
    std::vector<Vector3> Points;
    bool UsesWorldSpace = false;
    bool Loops = false;
    /// The band is as wide as the product of these two: one for designers, one for code.
    float Width = 1;
    float WidthMultiplier = 1;
    Engine::Color Color;
    /// Blends along the line towards this colour.
    std::optional<Engine::Color> EndColor;
    /// Its middle column is the band's cross-section, which is how a line gets a glow.
    std::shared_ptr<Engine::Sprite> Sprite;
    BlendMode Blend = BlendMode::Alpha;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    Ribbon _ribbon;
};

}  // namespace Kovra::Engine
