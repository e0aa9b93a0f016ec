#pragma once

#include <string>

#include "engine/render/text/TextLayout.h"
#include "engine/ui/graphics/Graphic.h"

namespace Kovra::Engine {

/// A text placed in the rectangle. Touches go through it unless it is told otherwise.
class Text : public Graphic {
public:
    Text() { RaycastTarget = false; }

    /// UTF-8.
    std::string Value;
    TextFormat Format;
    TextDecoration Decoration;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, Rect area, Engine::Color color) override;

    /// What the text takes at its full font size: unbroken, or in the rectangle's width if it
    /// wraps.
    Vector2 PreferredSize();

private:
    TextLayout _layout;
    TextLayout _preferredLayout;
};

}  // namespace Kovra::Engine
