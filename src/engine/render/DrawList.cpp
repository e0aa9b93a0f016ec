/*
 * Turns quads, sprites, nine-slice grids, triangles and text into vertices in pixels and hands
 * them to the batcher. Begin must come first, as it sets the target, the outermost clip and the
 * transform. Points become pixels the moment a shape or clip is added, so a later SetTransform
 * leaves earlier ones alone. Each paint is first merged with its material into an Ink, which
 * yields the draw state and tint; text instead builds its own state, one layer at a time. The
 * vertex and index lists are scratch space, cleared before each use.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Counted.h"
#include "engine/core/Error.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"
#include "engine/render/assets/Sprite.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/TextLayout.h"

namespace Kovra::Engine {

namespace {

// The order matches QuadIndices. Corner 0 is opposite corner 3, on which Trim and IsLarge rely.
std::array<Vector2, 4> Corners(Rect area) {
    const Vector2 max = area.Max();
    return {{area.Min(), {max.x, area.y}, {area.x, max.y}, max}};
}

Rect Inset(Rect area, float margin) {
    return Rect::FromCorners(area.Min() + margin, area.Max() - margin);
}

/// A premultiplied colour without alpha adds light under ordinary blending.
std::array<std::uint8_t, 4> Premultiply(Color color, bool addsLight = false) {
    const float alpha = Clamp01(color.a) * 255;
    const auto byte = [alpha](float value) {
        // The cast cuts off fractions, so 0.5 is added to round. Colour (1, 0.5, 0, 0.5) has an
        // alpha of 127.5 and becomes 128, 64, 0, 128.
        return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(addsLight ? 0 : 1)};
}

/// A paint with its material worked in.
struct Ink {
    DrawState State;
    Color Tint;
    bool AddsLight = false;

    Ink(const Paint& paint, PixelRect clip)
        : State{.Texture = paint.Texture, .Blend = paint.Blend, .Clip = clip}, Tint(paint.Tint) {
        if (paint.Material) Use(*paint.Material);
        // Zero alpha keeps all of what lies beneath and adds the colour to it, so glowing shapes
        // can share a batch with ordinary ones. A material's shader makes its own colours, so
        // there the blend mode stays.
        if (State.Blend == BlendMode::Additive && !State.Material) {
            State.Blend = BlendMode::Alpha;
            AddsLight = true;
        }
    }

    void Use(const Material& material) {
        Tint = Tint * material.Color;
        // The paint's own texture goes before the material's.
        if (!State.Texture) State.Texture = material.GetTexture(Material::MainTexture);
        // Alpha in the paint leaves the choice to the material; another mode in the paint stands
        // unless a shader sets its own.
        if (State.Blend == BlendMode::Alpha) State.Blend = material.Blend;
        // Without a shader, colour, texture and blend are all that the material adds. Leaving it
        // out of the state lets shapes of different materials share a batch.
        if (!material.Shader) return;
        State.Material = &material;
        State.Blend = material.Shader->Blend(0).value_or(State.Blend);
    }

    bool IsVisible() const { return Tint.a >= DrawList::FaintestAlpha; }

    /// Whether a shape in this ink alone hides what is under it.
    bool IsOpaque() const {
        // Each condition matters, because AddQuad overwrites the pixels below when this holds.
        return State.Texture && State.Texture->IsOpaque() && Tint.a >= 1 && !AddsLight &&
               !State.Material && State.Blend == BlendMode::Alpha;
    }
};

/// Whether the quad covers so much that drawing it more simply is worth a draw call.
bool IsLarge(const std::array<DeviceVertex, 4>& quad) {
    constexpr float LargeArea = 200'000;
    // A quad of 500 by 400 pixels just reaches the limit. An upright quad is measured after Trim,
    // so only its part on the target counts.
    const Vector2 size = quad[3].Position - quad[0].Position;
    return size.x * size.y >= LargeArea;
}

/// Cuts an upright quad down to `area`. The device would do it too, but would be left with
/// triangles, which a software renderer fills far more slowly than a rectangle.
void Trim(std::array<DeviceVertex, 4>& quad, Rect area) {
    // Copies, because the loop overwrites the corners while each step still needs the uncut quad.
    const DeviceVertex first = quad[0], last = quad[3];
    const bool isUpright = quad[1].Position == Vector2(last.Position.x, first.Position.y);
    // A quad without width or height would divide by zero below.
    if (!isUpright || first.Position.x == last.Position.x || first.Position.y == last.Position.y)
        return;
    for (DeviceVertex& corner : quad) {
        const Vector2 inside = glm::clamp(corner.Position, area.Min(), area.Max());
        // The texture coordinate moves in proportion. If a quad from x -100 to 100 shows 0 to 1
        // and is cut at 0, its left edge moves by 100 and its coordinate by 100 * 1 / 200 = 0.5. A
        // quad wholly outside shrinks to no area.
        corner.Uv +=
            (inside - corner.Position) * (last.Uv - first.Uv) / (last.Position - first.Position);
        corner.Position = inside;
    }
}

bool IsOneToOne(const std::array<DeviceVertex, 4>& quad, const Texture& texture) {
    // How far a corner lies from its own texel. If all four share one whole-pixel shift, the
    // picture is neither scaled, turned nor mirrored: 64 texels drawn 64 pixels wide from x 10
    // give 10 at both ends, while a start at 10.5 is half a pixel off and fails.
    const auto shift = [&](const DeviceVertex& at) { return at.Position - at.Uv * texture.Size(); };
    return std::ranges::all_of(quad, [&](const DeviceVertex& corner) {
        return glm::distance(shift(corner), glm::round(shift(quad[0]))) < 0.01f;
    });
}

/// The four lines of a nine-slice grid along one axis.
std::array<float, 4> Slices(float start, float length, float firstBorder, float lastBorder) {
    // A negative length mirrors the grid, and the borders must then run backwards too. Length 100
    // from 0 with borders 10 and 20 gives 0, 10, 80, 100; length -100 from 100 gives 100, 90, 20,
    // 0.
    const float sign = length < 0 ? -1 : 1;
    return {start, start + sign * firstBorder, start + length - sign * lastBorder, start + length};
}

/// The factor that makes two borders fit a length.
float Squeeze(float borders, float length) {
    // Borders of 30 in a length of 15 give 0.5. Borders of zero give 1 and never reach the
    // division.
    return borders > std::abs(length) ? std::abs(length) / borders : 1;
}

}  // namespace

/// One coat of a text: its shadow, its outline or its face.
struct DrawList::TextLayer {
    Color Top;
    Color Bottom;
    Vector2 Offset;
    /// How far the coat reaches beyond the glyphs' shapes.
    float Growth = 0;
    /// Leaves the shapes themselves out, so that a fading face shows no outline through it.
    bool IsHollow = false;
};

void DrawList::Begin(const Matrix4& worldToPixels, PixelRect area) {
    _worldToPixels = worldToPixels;
    // This first clip is the whole target. PopClip never removes it, so there is always a clip to
    // read.
    _clips.assign(1, area);
    _batcher.Begin(area);
    // Needs the new pixel matrix, so it comes after that is set.
    SetTransform(Matrix4(1));
}

void DrawList::SetTransform(const Matrix4& localToWorld) {
    // Shapes are flat, so the images of the x axis, the y axis and the origin suffice; the z
    // column is left out.
    _xAxis = _worldToPixels * localToWorld[0];
    _yAxis = _worldToPixels * localToWorld[1];
    _origin = _worldToPixels * localToWorld[3];
}

void DrawList::PushClip(Rect area) {
    Vector2 min = ToPixels(area.Min());
    Vector2 max = min;
    for (const Vector2& corner : Corners(area)) {
        min = glm::min(min, ToPixels(corner));
        max = glm::max(max, ToPixels(corner));
    }
    // A turned area is clipped by the upright box around it. Cutting that with the current clip
    // means a nested clip can only narrow what is seen.
    _clips.push_back(PixelRect::Nearest(Rect::FromCorners(min, max)).Intersection(_clips.back()));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) _clips.pop_back();
}

void DrawList::AddQuad(Rect area, Rect uv, const Paint& paint) {
    Ink ink(paint, _clips.back());
    if (!ink.IsVisible()) return;
    // Pixels that will be hidden anyway needn't be blended with.
    if (ink.IsOpaque()) ink.State.Blend = BlendMode::Replace;
    const auto tint = Premultiply(ink.Tint, ink.AddsLight);
    const auto corners = Corners(area);
    const auto uvs = Corners(uv);
    std::array<DeviceVertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {ToPixels(corners[i]), uvs[i], tint};
    // Cuts to the whole target and not to the current clip, which goes to the batcher in the
    // state.
    Trim(quad, _clips.front().ToRect());
    // Both flags are part of the draw state and would split batches, so small quads go without
    // them.
    if (ink.State.Texture && !ink.State.Material && IsLarge(quad)) {
        ink.State.IsOneToOne = IsOneToOne(quad, *ink.State.Texture);
        ink.State.IsUntinted = tint == Premultiply({});
    }
    _batcher.Add(ink.State, quad, QuadIndices);
}

void DrawList::AddSprite(const Sprite& sprite, Rect area, Paint paint) {
    // Replaces any texture in the paint, and thereby the material's too.
    paint.Texture = sprite.Texture().get();
    AddQuad(area, sprite.Uv(), paint);
}

void DrawList::AddSlicedSprite(const Sprite& sprite, Rect area, Paint paint, float borderScale) {
    const auto [left, top, right, bottom] = sprite.Border;
    // One factor for both axes keeps round corners round.
    const float scale = borderScale * std::min(Squeeze((left + right) * borderScale, area.width),
                                               Squeeze((top + bottom) * borderScale, area.height));
    // With borders of 10 on both sides, a border scale of 2 and a width of 20, the 40 needed are
    // squeezed by 0.5. If the height allows it, the scale is 1 and the lines are 0, 10, 10, 20:
    // the middle column vanishes.
    const auto xs = Slices(area.x, area.width, left * scale, right * scale);
    // Rows start at the area's lowest y, so the bottom border comes first, here and in the
    // texture.
    const auto ys = Slices(area.y, area.height, bottom * scale, top * scale);
    const Rect uv = sprite.Uv();
    const Vector2 texel = uv.Size() / sprite.Size();
    // The borders in the texture stay unscaled; only their drawn size changes.
    const auto us = Slices(uv.x, uv.width, left * texel.x, right * texel.x);
    const auto vs = Slices(uv.y, uv.height, bottom * texel.y, top * texel.y);

    paint.Texture = sprite.Texture().get();
    const Ink ink(paint, _clips.back());
    if (!ink.IsVisible()) return;
    const auto tint = Premultiply(ink.Tint, ink.AddsLight);
    _vertices.clear();
    _indices.clear();
    for (int slice = 0; slice < 9; ++slice) {
        std::array<DeviceVertex, 4> quad;
        for (int i = 0; i < 4; ++i) {
            const int column = slice % 3 + i % 2, row = slice / 3 + i / 2;
            quad[i] = {ToPixels({xs[column], ys[row]}), {us[column], vs[row]}, tint};
        }
        // Each slice stretches the texture differently, so each must be trimmed by itself.
        Trim(quad, _clips.front().ToRect());
        for (const int index : QuadIndices) _indices.push_back(_vertices.size() + index);
        _vertices.insert(_vertices.end(), quad.begin(), quad.end());
    }
    _batcher.Add(ink.State, _vertices, _indices);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const int> indices,
                            const Paint& paint) {
    const Ink ink(paint, _clips.back());
    if (!ink.IsVisible()) return;
    if (indices.size() % 3 != 0)
        throw Error("Triangles can't be made of {}", Counted(indices.size(), "index", "indices"));
    // The batcher only shifts indices and doesn't check them; one out of range would pick another
    // shape's vertex.
    for (const int index : indices) {
        if (index < 0 || index >= std::ssize(vertices)) {
            throw Error("A triangle names vertex {} of {}", index, vertices.size());
        }
    }
    _vertices.clear();
    for (const Vertex& vertex : vertices) {
        _vertices.push_back({ToPixels(vertex.Position), vertex.Uv,
                             Premultiply(vertex.Tint * ink.Tint, ink.AddsLight)});
    }
    _batcher.Add(ink.State, _vertices, indices);
}

void DrawList::AddText(const TextLayout& layout, Color color, const TextDecoration& decoration) {
    // Decorations fade along with the text's own alpha.
    const auto faded = [color](Color other) { return other.WithAlpha(other.a * color.a); };
    // At most a fifth of the font size: a size of 20 allows an outline of 4.
    const float outline = std::min(decoration.OutlineWidth, layout.FontSize() / 5);
    if (decoration.ShadowOffset != Vector2()) {
        const Color shadow = faded(decoration.ShadowColor);
        // Grown by the outline's width, the shadow is that of the outlined text. It goes first so
        // that the other coats lie on top.
        AddTextLayer(layout, {shadow, shadow, decoration.ShadowOffset, outline});
    }
    if (outline > 0) {
        const Color rim = faded(decoration.OutlineColor);
        AddTextLayer(layout, {.Top = rim, .Bottom = rim, .Growth = outline, .IsHollow = true});
    }
    AddTextLayer(layout, {color, decoration.BottomColor ? faded(*decoration.BottomColor) : color});
}

void DrawList::AddTextLayer(const TextLayout& layout, const TextLayer& layer) {
    const float size = layout.FontSize();
    // The root of the area that a unit square covers in pixels, which turning doesn't change.
    const float pixelsPerUnit = std::sqrt(std::abs(_xAxis.x * _yAxis.y - _xAxis.y * _yAxis.x));
    // Text under a pixel high is skipped. Past this line neither the size nor the scale is zero,
    // so both can be divided by.
    if (std::max(layer.Top.a, layer.Bottom.a) < FaintestAlpha || size * pixelsPerUnit < 1) return;

    // The shader's coverage is clamp(field * x - y) - clamp(field * x - z), a ramp of one pixel.
    const float fieldPixels = 2 * Font::FieldReach * size * pixelsPerUnit;
    // Puts half coverage at the middle of the field, where the shape's edge is. With 8 field
    // pixels the ramp starts at 3.5, and a field of 0.5 gives 4 - 3.5 = 0.5.
    const float shapeEdge = (fieldPixels - 1) / 2;
    // Growth starts the ramp further out, though not beyond the field. A hollow coat takes away
    // everything from the end of the face's ramp inwards; otherwise the last value is so high that
    // nothing is taken away.
    const Vector3 edges(fieldPixels, std::max(shapeEdge - layer.Growth * pixelsPerUnit, 0.0f),
                        layer.IsHollow ? shapeEdge + 1 : fieldPixels);
    // The rest of a glyph's field would come out transparent.
    const float unused =
        std::max(Font::FieldReach - (layer.Growth + 1 / pixelsPerUnit) / size, 0.f);

    DrawState state{.IsText = true, .Clip = _clips.back()};
    const auto flush = [&] {
        _batcher.Add(state, _vertices, _indices);
        _vertices.clear();
        _indices.clear();
    };
    _vertices.clear();
    _indices.clear();
    for (const TextLayout::PlacedGlyph& placed : layout.Glyphs()) {
        const Font::GlyphImage& glyph = layout.Font()->Glyph(placed.Character);
        if (!glyph.Page) continue;
        // A draw call has one texture, so a change of page ends the run. Before the first glyph
        // there are no indices, and the batcher ignores the call.
        if (glyph.Page != state.Texture) flush();
        state.Texture = glyph.Page;

        const auto corners = Corners(Inset(glyph.Area, unused));
        // The margin is converted by the ratio of the widths, so that image and area shrink
        // together: 0.08 of an area 0.8 wide is 0.01 of an image 0.1 wide.
        const auto uvs = Corners(Inset(glyph.Uv, unused * glyph.Uv.width / glyph.Area.width));
        for (const int index : QuadIndices) _indices.push_back(_vertices.size() + index);
        for (std::size_t i = 0; i < corners.size(); ++i) {
            // Runs from 0 at the pen's line to 1 at the height of capitals, so that all letters
            // share one gradient whatever their own height.
            const float height = corners[i].y / layout.Font()->CapHeight();
            _vertices.push_back({ToPixels(placed.Pen + layer.Offset + corners[i] * size), uvs[i],
                                 Premultiply(Lerp(layer.Bottom, layer.Top, height)), edges});
        }
    }
    // Hands over the glyphs of the last page, which no change of page has sent.
    flush();
}

}  // namespace Kovra::Engine
