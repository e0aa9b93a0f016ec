/*
 * Arranges active children that have a rectangle, in child order. Both layouts pin each child to
 * an anchor point of the parent and offset it from there, and can resize their own rectangle to
 * the content. The list measures its children before it places them, while the grid knows its cell
 * size and does both in one pass.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Fields.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

namespace {

void ForEachItem(const SceneObject& parent, const auto& visit) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (RectTransform* item = RectTransform::Of(*child)) visit(*item);
    }
}

/// Puts the item's low edge `edge` away from the point at `anchor` of its parent, along one axis.
void PlaceAlong(RectTransform& item, int axis, float anchor, float edge) {
    item.AnchorMin[axis] = item.AnchorMax[axis] = anchor;
    // The position is that of the pivot: a low edge at 20, a size of 100 and a pivot of 0.5 give
    // 70.
    item.Object().LocalPosition[axis] = edge + item.SizeDelta[axis] * item.Pivot[axis];
}

void Resize(RectTransform& rectangle, int axis, float length) {
    Vector2 size = rectangle.Size();
    size[axis] = length;
    rectangle.SetSize(size);
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields("padding", Padding);
    fields("fitsContent", FitsContent);
}

void ListLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("horizontal", IsHorizontal);
    fields("spacing", Spacing);
    fields("alignment", Alignment);
}

void ListLayout::Arrange() {
    const int axis = IsHorizontal ? 0 : 1;
    // Starts one spacing short, as each item adds one: three items of 40 with spacing 10 make 140.
    // The clamp below brings an empty list back to 0.
    float length = -Spacing;
    ForEachItem(Object(), [&](RectTransform& item) { length += item.SizeDelta[axis] + Spacing; });
    length = std::max(length, 0.0f) + 2 * Padding[axis];

    RectTransform& own = RectTransform::Beside(*this);
    if (FitsContent) Resize(own, axis, length);

    // Uses the size after any resize. With 300 of room, a length of 200, padding 10 and alignment
    // 0.5, the first item starts at 60.
    float start = Padding[axis] + (own.Size()[axis] - length) * Alignment;
    ForEachItem(Object(), [&](RectTransform& item) {
        const float end = start + item.SizeDelta[axis];
        // A column hangs from the top, where positions run downwards as negatives, so an item's
        // low edge is its negated end.
        PlaceAlong(item, axis, IsHorizontal ? 0 : 1, IsHorizontal ? start : -end);
        start = end + Spacing;
    });
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("columns", Columns);
    fields("cellSize", CellSize);
    fields("spacing", Spacing);
}

void GridLayout::Arrange() {
    // At least one column, since the index is divided by it.
    const int columns = std::max(Columns, 1);
    const Vector2 pitch = CellSize + Spacing;
    const float left = -(pitch.x * columns - Spacing.x) / 2;
    int index = 0;
    float bottom = Padding.y;
    ForEachItem(Object(), [&](RectTransform& item) {
        const Vector2 cell(index % columns, index / columns);
        // Ends as the lower edge of the last row, or stays at the padding when there are no items.
        bottom = Padding.y + pitch.y * cell.y + CellSize.y;
        item.SizeDelta = CellSize;
        PlaceAlong(item, 0, 0.5f, left + pitch.x * cell.x);
        PlaceAlong(item, 1, 1, -bottom);
        ++index;
    });
    if (FitsContent) Resize(RectTransform::Beside(*this), 1, bottom + Padding.y);
}

}  // namespace Kovra::Engine
