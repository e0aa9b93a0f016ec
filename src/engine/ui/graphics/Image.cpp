/*
 * Draws a sprite or a flat colour, whole or cut down to the fill amount. `Draw` first fits the
 * area to the sprite's shape if asked, then picks one path: the whole picture, a sector, a
 * shortened bar or a clipped whole. The helpers work on plain rectangles and on a unit square, so
 * the fill is measured on the fitted area, not on the original rectangle.
 */
#include "engine/ui/graphics/Image.h"

#include <array>
#include <numbers>

#include "engine/core/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/render/assets/Sprite.h"

namespace Kovra::Engine {

namespace {

constexpr Rect WholeTexture{0, 0, 1, 1};

// Scales `shape` by the tighter of the two ratios and centres it. A 50 by 50 shape in a 200 by 100
// area has ratios 4 and 2, so it becomes 100 by 100.
Rect FitInside(Rect area, Vector2 shape) {
    const Vector2 room = area.Size() / shape;
    const Vector2 half = shape * std::min(room.x, room.y) / 2.0f;
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

/// The first or the last `amount` of the area along an axis.
Rect Portion(Rect area, int axis, float amount, bool isFromEnd) {
    Vector2 min = area.Min();
    Vector2 max = area.Max();
    // The length taken away, not the one kept: 0.25 of a width of 200 cuts 150, which leaves 50.
    const float cut = area.Size()[axis] * (1 - amount);
    if (isFromEnd) {
        min[axis] += cut;
    } else {
        max[axis] -= cut;
    }
    return Rect::FromCorners(min, max);
}

/// Where a line from the centre of the unit square leaves it, `turns` clockwise from the top.
Vector2 EdgePoint(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    const Vector2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point from the circle out to the square's edge:
    // 0.125 turns gives equal components, and so the corner (1, 1).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", Sprite);
    fields("preserveAspect", PreserveAspect);
    fields("borderScale", BorderScale);
    fields("blend", Blend);
    fields("fill", Fill);
    fields("fillAmount", FillAmount);
    fields("fillReversed", FillReversed);
}

void Image::Draw(DrawList& list, Rect area, Engine::Color color) {
    const float amount = Clamp01(FillAmount);
    if (amount == 0 || area.width <= 0 || area.height <= 0) return;
    if (Sprite && PreserveAspect) area = FitInside(area, Sprite->Size());

    const Paint paint{.Tint = color, .Material = Material.get(), .Blend = Blend};
    // A full amount comes here whatever the fill method, so a full radial image still keeps its
    // border slices, which a sector doesn't have.
    if (amount == 1) {
        DrawWhole(list, area, paint);
    } else if (Fill == FillMethod::Radial) {
        DrawSector(list, area, amount, paint);
    } else if (Fill == FillMethod::Bar) {
        DrawWhole(list, Portion(area, 0, amount, FillReversed), paint);
    } else {
        // The comparison serves as the axis, 1 for vertical and 0 for horizontal. The picture is
        // laid out over the full area and merely clipped, so it isn't squeezed as the amount
        // falls.
        list.PushClip(Portion(area, Fill == FillMethod::Vertical, amount, FillReversed));
        DrawWhole(list, area, paint);
        list.PopClip();
    }
}

void Image::DrawWhole(DrawList& list, Rect area, const Paint& paint) const {
    if (!Sprite) {
        list.AddQuad(area, WholeTexture, paint);
    } else if (Sprite->HasBorder() && !PreserveAspect) {
        list.AddSlicedSprite(*Sprite, area, paint, BorderScale);
    } else {
        list.AddSprite(*Sprite, area, paint);
    }
}

void Image::DrawSector(DrawList& list, Rect area, float amount, Paint paint) const {
    // A fan around the centre, through the top, the corners that the sector has passed and its end.
    static constexpr std::array Stops{0.0f, 0.125f, 0.375f, 0.625f, 0.875f, 1.0f};
    // Vertex 0 is the centre and 1 to 6 are the stops, in five triangles.
    static constexpr std::array Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};

    const Rect uv = Sprite ? Sprite->Uv() : WholeTexture;
    const auto vertexAt = [&](Vector2 unit) {
        return Vertex{area.Min() + unit * area.Size(), uv.Min() + unit * uv.Size(), {}};
    };
    std::array<Vertex, Stops.size() + 1> vertices{vertexAt(Vector2(0.5f))};
    for (std::size_t i = 0; i < Stops.size(); ++i) {
        // Stops beyond the amount collapse onto the sector's end, so their triangles have no area:
        // at 0.25 the first two triangles show and the other three are empty.
        const float turns = std::min(Stops[i], amount);
        vertices[i + 1] = vertexAt(EdgePoint(FillReversed ? -turns : turns));
    }
    if (Sprite) paint.Texture = Sprite->Texture().get();
    list.AddTriangles(vertices, Fan, paint);
}

}  // namespace Kovra::Engine
