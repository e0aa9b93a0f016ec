#include "engine/render/renderers/TextRenderer.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"

namespace Kovra::Engine {

void TextRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("text", Text);
    fields("color", Color);
    fields("alpha", Color.a);
    fields("size", Size);
    Format.Describe(fields);
    Decoration.Describe(fields);
}

void TextRenderer::Draw(DrawList& list) {
    _layout.Update(Text, Format, Rect::FromCorners(-Size / 2.0f, Size / 2.0f));
    list.AddText(_layout, Color, Decoration);
}

}  // namespace Kovra::Engine
