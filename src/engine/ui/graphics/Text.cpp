/*
 * Keeps one layout for drawing and another for measuring, so asking for the preferred size leaves
 * the drawn layout as it was.
 */
#include "engine/ui/graphics/Text.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", Value);
    Format.Describe(fields);
    Decoration.Describe(fields);
}

void Text::Draw(DrawList& list, Rect area, Engine::Color color) {
    _layout.Update(Value, Format, area);
    list.AddText(_layout, color, Decoration);
}

Vector2 Text::PreferredSize() {
    TextFormat unshrunk = Format;
    unshrunk.ShrinksToFit = false;
    // Width 0 goes with text that doesn't wrap; wrapped text is measured in the rectangle's
    // present width.
    _preferredLayout.Update(Value, unshrunk, {.width = Format.Wraps ? Rectangle().Width() : 0});
    return _preferredLayout.Size();
}

}  // namespace Kovra::Engine
