#pragma once

#include <span>
#include <vector>

#include "engine/render/Batcher.h"

namespace Kovra::Engine {

class TextLayout;
struct TextDecoration;

struct Vertex {
    Vector2 Position;
    Vector2 Uv;
    Color Tint;
};

/// What a shape is drawn with. All that it points at must last until the frame is drawn.
struct Paint {
    Color Tint{};
    /// Null is the material's main texture, or else plain white.
    Engine::Texture* Texture = nullptr;
    const Engine::Material* Material = nullptr;
    /// Anything but `Alpha` overrides the material's.
    BlendMode Blend = BlendMode::Alpha;
};

/// Takes the shapes of one camera's view, back to front. Shapes that are transparent or out of
/// sight cost next to nothing, and the rest are merged into as few draw calls as their order
/// allows.
class DrawList {
public:
    /// Anything fainter leaves no mark on an 8-bit target, so it isn't drawn.
    static constexpr float FaintestAlpha = 0.5f / 255;

    /// Empties the list. Only `area` of the target will be drawn on.
    void Begin(const Matrix4& worldToPixels, PixelRect area);

    /// The space of the shapes that follow. A renderer starts in that of its own object.
    void SetTransform(const Matrix4& localToWorld);
    /// Confines what follows to the upright bounds of `area`, within any clip already there.
    void PushClip(Rect area);
    void PopClip();
    void PopAllClips() { _clips.resize(1); }

    void AddQuad(Rect area, Rect uv, const Paint& paint);
    /// These two take their texture from the sprite.
    void AddSprite(const Sprite& sprite, Rect area, Paint paint);
    /// The borders keep their size times `borderScale`, or shrink evenly if they don't fit.
    void AddSlicedSprite(const Sprite& sprite, Rect area, Paint paint, float borderScale = 1);
    /// Three indices each; one that names no vertex throws.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                      const Paint& paint);
    /// The alpha of `color` fades the decoration too.
    void AddText(const TextLayout& layout, Color color, const TextDecoration& decoration);

    Batcher& Batches() { return _batcher; }

private:
    struct TextLayer;

    Vector2 ToPixels(Vector2 local) const { return _origin + _xAxis * local.x + _yAxis * local.y; }
    void AddTextLayer(const TextLayout& layout, const TextLayer& layer);

    Matrix4 _worldToPixels;
    Vector2 _origin;
    Vector2 _xAxis;
    Vector2 _yAxis;
    std::vector<PixelRect> _clips;
    std::vector<DeviceVertex> _vertices;
    std::vector<int> _indices;
    Batcher _batcher;
};

}  // namespace Kovra::Engine
