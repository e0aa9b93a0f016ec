#pragma once

#include <memory>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Renderer.h"

namespace Kovra::Engine {

/// Shows a sprite with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Engine::Sprite> Sprite;
    Engine::Color Color;
    /// In the object's units; zero is the sprite's own size. A sprite with borders is sliced.
    Vector2 Size;
    /// The object's units per pixel of a sliced sprite's borders.
    float BorderScale = 1;
    bool FlipX = false;
    bool FlipY = false;
    BlendMode Blend = BlendMode::Alpha;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

    /// What it covers, in the object's space.
    Rect LocalBounds() const;
};

}  // namespace Kovra::Engine
