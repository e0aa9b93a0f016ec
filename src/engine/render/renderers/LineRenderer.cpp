#include "engine/render/renderers/LineRenderer.h"

#include "engine/core/Fields.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", Points);
    fields("worldSpace", UsesWorldSpace);
    fields("loop", Loops);
    fields("width", Width);
    fields("widthMultiplier", WidthMultiplier);
    fields("color", Color);
    fields("alpha", Color.a);
    fields("endColor", EndColor);
    fields("sprite", Sprite);
    fields("blend", Blend);
}

void LineRenderer::Draw(DrawList& list) {
    if (UsesWorldSpace) list.SetTransform(Matrix4(1));
    _ribbon.Clear();
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const float progress = InverseLerp(0, Points.size() - 1, i);
        _ribbon.Add(Points[i], Width * WidthMultiplier,
                    Lerp(Color, EndColor.value_or(Color), progress));
    }
    _ribbon.Draw(list, Loops, Sprite.get(), {.Material = SharedMaterial.get(), .Blend = Blend});
}

}  // namespace Kovra::Engine
