/*
 * Draws one quad with the full 0 to 1 range of the texture across it, whatever the proportions, so
 * the picture may be distorted.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Texture.h"

namespace Kovra::Engine {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", Texture);
}

void RawImage::Draw(DrawList& list, Rect area, Engine::Color color) {
    list.AddQuad(area, {0, 0, 1, 1},
                 {.Tint = color, .Texture = Texture.get(), .Material = Material.get()});
}

}  // namespace Kovra::Engine
