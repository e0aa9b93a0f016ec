#include "engine/render/renderers/SpriteRenderer.h"

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", Sprite);
    fields("color", Color);
    fields("alpha", Color.a);
    fields("size", Size);
    fields("borderScale", BorderScale);
    fields("flipX", FlipX);
    fields("flipY", FlipY);
    fields("blend", Blend);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!Sprite) return;
    const Rect bounds = LocalBounds();
    const Vector2 mirror(FlipX ? -1 : 1, FlipY ? -1 : 1);
    const Rect area = Rect::FromCorners(bounds.Min() * mirror, bounds.Max() * mirror);
    const Paint paint{.Tint = Color, .Material = SharedMaterial.get(), .Blend = Blend};
    if (Sprite->HasBorder() && Size != Vector2()) {
        list.AddSlicedSprite(*Sprite, area, paint, BorderScale);
    } else {
        list.AddSprite(*Sprite, area, paint);
    }
}

Rect SpriteRenderer::LocalBounds() const {
    if (!Sprite) return {};
    const Vector2 size = Size == Vector2() ? Sprite->Size() : Size;
    return Rect::FromCorners(-Sprite->Pivot * size, (1.0f - Sprite->Pivot) * size);
}

}  // namespace Kovra::Engine
