#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/text/TextLayout.h"

namespace Kovra::Engine {

/// Shows a text in the world, outside any canvas.
class TextRenderer : public Renderer {
public:
    std::string Text;
    Engine::Color Color;
    /// Of the box, which is centred on the object. Without one the text is aligned to the object.
    Vector2 Size;
    TextFormat Format;
    TextDecoration Decoration;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) override;

private:
    TextLayout _layout;
};

}  // namespace Kovra::Engine
